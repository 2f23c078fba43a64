// The engine's window model, calculator protocol and study base, on a small
// window of their own and a recording face: no widget involved.
#include "core/sharedstate.h"
#include "engine/numberformat.h"
#include "engine/recordingface.h"
#include "engine/study.h"

#include <QtTest>


namespace {

// The controls the test window is built from. The .parent links put BPPlus and TextAngle inside
// Frame, and Hidden starts invisible. The tests depend on the row count, the initial texts and
// which rows sit inside Frame.
const ControlRow TestControls[] = {
    {.name = "Frame", .kind = ControlKind::Frame, .geometry = {0, 0, 100, 60}, .text = "Cadre"},
    {.name = "BPPlus", .kind = ControlKind::Button, .parent = "Frame", .geometry = {8, 24, 25, 25}, .text = "+"},
    {.name = "TextAngle", .kind = ControlKind::DisplayBox, .parent = "Frame", .geometry = {32, 24, 49, 25},
     .text = "x = 0°"},
    {.name = "Hidden", .kind = ControlKind::Button, .geometry = {0, 70, 40, 20}, .text = "Caché",
     .visible = false},
    {.name = "Imprimer", .kind = ControlKind::Button, .geometry = {0, 100, 40, 30}},
    {.name = "Calcul", .kind = ControlKind::Button, .geometry = {50, 100, 40, 30}, .text = "Calcul"},
    {.name = "Note", .kind = ControlKind::Label, .geometry = {100, 100, 90, 30}, .text = "Note"},
};

// The caption "Kestrava" and the row count of TestControls are what modelStartsFromTheTable reads
// back through window().
const WindowLayout TestLayout{.name = "Essai", .caption = "Kestrava", .width = 200, .height = 150,
                              .controls = TestControls};

// A study that counts its presses and ticks, stops its timer after three
// ticks, and asks two values for its calculator.
class CountingStudy : public Study {
public:
    CountingStudy()
        : Study(TestLayout)
    {
        // Each press raises the count by one, writes it as tens of degrees into TextAngle, then
        // moves focus. Two presses give "x = 20°", and the face logs the text before the focus
        // each time.
        on("BPPlus", [this] {
            ++presses;
            setText("TextAngle", "x = " + userNumber(presses * 10) + "°");
            setFocus("Imprimer");
        });
        // This handler only counts, so a press on Hidden shows up in presses once the test makes
        // Hidden visible.
        on("Hidden", [this] { ++presses; });
        // Asks for V within 50 to 1000 and x within 0 to 180. The result is the sum, so 230 and 30
        // give "Uc :" and 260 V. The rows that cancel expect no focus change, so the focus
        // callback runs only after a result.
        on("Calcul", [this] {
            calculator().start("Calcul", {{"V :", "400", 50, 1000}, {"x :", "90", 0, 180}},
                               [](const std::vector<double> &v) { return resultMessage("Uc :", v[0] + v[1]); },
                               [this] { setFocus("Imprimer"); });
        });
        // Frame, Imprimer and Calcul are hidden for printing, and BPPlus and TextAngle go with
        // Frame, leaving only Note on paper. Hidden was already hidden and stays so afterwards.
        on("Imprimer", [this] { window().printHidingAsBefore({"Imprimer", "Frame", "Hidden", "Calcul"}); });
    }
    void run() { startTimer(100); }
    int presses = 0;
    int ticks = 0;

protected:
    // The third tick stops the timer, so ticks beyond it are not counted: five calls to tick()
    // leave ticks at 3.
    void onTick() override
    {
        if (++ticks == 3)
            stopTimer();
    }
};

} // namespace

class EngineTest : public QObject {
    Q_OBJECT
private slots:
    void modelStartsFromTheTable();
    void changesReachTheFace();
    void controlInsideAHiddenFrameIsNotShown();
    void pressTakesOnlyShownButtonsWithHandlers();
    void printingHidesAndPutsBackWhatWasShown();
    void calculatorAsksAgainUntilInRange_data();
    void calculatorAsksAgainUntilInRange();
    void timerTicksUntilTheStudyStopsIt();
    void eachStudyKeepsItsOwnSettings();
};

// Reading the text of a name that is not in the table throws std::out_of_range instead of
// returning an empty string.
void EngineTest::modelStartsFromTheTable()
{
    CountingStudy study;
    QCOMPARE(study.window().caption(), std::string("Kestrava"));
    QCOMPARE(study.window().text("TextAngle"), std::string("x = 0°"));
    QVERIFY(study.window().visible("BPPlus"));
    QVERIFY(!study.window().visible("Hidden"));
    QCOMPARE(study.window().controls().size(), std::size(TestControls));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, study.window().text("Nothing"));
}

void EngineTest::changesReachTheFace()
{
    CountingStudy study;
    RecordingFace face(study);
    QVERIFY(study.press("BPPlus"));
    QVERIFY(study.press("BPPlus"));
    QCOMPARE(study.window().text("TextAngle"), std::string("x = 20°"));
    const std::vector<std::string> expected = {"text TextAngle x = 10°", "focus Imprimer", "text TextAngle x = 20°",
                                               "focus Imprimer"};
    QCOMPARE(face.log(), expected);
}

// Hiding Frame leaves BPPlus's own visible flag set, but shownInWindow takes the parent into
// account. That is what refuses the press and keeps focus from reaching the face.
void EngineTest::controlInsideAHiddenFrameIsNotShown()
{
    CountingStudy study;
    study.window().setVisible("Frame", false);
    QVERIFY(study.window().visible("BPPlus"));
    QVERIFY(!study.window().shownInWindow("BPPlus"));
    QVERIFY(!study.press("BPPlus"));
    QCOMPARE(study.presses, 0);
    // Focus goes only to a control on screen.
    RecordingFace face(study);
    study.window().setFocus("BPPlus");
    QCOMPARE(face.focus(), std::string());
}

void EngineTest::pressTakesOnlyShownButtonsWithHandlers()
{
    CountingStudy study;
    QVERIFY(!study.press("Hidden"));     // hidden
    QVERIFY(!study.press("TextAngle"));  // no handler
    QVERIFY(!study.press("Nothing"));    // no such control
    study.window().setEnabled("BPPlus", false);
    QVERIFY(!study.press("BPPlus"));
    QCOMPARE(study.presses, 0);
    study.window().setVisible("Hidden", true);
    QVERIFY(study.press("Hidden"));
    QCOMPARE(study.presses, 1);
    // The expected order matches the order of the on() calls in CountingStudy, not the order of
    // rows in the table.
    const std::vector<std::string> buttons = {"BPPlus", "Hidden", "Calcul", "Imprimer"};
    QCOMPARE(study.buttons(), buttons);
}

void EngineTest::printingHidesAndPutsBackWhatWasShown()
{
    CountingStudy study;
    RecordingFace face(study);
    QVERIFY(study.press("Imprimer"));
    QCOMPARE(face.printCount(), 1);
    // The frame is hidden on paper, and with it the buttons and box inside.
    const std::vector<std::string> onPaper = {"Note"};
    QCOMPARE(face.shownAtPrint().front(), onPaper);
    // Afterwards the window is as it was: "Hidden" stays hidden.
    QVERIFY(study.window().visible("Imprimer"));
    QVERIFY(study.window().visible("Frame"));
    QVERIFY(study.window().visible("Calcul"));
    QVERIFY(!study.window().visible("Hidden"));
}

// Answers are fed to the questions in order, and an empty answer cancels. An answer out of range
// or not a number is asked again. For example, "delay too high" takes 230, refuses 181 and takes
// 0.5, so three questions give 230.5. In every row the expected EP.Saisie equals the last scripted
// answer.
void EngineTest::calculatorAsksAgainUntilInRange_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("saisie");
    QTest::newRow("both in range") << QStringList{"230", "30"} << 2 << "Uc :\r\n\r\n260  V" << "30";
    QTest::newRow("low then good") << QStringList{"10", "230", "30"} << 3 << "Uc :\r\n\r\n260  V" << "30";
    QTest::newRow("ends included") << QStringList{"1000", "180"} << 2 << "Uc :\r\n\r\n1180  V" << "180";
    QTest::newRow("delay too high") << QStringList{"230", "181", "0.5"} << 3 << "Uc :\r\n\r\n230.5  V" << "0.5";
    QTest::newRow("cancel first") << QStringList{""} << 1 << "" << "";
    QTest::newRow("bad then cancel") << QStringList{"abc", ""} << 2 << "" << "";
    QTest::newRow("cancel second") << QStringList{"230", ""} << 2 << "" << "";
}

void EngineTest::calculatorAsksAgainUntilInRange()
{
    QFETCH(QStringList, answers);
    QFETCH(int, questions);
    QFETCH(QString, result);
    QFETCH(QString, saisie);
    CountingStudy study;
    RecordingFace face(study);
    std::vector<std::string> script;
    for (const QString &answer : answers)
        script.push_back(answer.toStdString());
    face.scriptAnswers(script);
    QVERIFY(study.press("Calcul"));
    QCOMPARE(int(face.questions().size()), questions);
    // Whether the calculator finishes or is cancelled, it must be back to Idle once press()
    // returns.
    QCOMPARE(study.calculator().step(), Calculator::Step::Idle);
    QCOMPARE(QString::fromStdString(EP.Saisie), saisie);
    if (result.isEmpty()) {
        QVERIFY(face.results().empty());
        QCOMPARE(face.focus(), std::string());  // abandoned silently
    } else {
        QCOMPARE(int(face.results().size()), 1);
        QCOMPARE(QString::fromStdString(face.results().front()), result);
        QCOMPARE(face.focus(), std::string("Imprimer"));
    }
}

// A tick before run() is ignored. After the study stops the timer, both the study and the face
// must report an interval of 0.
void EngineTest::timerTicksUntilTheStudyStopsIt()
{
    CountingStudy study;
    RecordingFace face(study);
    study.tick();
    QCOMPARE(study.ticks, 0);  // not running
    study.run();
    QCOMPARE(face.timerInterval(), 100);
    for (int i = 0; i < 5; ++i)
        study.tick();
    QCOMPARE(study.ticks, 3);
    QCOMPARE(study.timerInterval(), 0);
    QCOMPARE(face.timerInterval(), 0);
}

// Reglage is written through each study's own state. Writing the global EP afterwards must leave
// both values as they were set.
void EngineTest::eachStudyKeepsItsOwnSettings()
{
    CountingStudy first;
    CountingStudy second;
    first.state().Reglage = 120;
    second.state().Reglage = 30;
    EP.Pi = ProgramPi;
    QCOMPARE(first.state().Reglage, 120.0);
    QCOMPARE(second.state().Reglage, 30.0);
    QCOMPARE(first.state().Pi, ProgramPi);
    QCOMPARE(second.state().Pi, ProgramPi);
}

// QtTest's core-application main, with no widgets created.
QTEST_GUILESS_MAIN(EngineTest)
#include "engine_test.moc"

// The chopper window's behaviour without any widget: its set-ups, its
// buttons through their ranges, the braking timer tick by tick, the
// calculator and printing, on a recording face.
#include "choppers/hachdrawing.h"
#include "choppers/hachstudy.h"
#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "engine/catalogue.h"
#include "engine/numberformat.h"
#include "engine/recordingface.h"

#include <QtTest>

#include <algorithm>

namespace {

// Drives the chopper study through its catalogue entries and checks, without any widget, what its
// window shows, writes and draws. Each test opens a study through OpenedHach, whose RecordingFace
// logs focus, timer, show and text actions, questions, results and prints, and keeps the current
// picture. Expected pictures are rebuilt by running the same HachDrawing routine on a fresh
// RecordingCanvas with the expected Reglage. Buttons are pressed by name, and press returns false
// for a hidden control. Braking advances only through explicit tick calls, so its timing does not
// depend on a clock.
const std::string Motor = "On suppose que la valeur moyenne du courant   ic  est constante (cas du fonctionnement "
                          "d'un moteur à couple constant).";
// Commentary expected from the second braking tick onwards; Motor is the shared tail of both
// reversible rotation commentaries.
const std::string Braking = "Le moteur ralentit.\r\n\r\nOn suppose que la valeur moyenne du courant   im  est "
                            "constante (cas du freinage à couple constant).";

// Only Reglage is set on a fresh SharedState, so the result is what the study should record for
// that duty cycle; whole operation lists are compared, which catches changes of order as well as
// content.
std::vector<DrawOp> drawingOf(void (*routine)(Canvas &, SharedState &), double reglage)
{
    RecordingCanvas canvas;
    SharedState ep;
    ep.Reglage = reglage;
    routine(canvas, ep);
    return canvas.operations();
}

// The stopped-motor picture takes no setting, so no SharedState is needed.
std::vector<DrawOp> stoppedMotor()
{
    RecordingCanvas canvas;
    HachDrawing::StoppedMotor(canvas);
    return canvas.operations();
}

// A chopper window opened from its menu entry, on a recording face.
struct OpenedHach {
    // Members are built in declaration order, so study exists before face is built on it; the
    // entry's open runs the set-up only after face exists, so everything the set-up does is
    // recorded.
    explicit OpenedHach(const char *item)
        : face(study)
    {
        studyCatalogue().entry(item)->open(study);
    }
    bool shown(const std::string &control) const { return study.window().shownInWindow(control); }
    const std::string &text(const std::string &control) const { return study.window().text(control); }
    // Holds only the current picture, which the tests compare whole against a single routine's
    // output.
    const std::vector<DrawOp> &drawing() { return face.recording().operations(); }

    HachStudy study;
    RecordingFace face;
};

// Keeps the order of the list passed in, so every expected list must follow Switchable's order.
std::vector<std::string> shownOf(const OpenedHach &hach, const std::vector<std::string> &controls)
{
    std::vector<std::string> out;
    for (const std::string &control : controls)
        if (hach.shown(control))
            out.push_back(control);
    return out;
}

// Controls whose visibility changes with the set-up, braking or stopping; all visibility
// expectations are sublists in this order.
const std::vector<std::string> Switchable = {"ImageSerie", "ImageParallele", "ImageReversible", "FrameBond",
                                             "FrameRetard", "BPMoins", "BPPlus", "Freinage", "Recommencer",
                                             "Imprimer", "Calcul"};

} // namespace

class HachStudyTest : public QObject {
    Q_OBJECT
private slots:
    // Texts built through userNumber use this separator, so "0,05"-style values are predictable;
    // cleanup clears the source so later tests see the default.
    void init() { setDecimalSeparatorSource([] { return std::string(","); }); }
    void cleanup() { setDecimalSeparatorSource({}); }

    void catalogueOpensTheThreeStudies();
    void setUps_data();
    void setUps();
    void dutyCycleButtons_data();
    void dutyCycleButtons();
    void stepButtonsStayWithinOneToTen();
    void reversibleCommentary_data();
    void reversibleCommentary();
    void brakingTickByTick();
    void setUpDuringBrakingStopsTheTimer();
    void calculator_data();
    void calculator();
    void printing_data();
    void printing();
};

// Only entries opening the Hach window are collected, in catalogue order; a window created
// directly, before any set-up, carries the generic caption.
void HachStudyTest::catalogueOpensTheThreeStudies()
{
    const Catalogue &catalogue = studyCatalogue();
    QVERIFY(catalogue.window("Hach"));
    std::vector<std::string> items;
    for (const StudyOpening &opening : catalogue.entries())
        if (opening.window == "Hach")
            items.push_back(opening.menuItem);
    const std::vector<std::string> expected = {"Serie", "Parallele", "Reversible"};
    QCOMPARE(items, expected);
    const std::unique_ptr<Study> made = catalogue.window("Hach")->create();
    QVERIFY(dynamic_cast<HachStudy *>(made.get()));
    QCOMPARE(made->window().caption(), std::string("Kestrava"));
}

// Each row gives the exact visible subset of Switchable, the initial texts and the control that
// receives focus.
void HachStudyTest::setUps_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("shown");  // of Switchable
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("bond");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("focus");
    QTest::newRow("series") << "Serie" << QStringLiteral("Hacheur série (dévolteur)")
                            << QStringList{"ImageSerie", "FrameBond", "FrameRetard", "BPMoins", "BPPlus", "Imprimer",
                                           "Calcul"}
                            << "a = 0,5" << "0,05" << QStringLiteral("Uc(moy) = a  ×  E\r\na : rapport cyclique")
                            << QString::fromUtf8(HachStudy::SeriesCommentary) << "Imprimer";
    // The reversible set-up writes its numbers with a point although init sets a comma, so these
    // texts are expected literally.
    QTest::newRow("reversible") << "Reversible" << QStringLiteral("Hacheur réversible")
                                << QStringList{"ImageReversible", "FrameBond", "FrameRetard", "BPMoins", "BPPlus",
                                               "Imprimer", "Calcul"}
                                << "a = 0.5" << "0.05" << "Uc(moy) =  E (2a-1)\r\na : rapport cyclique"
                                << "Arrêt du moteur" << "Imprimer";
    // Nothing drawn, no setting written, no focus given.
    QTest::newRow("parallel") << "Parallele" << QStringLiteral("Hacheur parallèle (survolteur)")
                              << QStringList{"ImageParallele", "Freinage", "Calcul"} << "" << ""
                              << "Uc(moy) =  E (1-a)\r\na : rapport cyclique" << "Le moteur tourne." << "";
}

void HachStudyTest::setUps()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QStringList, shown);
    QFETCH(QString, angle);
    QFETCH(QString, bond);
    QFETCH(QString, formula);
    QFETCH(QString, comment);
    QFETCH(QString, focus);

    // The catalogue entry takes a C string; the menu items are plain ASCII, so Latin-1 conversion
    // keeps them intact.
    OpenedHach hach(item.toLatin1().constData());
    QCOMPARE(QString::fromStdString(hach.study.window().caption()), caption);
    QStringList onScreen;
    for (const std::string &control : shownOf(hach, Switchable))
        onScreen << QString::fromStdString(control);
    QCOMPARE(onScreen, shown);
    QCOMPARE(QString::fromStdString(hach.text("TextAngle")), angle);
    QCOMPARE(QString::fromStdString(hach.text("TextBond")), bond);
    QCOMPARE(QString::fromStdString(hach.text("TextValeur")), formula);
    QCOMPARE(QString::fromStdString(hach.text("TextCommentaire")), comment);
    QCOMPARE(QString::fromStdString(hach.face.focus()), focus);
    // The set-up shows the window exactly once.
    QVERIFY(std::count(hach.face.log().begin(), hach.face.log().end(), "show") == 1);
    // No set-up leaves a timer running.
    QCOMPARE(hach.study.timerInterval(), 0);
    if (item == "Parallele") {
        QVERIFY(hach.drawing().empty());
        // The parallel set-up never writes Reglage, so it keeps the SharedState starting value of
        // 0.
        QCOMPARE(hach.study.state().Reglage, 0.0);  // left as it was
    } else {
        // Series and reversible both start at a = 0,5 with step Bond 5, shown as 0,05.
        QCOMPARE(hach.study.state().Reglage, 50.0);
        QCOMPARE(hach.study.state().Bond, 5);
        const auto routine = item == "Serie" ? HachDrawing::GrapheSerie : HachDrawing::GrapheReversible;
        QVERIFY(hach.drawing() == drawingOf(routine, 50));
    }
}

void HachStudyTest::dutyCycleButtons_data()
{
    QTest::addColumn<QString>("item");
    // Step presses run first: 5 ups take Bond from 5 to 10, 2 ups to 7, and 4 downs to 1.
    QTest::addColumn<int>("stepPresses");  // on BPPlusBond (> 0) or BPMoinsBond (< 0) first
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<double>>("values");  // Reglage after each press
    // Reglage is kept between 10 and 90: stepping 5 from 50 reaches 90 after eight presses, and a
    // ninth leaves it at 90.
    QTest::newRow("series up to 90") << "Serie" << 0 << "BPPlus"
                                     << QList<double>{55, 60, 65, 70, 75, 80, 85, 90, 90};
    QTest::newRow("series down by 10") << "Serie" << 5 << "BPMoins" << QList<double>{40, 30, 20, 10, 10};
    // With step 7 from 50: 43, 36, 29, 22, 15, and the next press would give 8, so it stops at 10.
    QTest::newRow("step 7 down stops at 10") << "Serie" << 2 << "BPMoins" << QList<double>{43, 36, 29, 22, 15, 10};
    QTest::newRow("step 7 up stops at 90") << "Reversible" << 2 << "BPPlus" << QList<double>{57, 64, 71, 78, 85, 90};
    QTest::newRow("reversible down by 1") << "Reversible" << -4 << "BPMoins" << QList<double>{49, 48};
}

// After each press, the test expects Reglage, the angle text, a redrawn picture and focus back on
// Imprimer as the first logged action after clearLog.
void HachStudyTest::dutyCycleButtons()
{
    QFETCH(QString, item);
    QFETCH(int, stepPresses);
    QFETCH(QString, button);
    QFETCH(QList<double>, values);

    OpenedHach hach(item.toLatin1().constData());
    for (int i = 0; i < std::abs(stepPresses); ++i)
        QVERIFY(hach.study.press(stepPresses > 0 ? "BPPlusBond" : "BPMoinsBond"));
    const auto routine = item == "Serie" ? HachDrawing::GrapheSerie : HachDrawing::GrapheReversible;
    for (double value : values) {
        hach.face.clearLog();
        QVERIFY(hach.study.press(button.toStdString()));
        QCOMPARE(hach.study.state().Reglage, value);
        // The angle text written by these buttons has no space before "="; for example, 55 gives
        // "a= " followed by userNumber(0.55), which is "0,55" here.
        QCOMPARE(hach.text("TextAngle"), "a= " + userNumber(value / 100));
        QVERIFY(hach.drawing() == drawingOf(routine, value));
        QCOMPARE(hach.face.log().front(), std::string("focus Imprimer"));
    }
}

// Bond stays within 1 to 10: from 5, four ups give 9, three more stop at 10, twelve downs stop at
// 1, and one up gives 2. The text shows Bond/100 without trailing zeros, such as "0,1".
void HachStudyTest::stepButtonsStayWithinOneToTen()
{
    OpenedHach hach("Serie");
    // An unchanged revision at the end shows that step buttons never redraw.
    const auto revision = hach.face.recording().revision();
    const struct {
        const char *button;
        int presses;
        int bond;
        const char *text;
    } steps[] = {{"BPPlusBond", 4, 9, "0,09"}, {"BPPlusBond", 3, 10, "0,1"}, {"BPMoinsBond", 12, 1, "0,01"},
                 {"BPPlusBond", 1, 2, "0,02"}};
    for (const auto &step : steps) {
        for (int i = 0; i < step.presses; ++i)
            QVERIFY(hach.study.press(step.button));
        QCOMPARE(hach.study.state().Bond, step.bond);
        QCOMPARE(hach.text("TextBond"), std::string(step.text));
    }
    QCOMPARE(hach.study.state().Reglage, 50.0);
    QCOMPARE(hach.text("TextAngle"), std::string("a = 0,5"));
    QCOMPARE(hach.face.recording().revision(), revision);  // no redraw
    QCOMPARE(hach.face.focus(), std::string("Imprimer"));
}

// The expected commentary follows Reglage against 50: above 50 gives sens 1, below 50 gives sens
// 2, and exactly 50, the set-up value kept by zero presses, gives the stopped text.
void HachStudyTest::reversibleCommentary_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("comment");
    const QString sens1 = QStringLiteral("Rotation du moteur dans le sens 1\r\n\r\n") + QString::fromStdString(Motor);
    const QString sens2 = QStringLiteral("Rotation du moteur dans le sens 2\r\n\r\n") + QString::fromStdString(Motor);
    QTest::newRow("55") << "BPPlus" << 1 << sens1;
    QTest::newRow("90") << "BPPlus" << 9 << sens1;
    QTest::newRow("45") << "BPMoins" << 1 << sens2;
    QTest::newRow("10") << "BPMoins" << 9 << sens2;
    QTest::newRow("back to 50") << "BPPlus" << 0 << QStringLiteral("Arrêt du moteur");
}

void HachStudyTest::reversibleCommentary()
{
    QFETCH(QString, button);
    QFETCH(int, presses);
    QFETCH(QString, comment);
    OpenedHach hach("Reversible");
    for (int i = 0; i < presses; ++i)
        QVERIFY(hach.study.press(button.toStdString()));
    QCOMPARE(QString::fromStdString(hach.text("TextCommentaire")), comment);
    QVERIFY(hach.drawing() == drawingOf(HachDrawing::GrapheReversible, hach.study.state().Reglage));
}

// Reglage and TextAngle are preset to show that Freinage overwrites the setting with 10 and Bond
// with 1, starts interval 100 on both study and face, and leaves the text and picture untouched
// until the first tick.
void HachStudyTest::brakingTickByTick()
{
    OpenedHach hach("Parallele");
    hach.study.state().Reglage = 45;
    hach.study.window().setText("TextAngle", "a= 0,45");
    // Pressing a control that this set-up hides is refused.
    QVERIFY(!hach.study.press("BPPlus"));  // hidden in this study
    QVERIFY(hach.study.press("Freinage"));
    QCOMPARE(hach.study.timerInterval(), 100);
    QCOMPARE(hach.face.timerInterval(), 100);
    QCOMPARE(hach.study.state().Reglage, 10.0);
    QCOMPARE(hach.study.state().Bond, 1);
    QCOMPARE(shownOf(hach, Switchable),
             (std::vector<std::string>{"ImageParallele", "FrameRetard", "Imprimer", "Calcul"}));
    QCOMPARE(hach.text("TextAngle"), std::string("a= 0,45"));  // until the first tick
    QVERIFY(hach.drawing().empty());

    // Ticks draw 0.10 to 0.89, TextAngle already shows the next duty cycle.
    for (int drawn = 10; drawn <= 88; ++drawn) {
        hach.study.tick();
        QVERIFY2(hach.drawing() == drawingOf(HachDrawing::GrapheParallele, drawn), qPrintable(QString::number(drawn)));
        QCOMPARE(hach.text("TextCommentaire"), drawn == 10 ? std::string("Le moteur tourne.") : Braking);
        QCOMPARE(hach.study.state().Reglage, drawn + 1.0);
        QCOMPARE(hach.text("TextAngle"), "a = " + userNumber((drawn + 1) / 100.0));
        QCOMPARE(hach.study.timerInterval(), 100);
    }
    // The 80th tick replaces 0.89 at once by the stopped motor and stops.
    hach.study.tick();
    QVERIFY(hach.drawing() == stoppedMotor());
    QCOMPARE(hach.text("TextCommentaire"), std::string("Le moteur est arrêté."));
    QCOMPARE(hach.study.state().Reglage, 90.0);
    QCOMPARE(hach.text("TextAngle"), std::string("a = 0,9"));
    QCOMPARE(hach.face.timerInterval(), 0);
    QCOMPARE(shownOf(hach, Switchable), (std::vector<std::string>{"ImageParallele", "Recommencer", "Calcul"}));
    // Once stopped, further ticks leave the picture unchanged.
    hach.study.tick();  // stopped: nothing more happens
    QVERIFY(hach.drawing() == stoppedMotor());

    // Recommencer clears the picture and restores the running view but keeps Reglage at 90.
    // Freinage then resets it to 10, so two ticks leave 11 drawn.
    QVERIFY(hach.study.press("Recommencer"));
    QVERIFY(hach.drawing().empty());
    QCOMPARE(hach.text("TextCommentaire"), std::string("Le moteur tourne."));
    QCOMPARE(shownOf(hach, Switchable), (std::vector<std::string>{"ImageParallele", "Freinage", "Calcul"}));
    QCOMPARE(hach.study.state().Reglage, 90.0);
    QVERIFY(hach.study.press("Freinage"));
    hach.study.tick();
    hach.study.tick();
    QVERIFY(hach.drawing() == drawingOf(HachDrawing::GrapheParallele, 11));
}

void HachStudyTest::setUpDuringBrakingStopsTheTimer()
{
    for (const char *item : {"Serie", "Parallele", "Reversible"}) {
        // Each pass brakes a fresh parallel study for five ticks, taking Reglage from 10 to 15,
        // then opens the looped set-up on that same study. Parallel keeps 15, while series and
        // reversible reset to 50.
        OpenedHach hach("Parallele");
        QVERIFY(hach.study.press("Freinage"));
        for (int i = 0; i < 5; ++i)
            hach.study.tick();
        hach.face.clearLog();
        studyCatalogue().entry(item)->open(hach.study);
        // The timer stops before anything is drawn or written.
        QCOMPARE(hach.face.log().front(), std::string("timer 0"));
        QCOMPARE(hach.study.timerInterval(), 0);
        QCOMPARE(hach.study.state().Reglage, std::string(item) == "Parallele" ? 15.0 : 50.0);
    }
}

// Answers are consumed in order. A rejected answer asks the same question again, so questions
// counts every prompt. E must lie in 6..1000 and a in 0.1..0.9; an empty answer cancels without a
// result.
void HachStudyTest::calculator_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("result");  // empty: cancelled, nothing shown
    QTest::newRow("series 400 x 0.5") << "Serie" << QStringList{"400", "0.5"} << 2 << "200";
    QTest::newRow("parallel 400, 0.5") << "Parallele" << QStringList{"400", "0.5"} << 2 << "200";
    QTest::newRow("reversible 400, 0.5") << "Reversible" << QStringList{"400", "0.5"} << 2 << "0";
    // The reversible result is E × (2a − 1): 400 × (0.6 − 1) = −160.
    QTest::newRow("reversible 400, 0.3") << "Reversible" << QStringList{"400", "0.3"} << 2 << "-160";
    // Results are floored: 1 − 0.9 is just under 0.1 in floating point, so 400 × (1 − 0.9) is just
    // under 40 and shows 39.
    QTest::newRow("parallel 400, 0.9 rounds down") << "Parallele" << QStringList{"400", "0.9"} << 2 << "39";
    // 2 × 0.35 − 1 is slightly below −0.3 in floating point, so 100 times it floors to −31 rather
    // than −30.
    QTest::newRow("reversible 100, 0.35 rounds down") << "Reversible" << QStringList{"100", "0.35"} << 2 << "-31";
    QTest::newRow("bounds 6 and 0.1") << "Serie" << QStringList{"6", "0.1"} << 2 << "0";
    QTest::newRow("bounds 1000 and 0.9") << "Serie" << QStringList{"1000", "0.9"} << 2 << "900";
    // 5.9 and 1000.5 are each rejected and E is asked again, so 400 × 0.25 = 100 after four
    // prompts.
    QTest::newRow("E out of range") << "Serie" << QStringList{"5.9", "1000.5", "400", "0.25"} << 4 << "100";
    // "0,5" parses as 0, which is out of range, so a is asked a second time.
    QTest::newRow("0,5 reads 0") << "Serie" << QStringList{"400", "0,5", "0.5"} << 3 << "200";
    // 0.95 and 0.05 are rejected; then 400 × (1.5 − 1) = 200.
    QTest::newRow("a out of range") << "Reversible" << QStringList{"400", "0.95", "0.05", "0.75"} << 4 << "200";
    QTest::newRow("E cancelled") << "Serie" << QStringList{""} << 1 << "";
    QTest::newRow("a cancelled") << "Parallele" << QStringList{"400", "0,5", ""} << 3 << "";
}

void HachStudyTest::calculator()
{
    QFETCH(QString, item);
    QFETCH(QStringList, answers);
    QFETCH(int, questions);
    QFETCH(QString, result);

    OpenedHach hach(item.toLatin1().constData());
    std::vector<std::string> script;
    for (const QString &answer : answers)
        script.push_back(answer.toStdString());
    hach.face.scriptAnswers(script);
    const double reglage = hach.study.state().Reglage;
    const auto drawing = hach.drawing();
    hach.face.clearLog();
    QVERIFY(hach.study.press("Calcul"));

    // The first prompt is always for E, and the last is for a whenever a is reached.
    QCOMPARE(int(hach.face.questions().size()), questions);
    const std::string voltage = "Valeur moyenne de la tension\r\nE   (6 à 1000v):";
    const std::string dutyCycle = "Valeur du rapport cyclique\r\na   (0.1 à 0.9):";
    QCOMPARE(hach.face.questions().front(), voltage);
    if (questions > 1)
        QCOMPARE(hach.face.questions().back(), dutyCycle);
    QCOMPARE(hach.study.calculator().caption(), std::string("Calcul de la valeur moyenne de la tension Uc"));
    if (result.isEmpty())
        QVERIFY(hach.face.results().empty());
    else
        QCOMPARE(hach.face.results(),
                 std::vector<std::string>{"Valeur moyenne de la tension Uc :\r\n\r\n" + result.toStdString() + "  V"});
    // Neither the focus, the setting nor the drawing move.
    for (const std::string &line : hach.face.log())
        QVERIFY2(line.rfind("focus", 0) != 0 && line.rfind("text", 0) != 0, line.c_str());
    QCOMPARE(hach.study.state().Reglage, reglage);
    QVERIFY(hach.drawing() == drawing);
}

void HachStudyTest::printing_data()
{
    QTest::addColumn<QString>("item");
    // 40 ticks stop mid-braking, and 80 reach the stopped motor.
    QTest::addColumn<int>("ticks");  // of braking before printing; -1: none
    QTest::addColumn<QStringList>("onPaper");  // of Switchable
    QTest::addColumn<bool>("focusBack");
    QTest::newRow("series") << "Serie" << -1 << QStringList{"ImageSerie", "FrameRetard"} << true;
    QTest::newRow("reversible") << "Reversible" << -1 << QStringList{"ImageReversible", "FrameRetard"} << true;
    // During braking, Imprimer does not take back focus after printing.
    QTest::newRow("braking") << "Parallele" << 40 << QStringList{"ImageParallele", "FrameRetard"} << false;
    QTest::newRow("stopped") << "Parallele" << 80 << QStringList{"ImageParallele", "Recommencer"} << false;
}

void HachStudyTest::printing()
{
    QFETCH(QString, item);
    QFETCH(int, ticks);
    QFETCH(QStringList, onPaper);
    QFETCH(bool, focusBack);

    OpenedHach hach(item.toLatin1().constData());
    if (ticks >= 0) {
        QVERIFY(hach.study.press("Freinage"));
        for (int i = 0; i < ticks; ++i)
            hach.study.tick();
    }
    if (ticks >= 80) {
        // After the stop, Imprimer is hidden and pressing it is refused, so the test ends here.
        QVERIFY(!hach.study.press("Imprimer"));  // hidden once the motor stopped
        return;
    }
    // Compared after printing, to show that controls hidden for the paper are shown again.
    const std::vector<std::string> before = shownOf(hach, Switchable);
    hach.face.clearLog();
    QVERIFY(hach.study.press("Imprimer"));
    QCOMPARE(hach.face.printCount(), 1);
    QStringList printed;
    // Only the first print snapshot exists, and it is filtered to Switchable members in
    // shownAtPrint's order.
    for (const std::string &control : hach.face.shownAtPrint().front())
        if (std::find(Switchable.begin(), Switchable.end(), control) != Switchable.end())
            printed << QString::fromStdString(control);
    QCOMPARE(printed, onPaper);
    QCOMPARE(shownOf(hach, Switchable), before);
    QCOMPARE(hach.face.log().back() == "focus Imprimer", focusBack);
}

// Everything runs through the recording face, so no widget application is needed.
QTEST_GUILESS_MAIN(HachStudyTest)
#include "hachstudy_test.moc"

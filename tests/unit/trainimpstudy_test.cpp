// The burst-firing and cycloconverter window's behaviour without any widget:
// its two set-ups through the catalogue, both settings through their ranges,
// the bold setting box and the frame's tool tip, and printing, on a recording
// face.
#include "controllers/trainimpdrawing.h"
#include "controllers/trainimplayout.h"
#include "controllers/trainimpstudy.h"
#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "engine/catalogue.h"
#include "engine/recordingface.h"

#include <QtTest>

#include <algorithm>
#include <memory>
#include <set>

namespace {

// The caption of the burst-firing set-up; expectedDrawing also uses it to choose which routines to
// replay.
const std::string BurstFiring = "Gradateur Monophasé (Commande par train d'ondes)";
const std::string BurstToolTip = "Réglage du train d'ondes";
const std::string CycloToolTip = "Réglage de la fréquence de la tension de sortie";

// A TrainImp study from the catalogue, shown on a recording face.
struct Opened {
    // Declared before study and face, so the created study exists when they are initialised from
    // it.
    std::unique_ptr<Study> owned;
    TrainImpStudy &study;
    RecordingFace face;

    // The catalogue's TrainImp window is expected to create a TrainImpStudy. The reference is
    // taken once and then used by the face and by every check.
    explicit Opened(std::unique_ptr<Study> created)
        : owned(std::move(created))
        , study(static_cast<TrainImpStudy &>(*owned))
        , face(study)
    {
    }
    // Opens a catalogue entry on the same study object, so a second call switches set-up without
    // creating a new study.
    void open(const std::string &item) { studyCatalogue().entry(item)->open(study); }
};

std::unique_ptr<Opened> open(const std::string &item)
{
    // Sets the shared EP's Pi before the study is created and opened.
    EP.Pi = ProgramPi;
    auto opened = std::make_unique<Opened>(studyCatalogue().window("TrainImp")->create());
    opened->open(item);
    return opened;
}

std::vector<DrawOp> expectedDrawing(TrainImpStudy &study)
{
    RecordingCanvas canvas;
    // A copy of the study's state, so the replay cannot change the study it is compared with.
    SharedState state = study.state();
    if (study.window().caption() == BurstFiring) {
        TrainImpDrawing::Graphe(canvas, state);
    } else {
        // The cycloconverter drawing is Sinus followed by CycloGraphe, in that order, matching the
        // order of the recorded operations.
        TrainImpDrawing::Sinus(canvas, state);
        TrainImpDrawing::CycloGraphe(canvas, state);
    }
    return canvas.operations();
}

// The bar pattern of a cycloconverter setting: 2 x setting - 1 bars.
std::string bars(double setting)
{
    // Setting 2 gives int(3) = 3 bars, "| | |"; 2.5 gives 4 and 4 gives 7. Setting 1 leaves the
    // loop empty and returns "|".
    std::string pattern = "|";
    for (int k = 1; k < int(2 * setting - 1); ++k)
        pattern += " |";
    return pattern;
}

std::string angleText(const TrainImpStudy &study) { return study.window().text("TextAngle"); }

} // namespace

class TrainImpStudyTest : public QObject {
    Q_OBJECT
private slots:
    void catalogueOpensBothStudiesInOrder();
    void tableHasTheDesignState();
    void setUps_data();
    void setUps();
    void burstSettingWalksItsRange_data();
    void burstSettingWalksItsRange();
    void cycloSettingKeepsThePatternInStep_data();
    void cycloSettingKeepsThePatternInStep();
    void switchingStudiesStartsAgain();
    void printingHidesTheButtonsAndShowsThemAgain();
};

void TrainImpStudyTest::catalogueOpensBothStudiesInOrder()
{
    std::vector<std::string> items;
    // In catalogue order, only the entries that open the TrainImp window.
    for (const StudyOpening &opening : studyCatalogue().entries())
        if (opening.window == "TrainImp")
            items.push_back(opening.menuItem);
    QCOMPARE(items, (std::vector<std::string>{"TrainOnde", "Cycloconvertisseur"}));
    QCOMPARE(studyCatalogue().window("TrainImp")->create()->name(), std::string("TrainImp"));
}

void TrainImpStudyTest::tableHasTheDesignState()
{
    std::set<std::string_view> seen;
    for (const ControlRow &row : TrainImpLayout.controls) {
        // insert fails on a duplicate name. The parent check requires every parent to appear
        // before its children.
        QVERIFY2(seen.insert(row.name).second, std::string(row.name).c_str());
        QVERIFY2(row.parent.empty() || seen.count(row.parent), std::string(row.name).c_str());
    }
    QCOMPARE(TrainImpLayout.controls[0].name, std::string_view("Label1"));
    QCOMPARE(TrainImpLayout.controls[1].name, std::string_view("Imprimer"));
    TrainImpStudy study;
    // Three buttons, each present in the layout as a Button row.
    QCOMPARE(study.buttons().size(), std::size_t(3));
    for (const std::string &button : study.buttons()) {
        const ControlRow *row = TrainImpLayout.control(button);
        QVERIFY2(row && row->kind == ControlKind::Button, button.c_str());
    }
    // A study not yet opened from the catalogue keeps the design state: its caption, seven bars
    // followed by CR LF, a bold TextAngle and the burst tool tip.
    QCOMPARE(study.window().caption(), std::string("Kestrava"));
    QCOMPARE(angleText(study), std::string("| | | | | | |\r\n"));
    QVERIFY(study.window().control("TextAngle").bold);
    QCOMPARE(study.window().control("FrameRetard").toolTip, BurstToolTip);
    QVERIFY(!study.window().visible("FrameTexte"));
    QVERIFY(!study.window().visible("ImageCyclo"));
    QVERIFY(!study.window().visible("ImageGradMono"));
    // The load note is inside the hidden frame: not on screen.
    QVERIFY(study.window().visible("TextConduction"));
    QVERIFY(!study.window().shownInWindow("TextConduction"));
}

void TrainImpStudyTest::setUps_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("before"); // the study opened first, "" for none
    QTest::addColumn<bool>("cyclo");
    QTest::addColumn<double>("setting");
    QTest::addColumn<QString>("display");
    QTest::newRow("burst firing") << "TrainOnde" << "" << false << 50.0 << "50%";
    QTest::newRow("burst after cyclo") << "TrainOnde" << "Cycloconvertisseur" << false << 50.0 << "50%";
    QTest::newRow("cycloconverter") << "Cycloconvertisseur" << "" << true << 2.0 << "| | |";
    QTest::newRow("cyclo after burst") << "Cycloconvertisseur" << "TrainOnde" << true << 2.0 << "| | |";
}

void TrainImpStudyTest::setUps()
{
    QFETCH(QString, item);
    QFETCH(QString, before);
    QFETCH(bool, cyclo);
    QFETCH(double, setting);
    QFETCH(QString, display);
    // When before is set, the other set-up is opened first, so the later opening must reset what
    // it left behind.
    auto opened = open(before.isEmpty() ? item.toStdString() : before.toStdString());
    TrainImpStudy &study = opened->study;
    // Three presses move the setting away from its start, so the Reglage check below proves the
    // second opening resets it.
    for (int k = 0; k < 3; ++k)
        QVERIFY(study.press("BPPlus"));
    // Only the face calls of the second opening stay in the log.
    opened->face.clearLog();
    opened->open(item.toStdString());

    QCOMPARE(study.window().caption(), cyclo ? std::string("Cycloconvertisseur") : BurstFiring);
    QCOMPARE(study.window().visible("ImageCyclo"), cyclo);
    QCOMPARE(study.window().visible("ImageGradMono"), !cyclo);
    QCOMPARE(study.window().visible("FrameTexte"), !cyclo);
    QCOMPARE(study.window().control("FrameRetard").toolTip, cyclo ? CycloToolTip : BurstToolTip);
    QCOMPARE(study.window().control("TextAngle").bold, cyclo);
    QCOMPARE(study.state().Reglage, setting);
    QCOMPARE(QString::fromStdString(angleText(study)), display);
    const std::vector<std::string> &log = opened->face.log();
    // The face is told to make TextAngle bold for the cycloconverter and plain for burst firing.
    QVERIFY(std::find(log.begin(), log.end(), (cyclo ? "bold " : "plain ") + std::string("TextAngle")) != log.end());
    QVERIFY(std::find(log.begin(), log.end(), "toolTip FrameRetard " + (cyclo ? CycloToolTip : BurstToolTip))
            != log.end());
    // Opening ends by showing the window and then focusing the print button.
    QCOMPARE(log[log.size() - 2], std::string("show"));
    QCOMPARE(log.back(), std::string("focus Imprimer"));
    if (cyclo) {
        QCOMPARE(study.state().OrigineX, 0.5);
        QCOMPARE(study.state().MotifTrain, std::string("| | |"));
        QCOMPARE(study.state().AnglePixel, 12.9);
    }
    // The face's recorded drawing must equal a fresh replay of the routines on the study's state.
    QVERIFY(opened->face.recording().operations() == expectedDrawing(study));
}

void TrainImpStudyTest::burstSettingWalksItsRange_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("end");
    // Eight steps of 10 from 50: going up reaches 100 at the fifth press and stays there, and
    // going down reaches 0 the same way.
    QTest::newRow("up to 100") << "BPPlus" << 100.0;
    QTest::newRow("down to 0") << "BPMoins" << 0.0;
}

void TrainImpStudyTest::burstSettingWalksItsRange()
{
    QFETCH(QString, button);
    QFETCH(double, end);
    auto opened = open("TrainOnde");
    TrainImpStudy &study = opened->study;
    double expected = 50;
    for (int press = 0; press < 8; ++press) {
        opened->face.clearLog();
        QVERIFY(study.press(button.toStdString()));
        // Mirrors the expected limits, so the setting stays in [0, 100].
        expected = std::clamp(expected + (button == "BPPlus" ? 10 : -10), 0.0, 100.0);
        QCOMPARE(study.state().Reglage, expected);
        // The burst display is the setting as a whole number followed by %, e.g. "60%".
        QCOMPARE(angleText(study), std::to_string(int(expected)) + "%");
        // Each press starts by handing focus back to the print button.
        QCOMPARE(opened->face.log().front(), std::string("focus Imprimer"));
        QVERIFY(!study.window().control("TextAngle").bold);
        QVERIFY(opened->face.recording().operations() == expectedDrawing(study));
    }
    QCOMPARE(expected, end);
}

void TrainImpStudyTest::cycloSettingKeepsThePatternInStep_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<double>("expected");
    // Steps of 0.5 from 2 within [1, 4]: six presses up reach 4 after four and stay, and five
    // presses down reach 1 after two.
    QTest::newRow("up to 4 and beyond") << QStringList(6, "BPPlus") << 4.0;
    QTest::newRow("4 - 0.5") << QStringList(6, "BPPlus") + QStringList{"BPMoins"} << 3.5;
    QTest::newRow("down to 1 and beyond") << QStringList(5, "BPMoins") << 1.0;
    QTest::newRow("back from 1") << QStringList(5, "BPMoins") + QStringList{"BPPlus"} << 1.5;
    // Eight presses up end at 4, eight down at 1, and three up give 2.5.
    QTest::newRow("all the way and back")
        << QStringList(8, "BPPlus") + QStringList(8, "BPMoins") + QStringList(3, "BPPlus") << 2.5;
}

void TrainImpStudyTest::cycloSettingKeepsThePatternInStep()
{
    QFETCH(QStringList, presses);
    QFETCH(double, expected);
    auto opened = open("Cycloconvertisseur");
    TrainImpStudy &study = opened->study;
    for (const QString &button : presses) {
        opened->face.clearLog();
        QVERIFY(study.press(button.toStdString()));
        const double setting = study.state().Reglage;
        // Checked after every press, so a step past either limit fails at once.
        QVERIFY(setting >= 1 && setting <= 4);
        QCOMPARE(angleText(study), bars(setting));
        // The state's pattern and the displayed text must both be the bar pattern of the current
        // setting.
        QCOMPARE(study.state().MotifTrain, bars(setting));
        QCOMPARE(opened->face.log().front(), std::string("focus Imprimer"));
        QVERIFY(opened->face.recording().operations() == expectedDrawing(study));
    }
    QCOMPARE(study.state().Reglage, expected);
    QCOMPARE(study.state().OrigineX, 0.5);
    QVERIFY(study.window().control("TextAngle").bold);
}

void TrainImpStudyTest::switchingStudiesStartsAgain()
{
    auto opened = open("Cycloconvertisseur");
    TrainImpStudy &study = opened->study;
    // Four presses from 2 reach 4, which shows seven bars.
    for (int k = 0; k < 4; ++k)
        QVERIFY(study.press("BPPlus"));
    QCOMPARE(angleText(study), std::string("| | | | | | |"));
    // Opening burst firing resets the setting to 50, so one press down gives 40.
    opened->open("TrainOnde");
    QVERIFY(study.press("BPMoins"));
    QCOMPARE(study.state().Reglage, 40.0);
    opened->open("Cycloconvertisseur");
    // Returning to the cycloconverter starts again at 2, not at the 4 left earlier.
    QCOMPARE(study.state().Reglage, 2.0);
    QCOMPARE(angleText(study), std::string("| | |"));
    QVERIFY(study.press("BPPlus"));
    QCOMPARE(study.state().Reglage, 2.5);
    QCOMPARE(angleText(study), std::string("| | | |"));
}

void TrainImpStudyTest::printingHidesTheButtonsAndShowsThemAgain()
{
    auto opened = open("Cycloconvertisseur");
    TrainImpStudy &study = opened->study;
    // One press must lead to exactly one print.
    QVERIFY(study.press("Imprimer"));
    QCOMPARE(opened->face.printCount(), 1);
    // The names of the controls that were shown when the print happened.
    const std::vector<std::string> &onPaper = opened->face.shownAtPrint().front();
    const auto printed = [&onPaper](const char *name) {
        return std::find(onPaper.begin(), onPaper.end(), name) != onPaper.end();
    };
    // The buttons and the burst-firing frame and image are absent from the paper.
    for (const char *name : {"Imprimer", "BPMoins", "BPPlus", "FrameTexte", "ImageGradMono"})
        QVERIFY2(!printed(name), name);
    for (const char *name : {"FrameRetard", "TextAngle", "ImageCyclo", "Frame1", "Label1"})
        QVERIFY2(printed(name), name);
    // After printing, the buttons are shown again.
    for (const char *name : {"Imprimer", "BPMoins", "BPPlus"})
        QVERIFY2(study.window().visible(name), name);
    // The load note of the other study stays hidden.
    QVERIFY(!study.window().visible("FrameTexte"));
    // The last face call hands focus back to the print button.
    QCOMPARE(opened->face.log().back(), std::string("focus Imprimer"));
}

QTEST_GUILESS_MAIN(TrainImpStudyTest)
#include "trainimpstudy_test.moc"

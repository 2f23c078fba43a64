// The burst-firing and cycloconverter window driven through its menu entries
// and its real buttons.
#include "studyfixture.h"
#include "windowreading.h"

#include "controllers/desktop/trainimp.h"
#include "controllers/trainimpdrawing.h"
#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "ui/studyface.h"
#include "ui/controls.h"
#include "ui/picture.h"

#include <QGroupBox>
#include <QLabel>
#include <QtTest>

namespace {
// Caption the window shows in its burst-firing study; expectedDrawing compares the window's
// caption with it to choose which drawing routines to replay, so it must match the window's text
// exactly, accents included.
const QString BurstFiring = QStringLiteral("Gradateur Monophasé (Commande par train d'ondes)");

// Builds the drawing the window should have made by replaying the drawing routines on a fresh
// RecordingCanvas. It works on a local SharedState copied from the window, so whatever the
// routines change in the state stays off the window under test.
std::vector<DrawOp> expectedDrawing(TrainImp &window)
{
    RecordingCanvas canvas;
    SharedState state = window.state();
    // The burst-firing study replays only Graphe, and any other caption replays Sinus then
    // CycloGraphe. Operations are compared as an ordered list, so the two cycloconverter calls
    // must stay in this order.
    if (window.caption() == BurstFiring) {
        TrainImpDrawing::Graphe(canvas, state);
    } else {
        TrainImpDrawing::Sinus(canvas, state);
        TrainImpDrawing::CycloGraphe(canvas, state);
    }
    return canvas.operations();
}

// The bar pattern of a cycloconverter setting: 2 x setting - 1 bars.
QString bars(double setting)
{
    QStringList list;
    // The count is truncated to int. Settings move in halves, so 2 x setting - 1 is whole: setting
    // 1 gives one bar, 2 gives three ("| | |"), 2.5 gives four and 4 gives seven.
    for (int k = 0; k < int(2 * setting - 1); ++k)
        list << "|";
    // Bars are joined by single spaces with no trailing line break, unlike the design-time text
    // checked in controlsAtTheirPlaces.
    return list.join(' ');
}


} // namespace

// Each slot builds its own StudyFixture, so no test sees settings left by another. Every *_data
// slot feeds rows to the slot of the same name through QFETCH.
class TrainImpTest : public QObject {
    Q_OBJECT
private slots:
    // Points CUPS_SERVER at a socket path that does not exist before any test runs, so printing
    // done by the window cannot reach a real print server.
    void initTestCase() { qputenv("CUPS_SERVER", "/nonexistent/kestrava-test.sock"); }

    void controlsAtTheirPlaces();
    void setUps_data();
    void setUps();
    void burstButtonsClampAndRedraw_data();
    void burstButtonsClampAndRedraw();
    void cycloButtonsKeepThePatternInStep_data();
    void cycloButtonsKeepThePatternInStep();
    void switchingStudiesStartsAgain();
    void cycloStepSurvivesOtherWindowsDrawing();
    void printingHidesTheButtonsAndRestoresThem();
};

// Reads the window straight from the application before any menu item opens a study, so everything
// it checks comes from the window's initial set-up.
void TrainImpTest::controlsAtTheirPlaces()
{
    StudyFixture fixture;
    auto &window = *qobject_cast<TrainImp *>(fixture.app().window("TrainImp"));
    QCOMPARE(window.size(), QSize(629, 381));
    // Before any study: the design texts.
    QCOMPARE(window.caption(), QStringLiteral("Kestrava"));
    // Before any study the bar text has seven bars and ends in "\r\n", unlike the texts bars()
    // builds.
    QCOMPARE(window.textAngle()->text(), QStringLiteral("| | | | | | |\r\n"));
    QCOMPARE(window.frameRetard()->toolTip(), QStringLiteral("Réglage du train d'ondes"));
    QVERIFY(!window.frameTexte()->isVisibleTo(&window));

    struct Expected {
        const char *name;
        QRect geometry;
    };
    // Each control is found by object name through geometryOf and compared with its rectangle.
    // QVERIFY2 reports the name of the control whose geometry differs.
    const Expected controls[] = {
        {"Imprimer", {8, 32, 41, 33}},      {"FrameRetard", {56, 16, 121, 57}},
        {"BPMoins", {8, 24, 25, 25}},       {"BPPlus", {88, 24, 25, 25}},
        {"Frame3", {34, 24, 52, 25}},       {"TextAngle", {0, 0, 52, 33}},
        {"Frame1", {8, 104, 169, 273}},     {"ImageCyclo", {8, 16, 150, 250}},
        {"ImageGradMono", {8, 16, 150, 250}}, {"FrameTexte", {8, 224, 153, 41}},
        {"TextConduction", {16, 8, 129, 27}}, {"Label1", {184, 8, 441, 369}},
    };
    for (const Expected &expected : controls)
        QVERIFY2(geometryOf(window, expected.name) == expected.geometry, expected.name);
    QCOMPARE(window.frameRetard()->title(), QStringLiteral("Réglage"));
    QCOMPARE(window.findChild<QGroupBox *>("Frame1")->title(), QStringLiteral("Schéma du montage"));
    QCOMPARE(window.findChild<QGroupBox *>("Frame1")->toolTip(), QStringLiteral("Schéma du montage"));
    // The cycloconverter picture carries the same tooltip as its Frame1 group box.
    QCOMPARE(window.imageCyclo()->toolTip(), QStringLiteral("Schéma du montage"));
    QCOMPARE(window.findChild<QLabel *>("Label1")->toolTip(), QStringLiteral("Oscillogrammes"));
    QCOMPARE(window.imprimer()->toolTip(), QStringLiteral("Imprimer"));
    QCOMPARE(window.findChild<DisplayBox *>("TextConduction")->text(),
             QStringLiteral("La charge  R \r\nest puremenent résistive\r\n"));
    QCOMPARE(window.findChild<QPushButton *>("BPPlus")->font().pixelSize(), 24);
    // An empty list means no other control lies over the Imprimer button.
    QCOMPARE(controlsCovering(window, window.imprimer()), QStringList());
}

// One row per menu item that opens this window, giving the caption, which picture shows, the
// tooltip of FrameRetard, the starting setting and its displayed form.
void TrainImpTest::setUps_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("cyclo");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<double>("setting");
    QTest::addColumn<QString>("display");
    // Burst firing starts at 50 and shows "50%". The cycloconverter starts at 2 and shows bars(2),
    // three bars.
    QTest::newRow("burst firing") << "TrainOnde" << BurstFiring << false
                                  << QStringLiteral("Réglage du train d'ondes") << 50.0 << "50%";
    QTest::newRow("cycloconverter") << "Cycloconvertisseur" << "Cycloconvertisseur" << true
                                    << QStringLiteral("Réglage de la fréquence de la tension de sortie") << 2.0
                                    << "| | |";
}

// Opening through a menu item must set the caption, show exactly one of the two pictures, show the
// load note only for burst firing, bold the bar text only for the cycloconverter, give the focus
// to Imprimer and draw.
void TrainImpTest::setUps()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(bool, cyclo);
    QFETCH(QString, toolTip);
    QFETCH(double, setting);
    QFETCH(QString, display);
    StudyFixture fixture;
    TrainImp &window = fixture.open<TrainImp>(item);
    QVERIFY(window.isVisible());
    QCOMPARE(window.caption(), caption);
    QCOMPARE(window.imageCyclo()->isVisibleTo(&window), cyclo);
    QCOMPARE(window.imageGradMono()->isVisibleTo(&window), !cyclo);
    QCOMPARE(window.frameTexte()->isVisibleTo(&window), !cyclo);
    QCOMPARE(window.frameRetard()->toolTip(), toolTip);
    QCOMPARE(window.state().Reglage, setting);
    QCOMPARE(window.textAngle()->text(), display);
    QCOMPARE(window.textAngle()->font().bold(), cyclo);
    QCOMPARE(window.focusWidget(), window.imprimer());
    // The cycloconverter keeps its half step in OrigineX, and MotifTrain holds the same bars as
    // the displayed text.
    if (cyclo) {
        QCOMPARE(window.state().OrigineX, 0.5);
        QCOMPARE(window.state().MotifTrain, std::string("| | |"));
        QCOMPARE(window.state().AnglePixel, 12.9);
    }
    // The window's recorded surface must equal the replay from its own state, in the same order.
    QVERIFY(window.surface().operations() == expectedDrawing(window));
}

// Burst firing starts at 50, moves by 10 and is held between 0 and 100.
void TrainImpTest::burstButtonsClampAndRedraw_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<double>("expected");
    QTest::newRow("up") << QStringList{"BPPlus"} << 60.0;
    QTest::newRow("down") << QStringList{"BPMoins"} << 40.0;
    // From 50, six presses go 60, 70, 80, 90, 100, 100, so the last press is clamped. Six presses
    // down end at 0 the same way.
    QTest::newRow("100 stays") << QStringList(6, "BPPlus") << 100.0;
    QTest::newRow("0 stays") << QStringList(6, "BPMoins") << 0.0;
    // Seven presses down reach 0 after five and stay there twice, then one press up gives 10.
    QTest::newRow("back from 0") << QStringList(7, "BPMoins") + QStringList{"BPPlus"} << 10.0;
}

void TrainImpTest::burstButtonsClampAndRedraw()
{
    QFETCH(QStringList, presses);
    QFETCH(double, expected);
    StudyFixture fixture;
    TrainImp &window = fixture.open<TrainImp>("TrainOnde");
    // The display and the tens rule are checked after every press, not only at the end, so a wrong
    // intermediate value also fails.
    for (const QString &button : presses) {
        QVERIFY(StudyFixture::click(window, button));
        // A whole number of tens followed by "%".
        QCOMPARE(window.textAngle()->text(), QStringLiteral("%1%").arg(window.state().Reglage));
        QVERIFY(std::fmod(window.state().Reglage, 10) == 0);
    }
    QCOMPARE(window.state().Reglage, expected);
    QVERIFY(!window.textAngle()->font().bold());
    QVERIFY(window.surface().operations() == expectedDrawing(window));

    // Each button gives the focus to Imprimer first.
    window.frameRetard()->findChild<QPushButton *>("BPPlus")->setFocus();
    // The handler is called directly with the focus on BPPlus, so the test relies on the handler
    // itself, not on the click, to move the focus to Imprimer.
    window.BPMoins_Click();
    QCOMPARE(window.focusWidget(), window.imprimer());
}

// The cycloconverter starts at 2, moves by 0.5 and is held between 1 and 4.
void TrainImpTest::cycloButtonsKeepThePatternInStep_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<double>("expected");
    QTest::newRow("2 + 0.5") << QStringList{"BPPlus"} << 2.5;
    QTest::newRow("up to 4") << QStringList(4, "BPPlus") << 4.0;
    // Six presses go 2.5, 3, 3.5, 4, 4, 4, so the display stays at seven bars.
    QTest::newRow("4 stays with seven bars") << QStringList(6, "BPPlus") << 4.0;
    QTest::newRow("4 - 0.5") << QStringList(6, "BPPlus") + QStringList{"BPMoins"} << 3.5;
    QTest::newRow("down to 1") << QStringList(2, "BPMoins") << 1.0;
    QTest::newRow("1 stays") << QStringList(5, "BPMoins") << 1.0;
    QTest::newRow("back from 1") << QStringList(5, "BPMoins") + QStringList{"BPPlus"} << 1.5;
    // Eight presses up clamp at 4, eight down clamp at 1 after six of them, and three up give 2.5.
    QTest::newRow("all the way and back")
        << QStringList(8, "BPPlus") + QStringList(8, "BPMoins") + QStringList(3, "BPPlus") << 2.5;
}

void TrainImpTest::cycloButtonsKeepThePatternInStep()
{
    QFETCH(QStringList, presses);
    QFETCH(double, expected);
    StudyFixture fixture;
    TrainImp &window = fixture.open<TrainImp>("Cycloconvertisseur");
    for (const QString &button : presses) {
        // After each press, the setting, the displayed bars, MotifTrain and the focus must all
        // agree, so the pattern is never a press behind.
        QVERIFY(StudyFixture::click(window, button));
        const double setting = window.state().Reglage;
        QVERIFY(setting >= 1 && setting <= 4);
        QCOMPARE(window.textAngle()->text(), bars(setting));
        QCOMPARE(QString::fromStdString(window.state().MotifTrain), bars(setting));
        QCOMPARE(window.focusWidget(), window.imprimer());
    }
    QCOMPARE(window.state().Reglage, expected);
    // The half step in OrigineX must not drift, whatever the presses were.
    QCOMPARE(window.state().OrigineX, 0.5);
    QVERIFY(window.textAngle()->font().bold());
    QVERIFY(window.surface().operations() == expectedDrawing(window));
}

// Both menu items open the same TrainImp. The reference from the first open is reused throughout,
// and each reopening must start the study afresh.
void TrainImpTest::switchingStudiesStartsAgain()
{
    StudyFixture fixture;
    TrainImp &window = fixture.open<TrainImp>("Cycloconvertisseur");
    // Four presses from 2 reach 4, seven bars.
    QVERIFY(StudyFixture::click(window, "BPPlus", 4));
    QCOMPARE(window.textAngle()->text(), QStringLiteral("| | | | | | |"));

    // Reopening as burst firing after the cycloconverter reached 4 must give 50, plain text, the
    // burst picture and the load note.
    fixture.open<TrainImp>("TrainOnde");
    QCOMPARE(window.state().Reglage, 50.0);
    QCOMPARE(window.textAngle()->text(), QStringLiteral("50%"));
    QVERIFY(!window.textAngle()->font().bold());
    QVERIFY(window.imageGradMono()->isVisibleTo(&window));
    QVERIFY(!window.imageCyclo()->isVisibleTo(&window));
    QVERIFY(window.frameTexte()->isVisibleTo(&window));
    QVERIFY(StudyFixture::click(window, "BPMoins", 2));
    QVERIFY(window.surface().operations() == expectedDrawing(window));

    // Back in the cycloconverter the setting is 2 again, not the 4 reached before, and one press
    // gives 2.5.
    fixture.open<TrainImp>("Cycloconvertisseur");
    QCOMPARE(window.state().Reglage, 2.0);
    QCOMPARE(window.textAngle()->text(), QStringLiteral("| | |"));
    QVERIFY(window.textAngle()->font().bold());
    QVERIFY(!window.frameTexte()->isVisibleTo(&window));
    QVERIFY(StudyFixture::click(window, "BPPlus"));
    QCOMPARE(window.state().Reglage, 2.5);

    // The two presses down made before are gone as well.
    fixture.open<TrainImp>("TrainOnde");
    QCOMPARE(window.state().Reglage, 50.0);
    QVERIFY(window.surface().operations() == expectedDrawing(window));
}

void TrainImpTest::cycloStepSurvivesOtherWindowsDrawing()
{
    // The step of the cycloconverter's setting is kept in OrigineX, which the
    // rectifier and phase-angle drawings use for their own cells. Each
    // window has its own: drawing elsewhere leaves the step at 0.5.
    StudyFixture fixture;
    // The cycloconverter opens first. Each of the three other study windows then takes one press,
    // and all of them must end with OrigineX above 100.
    TrainImp &window = fixture.open<TrainImp>("Cycloconvertisseur");
    StudyFace &mono = fixture.open<StudyFace>("MonoToutThyristors");
    QVERIFY(StudyFixture::click(mono, "BPPlus"));
    StudyFace &tri = fixture.open<StudyFace>("TriToutThyristors");
    QVERIFY(StudyFixture::click(tri, "BPMoins"));
    StudyWindow &grad = fixture.open<StudyWindow>("Monophase");
    QVERIFY(StudyFixture::click(grad, "BPPlus"));
    // The braced list needs one element type, so the two StudyFace references are cast to
    // StudyWindow pointers.
    for (StudyWindow *other : {static_cast<StudyWindow *>(&mono), static_cast<StudyWindow *>(&tri), &grad})
        QVERIFY(other->state().OrigineX > 100);

    // Back in the cycloconverter: + goes from 2 to 2.5, one bar more.
    StudyFixture::returnTo(window);
    // OrigineX still holds the 0.5 step and the setting is untouched after the other windows drew.
    QCOMPARE(window.state().OrigineX, 0.5);
    QCOMPARE(window.state().Reglage, 2.0);
    // From 2, five presses give 2.5, 3, 3.5, 4 and a clamped 4, with four, five, six, seven and
    // again seven bars.
    const QStringList expected = {"| | | |", "| | | | |", "| | | | | |", "| | | | | | |", "| | | | | | |"};
    const double settings[] = {2.5, 3, 3.5, 4, 4};
    for (int k = 0; k < 5; ++k) {
        QVERIFY(StudyFixture::click(window, "BPPlus"));
        QCOMPARE(window.state().Reglage, settings[k]);
        QCOMPARE(window.textAngle()->text(), expected[k]);
        QVERIFY(window.surface().operations() == expectedDrawing(window));
    }
    // One press down from 4 gives 3.5 and six bars.
    QVERIFY(StudyFixture::click(window, "BPMoins"));
    QCOMPARE(window.state().Reglage, 3.5);
    QCOMPARE(window.textAngle()->text(), QStringLiteral("| | | | | |"));
    // And the other windows keep theirs.
    QCOMPARE(mono.state().Reglage, 100.0);
    QCOMPARE(tri.state().Reglage, 80.0);
}

// A print hook records which named children are visible at the moment the window is printed. The
// buttons must be hidden then and shown again afterwards.
void TrainImpTest::printingHidesTheButtonsAndRestoresThem()
{
    StudyFixture fixture;
    TrainImp &window = fixture.open<TrainImp>("Cycloconvertisseur");
    QStringList hiddenWhilePrinting;
    QStringList shownWhilePrinting;
    // The hook captures locals by reference and is set through StudyWindow, so it is cleared at
    // the end, before those locals go away.
    StudyWindow::setPrintHook([&](QWidget *printed) {
        QCOMPARE(printed, &window);
        for (QWidget *w : window.findChildren<QWidget *>()) {
            // Children without an object name are layout helpers for this check and are skipped.
            if (w->objectName().isEmpty())
                continue;
            (w->isVisibleTo(&window) ? shownWhilePrinting : hiddenWhilePrinting) << w->objectName();
        }
    });
    QVERIFY(StudyFixture::click(window, "Imprimer"));
    // The three buttons are hidden while printing, the frames, text and pictures stay shown, and
    // the buttons are visible again once printing is done.
    for (const char *name : {"Imprimer", "BPMoins", "BPPlus"})
        QVERIFY2(hiddenWhilePrinting.contains(name), name);
    for (const char *name : {"FrameRetard", "TextAngle", "ImageCyclo", "Frame1", "Label1"})
        QVERIFY2(shownWhilePrinting.contains(name), name);
    for (const char *name : {"Imprimer", "BPMoins", "BPPlus"})
        QVERIFY2(window.findChild<QWidget *>(name)->isVisibleTo(&window), name);
    // The load note of the other study stays hidden.
    QVERIFY(!window.frameTexte()->isVisibleTo(&window));

    // With the focus moved away, calling the handler directly must still leave the focus on
    // Imprimer.
    window.frameRetard()->findChild<QPushButton *>("BPPlus")->setFocus();
    window.Imprimer_Click();
    QCOMPARE(window.focusWidget(), window.imprimer());
    // Clears the hook so that no later print reaches a lambda whose captures are gone.
    StudyWindow::setPrintHook(nullptr);
}

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TrainImpTest)
#include "trainimp_test.moc"

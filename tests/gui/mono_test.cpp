// The single-phase rectifier window driven through its menu entries and its
// real buttons.
#include "studyfixture.h"
#include "windowreading.h"
#include "facereading.h"
#include "rectifiertexts.h"
#include "scriptedasker.h"

#include "core/sharedstate.h"
#include "ui/studyface.h"
#include "rectifiers/monodrawing.h"
#include "ui/controls.h"
#include "ui/picture.h"

#include <QGroupBox>
#include <QtTest>

// Each data row is opened in a fresh StudyFixture inside the test slot itself.
class MonoTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every test, so whatever printer lookup the program does finds no CUPS
    // server through this variable.
    void initTestCase() { qputenv("CUPS_SERVER", "/nonexistent/kestrava-test.sock"); }

    void setUps_data();
    void setUps();
    void openingAgainStartsAfresh();
    void delayButtonsClampAndRedraw_data();
    void delayButtonsClampAndRedraw();
    void stepButtonsOnlyChangeTheStep();
    void commentaryAndSchematicFollowTheDelay_data();
    void commentaryAndSchematicFollowTheDelay();
    void otherStudiesHaveNoCommentary();
    void drawingRoutineFollowsTheCaption_data();
    void drawingRoutineFollowsTheCaption();
    void calculator_data();
    void calculator();
    void printingHidesTheButtonsAndRestoresThem_data();
    void printingHidesTheButtonsAndRestoresThem();
};

// The comment column is empty for every bridge except the all-thyristor one, whose text at 90° is
// RectifierTexts::limite.
void MonoTest::setUps_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("schematic");
    QTest::addColumn<bool>("controlled");
    QTest::addColumn<QString>("comment");
    QTest::newRow("diode") << "MonoDoubleNonCommande" << "Redresseur Non Commandé Monophasé Double Alternance"
                           << "Uc(moy) = V(eff) / 1,11" << "ImagePD2Diode" << false << "";
    QTest::newRow("symmetric") << "Symetrique"
                               << "Redresseur Commandé Monophasé Double Alternance (Pont Mixte Symétrique)"
                               << "Uc(moy) = (V(eff) / 2,22) (1 + cos(x))" << "ImagePD2Symetrique" << true << "";
    QTest::newRow("asymmetric") << "Asymetrique"
                                << "Redresseur Commandé Monophasé Double Alternance (Pont Mixte Asymétrique)"
                                << "Uc(moy) = (V(eff) / 2,22) (1 + cos(x))" << "ImagePD2Asymetrique" << true << "";
    QTest::newRow("thyristors") << "MonoToutThyristors"
                                << "Redresseur Commandé Monophasé Double Alternance (Pont Tout Thyristors)"
                                << "Uc(moy) = (V(eff) / 1,11) (cos(x))" << "ImagePD2Thyristor" << true
                                << RectifierTexts::limite;
}

void MonoTest::setUps()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, formula);
    QFETCH(QString, schematic);
    QFETCH(bool, controlled);
    QFETCH(QString, comment);

    StudyFixture fixture;
    // A step left by an earlier study in this window
    qobject_cast<StudyFace *>(fixture.app().window("Mono"))->state().Bond = 7;
    StudyFace &mono = fixture.open<StudyFace>(item);
    QVERIFY(mono.isVisible());
    // controlsCovering lists the controls lying over the given one; empty means Imprimer and
    // Calcul can be clicked.
    QCOMPARE(controlsCovering(mono, mono.imprimer()), QStringList());
    QCOMPARE(controlsCovering(mono, mono.control<QPushButton>("Calcul")), QStringList());
    QCOMPARE(mono.caption(), caption);
    QCOMPARE(boxText(mono, "TextValeur"), formula);
    QCOMPARE(visibleSchematics(mono), QStringList{schematic});
    QCOMPARE(shown(mono, "FrameBond"), controlled);
    QCOMPARE(shown(mono, "FrameRetard"), controlled);
    QCOMPARE(boxText(mono, "TextCommentaire"), comment);
    QCOMPARE(mono.state().Reglage, controlled ? 90.0 : 0.0);
    // 39 = floor(90 × 78 / 180); the uncontrolled bridge sits at 0 for both the delay and the
    // angle.
    QCOMPARE(mono.state().AnglePixel, controlled ? 39.0 : 0.0);
    QCOMPARE(mono.state().Bond, controlled ? 10 : 7);
    // Every bridge here uses the same horizontal origin of 237.
    QCOMPARE(mono.state().OrigineX, 237.0);
    if (controlled) {
        QCOMPARE(boxText(mono, "TextAngle"), QStringLiteral("x = 90°"));
        QCOMPARE(boxText(mono, "TextBond"), QStringLiteral("10°"));
    }
    // Each set-up leaves the focus on Imprimer.
    QCOMPARE(mono.focusWidget(), mono.imprimer());
    QVERIFY(!mono.surface().operations().empty());
}

void MonoTest::openingAgainStartsAfresh()
{
    StudyFixture fixture;
    StudyFace &mono = fixture.open<StudyFace>("MonoToutThyristors");
    // The count argument presses the button that many times: the step becomes 10 + 5 = 15, then
    // two BPPlus give 90 + 15 + 15 = 120.
    QVERIFY(StudyFixture::click(mono, "BPPlusBond", 5));
    QVERIFY(StudyFixture::click(mono, "BPPlus", 2));
    QCOMPARE(mono.state().Reglage, 120.0);
    // Above 90° the schematic changes to the variant with the O suffix.
    QCOMPARE(visibleSchematics(mono), QStringList{"ImagePD2ThyristorO"});
    // Opening the same study again resets the delay, the step, their texts and the schematic.
    fixture.open<StudyFace>("MonoToutThyristors");
    QCOMPARE(mono.state().Reglage, 90.0);
    QCOMPARE(mono.state().Bond, 10);
    QCOMPARE(boxText(mono, "TextAngle"), QStringLiteral("x = 90°"));
    QCOMPARE(boxText(mono, "TextBond"), QStringLiteral("10°"));
    QCOMPARE(visibleSchematics(mono), QStringList{"ImagePD2Thyristor"});
}

// The delay stays between 0 and 170; a press past either end stops at that end.
void MonoTest::delayButtonsClampAndRedraw_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("expected");
    QTest::newRow("up") << 90.0 << 10 << "BPPlus" << 100.0;
    QTest::newRow("down") << 90.0 << 10 << "BPMoins" << 80.0;
    // 150 + 30 = 180 is cut to 170.
    QTest::newRow("150 + 30 stops at 170") << 150.0 << 30 << "BPPlus" << 170.0;
    QTest::newRow("170 stays") << 170.0 << 10 << "BPPlus" << 170.0;
    QTest::newRow("0 stays") << 0.0 << 10 << "BPMoins" << 0.0;
    // 5 − 10 = −5 is raised to 0.
    QTest::newRow("5 - 10 gives 0") << 5.0 << 10 << "BPMoins" << 0.0;
    QTest::newRow("odd step") << 90.0 << 7 << "BPPlus" << 97.0;
}

void MonoTest::delayButtonsClampAndRedraw()
{
    QFETCH(double, start);
    QFETCH(int, step);
    QFETCH(QString, button);
    QFETCH(double, expected);
    StudyFixture fixture;
    StudyFace &mono = fixture.open<StudyFace>("Symetrique");
    // The state is set directly rather than by pressing buttons, so each row starts where it
    // wants.
    mono.state().Reglage = start;
    mono.state().Bond = step;
    // The focus is moved to Calcul first, so the final check shows that the press itself moves the
    // focus back to Imprimer.
    mono.control<QPushButton>("Calcul")->setFocus();
    QVERIFY(StudyFixture::click(mono, button));
    QCOMPARE(mono.state().Reglage, expected);
    // Pixel angle = floor(delay × 78 / 180); for 97 this is floor(42.03) = 42.
    QCOMPARE(mono.state().AnglePixel, std::floor(expected * 78 / 180));
    // QString::arg prints a whole-number double without decimals, so 97.0 shows as "x = 97°".
    QCOMPARE(boxText(mono, "TextAngle"), QStringLiteral("x = %1°").arg(expected));
    QCOMPARE(mono.focusWidget(), mono.imprimer());

    // The redraw is the symmetrical bridge's at the new delay.
    RecordingCanvas expectedDrawing;
    // The expected drawing replays the same routines on a recording canvas, using a copy of the
    // state after the press, and the two are compared operation by operation.
    SharedState state = mono.state();
    MonoDrawing::Sinus(expectedDrawing);
    MonoDrawing::GrapheMonoMixteSymetrique(expectedDrawing, state);
    QVERIFY(mono.surface().operations() == expectedDrawing.operations());
}

void MonoTest::stepButtonsOnlyChangeTheStep()
{
    StudyFixture fixture;
    StudyFace &mono = fixture.open<StudyFace>("Asymetrique");
    // The operations and the surface's revision are kept, to show afterwards that no redraw took
    // place.
    const auto drawing = mono.surface().operations();
    const auto revision = mono.surface().revision();

    // 10 + 25 presses stop at 30, the largest step.
    QVERIFY(StudyFixture::click(mono, "BPPlusBond", 25));
    QCOMPARE(mono.state().Bond, 30);
    QCOMPARE(boxText(mono, "TextBond"), QStringLiteral("30°"));
    // 30 − 40 presses stop at 1, the smallest step.
    QVERIFY(StudyFixture::click(mono, "BPMoinsBond", 40));
    QCOMPARE(mono.state().Bond, 1);
    QCOMPARE(boxText(mono, "TextBond"), QStringLiteral("1°"));
    QVERIFY(StudyFixture::click(mono, "BPPlusBond"));
    QCOMPARE(mono.state().Bond, 2);
    QCOMPARE(mono.state().Reglage, 90.0);
    QCOMPARE(boxText(mono, "TextAngle"), QStringLiteral("x = 90°"));
    // An unchanged revision means the step buttons never redrew the surface.
    QCOMPARE(mono.surface().revision(), revision);
    QVERIFY(mono.surface().operations() == drawing);
    QCOMPARE(mono.focusWidget(), mono.imprimer());
}

void MonoTest::commentaryAndSchematicFollowTheDelay_data()
{
    // A walk through the delays from the set-up at 90, with the step set first.
    QTest::addColumn<QList<int>>("walk"); // signed steps, one press each
    QTest::addColumn<double>("delay");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("schematic");
    using namespace RectifierTexts;
    // 91° through 150° gives the inverter text and the O schematic.
    QTest::newRow("91") << QList<int>{1} << 91.0 << onduleur << "ImagePD2ThyristorO";
    QTest::newRow("100") << QList<int>{10} << 100.0 << onduleur << "ImagePD2ThyristorO";
    QTest::newRow("150") << QList<int>{30, 30} << 150.0 << onduleur << "ImagePD2ThyristorO";
    // Past 150° the text changes to beyond150.
    QTest::newRow("160") << QList<int>{30, 30, 10} << 160.0 << beyond150 << "ImagePD2ThyristorO";
    // At 90° exactly, after going up to 170 and back, the text is limite and the schematic is the
    // plain one again.
    QTest::newRow("170 then back to 90") << QList<int>{30, 30, 20, -30, -30, -20} << 90.0 << limite
                                         << "ImagePD2Thyristor";
    // 90 + 10 − 11 = 89, just below 90, gives the rectifier text.
    QTest::newRow("back to 89") << QList<int>{10, -11} << 89.0 << redresseur << "ImagePD2Thyristor";
    QTest::newRow("30") << QList<int>{-30, -30} << 30.0 << redresseur << "ImagePD2Thyristor";
    // Below 30° the text changes to below30.
    QTest::newRow("29") << QList<int>{-30, -30, -1} << 29.0 << below30 << "ImagePD2Thyristor";
    QTest::newRow("0") << QList<int>{-30, -30, -30} << 0.0 << below30 << "ImagePD2Thyristor";
}

void MonoTest::commentaryAndSchematicFollowTheDelay()
{
    QFETCH(QList<int>, walk);
    QFETCH(double, delay);
    QFETCH(QString, comment);
    QFETCH(QString, schematic);
    StudyFixture fixture;
    StudyFace &mono = fixture.open<StudyFace>("MonoToutThyristors");
    for (int step : walk) {
        // Each step's size is written into the state before its press, and the sign picks the
        // button.
        mono.state().Bond = std::abs(step);
        QVERIFY(StudyFixture::click(mono, step > 0 ? "BPPlus" : "BPMoins"));
    }
    QCOMPARE(mono.state().Reglage, delay);
    QCOMPARE(boxText(mono, "TextCommentaire"), comment);
    QCOMPARE(visibleSchematics(mono), QStringList{schematic});
}

void MonoTest::otherStudiesHaveNoCommentary()
{
    StudyFixture fixture;
    for (const char *item : {"Symetrique", "Asymetrique"}) {
        StudyFace &mono = fixture.open<StudyFace>(item);
        // Nine presses of 10 from 90 end at 170 with the clamp, while the commentary stays empty
        // the whole way.
        for (int press = 0; press < 9; ++press) {
            QVERIFY(StudyFixture::click(mono, "BPPlus"));
            QCOMPARE(boxText(mono, "TextCommentaire"), QString());
        }
        QCOMPARE(visibleSchematics(mono).size(), 1);
    }
}

void MonoTest::drawingRoutineFollowsTheCaption_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("routine"); // 0 asymmetrical, 1 symmetrical, 2 fully controlled
    QTest::newRow("diode bridge draws the asymmetrical shape at 0") << "MonoDoubleNonCommande" << 0;
    QTest::newRow("asymmetric") << "Asymetrique" << 0;
    QTest::newRow("symmetric") << "Symetrique" << 1;
    QTest::newRow("thyristors") << "MonoToutThyristors" << 2;
}

void MonoTest::drawingRoutineFollowsTheCaption()
{
    QFETCH(QString, item);
    QFETCH(int, routine);
    StudyFixture fixture;
    StudyFace &mono = fixture.open<StudyFace>(item);
    RecordingCanvas expected;
    SharedState state = mono.state();
    // The sine is drawn first in each case, then the bridge's own routine.
    MonoDrawing::Sinus(expected);
    if (routine == 0)
        MonoDrawing::GrapheMonoMixteAsymetrique(expected, state);
    else if (routine == 1)
        MonoDrawing::GrapheMonoMixteSymetrique(expected, state);
    else
        MonoDrawing::GrapheMonoTout(expected, state);
    QVERIFY(mono.surface().operations() == expected.operations());
}

// Answers are given in order; questions counts the prompts shown; an empty result means nothing is
// shown.
void MonoTest::calculator_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("result"); // empty: cancelled, nothing shown
    // The diode results are 0.9 of V: 400 gives 360, 1000 gives 900, 50 gives 45.
    QTest::newRow("diode 400") << "MonoDoubleNonCommande" << QStringList{"400"} << 1 << "360";
    QTest::newRow("diode 1000") << "MonoDoubleNonCommande" << QStringList{"1000"} << 1 << "900";
    QTest::newRow("diode 50") << "MonoDoubleNonCommande" << QStringList{"50"} << 1 << "45";
    // 49.9 is below the 50 V minimum, so the voltage is asked again.
    QTest::newRow("diode 49.9 asked again") << "MonoDoubleNonCommande" << QStringList{"49.9", "400"} << 2 << "360";
    // Blanks read as 0 and are refused; "4 0 0" is then read as 400.
    QTest::newRow("diode blanks read 0, asked again") << "MonoDoubleNonCommande" << QStringList{"   ", "4 0 0"} << 2
                                                      << "360";
    QTest::newRow("diode 1e3") << "MonoDoubleNonCommande" << QStringList{"1e3"} << 1 << "900";
    // 1e400 is refused and asked again, and "400 V" is read as 400.
    QTest::newRow("diode 1e400 asked again") << "MonoDoubleNonCommande" << QStringList{"1e400", "400 V"} << 2
                                             << "360";
    // An empty answer ends the calculation without a result.
    QTest::newRow("diode cancelled") << "MonoDoubleNonCommande" << QStringList{""} << 1 << "";
    // (400 / 2.22) × (1 + cos 60°) = 180.18 × 1.5 ≈ 270.
    QTest::newRow("symmetric x = 60") << "Symetrique" << QStringList{"400", "60"} << 2 << "270";
    QTest::newRow("asymmetric x = 90") << "Asymetrique" << QStringList{"400", "90"} << 2 << "180";
    // At x = 180, 1 + cos x is 0.
    QTest::newRow("asymmetric x = 180") << "Asymetrique" << QStringList{"400", "180"} << 2 << "0";
    // A blank angle reads 0: 180.18 × 2 ≈ 360.
    QTest::newRow("blank x reads 0") << "Asymetrique" << QStringList{"400", "  "} << 2 << "360";
    // −5 is outside 0 to 180, so the angle is asked again.
    QTest::newRow("negative x asked again") << "Symetrique" << QStringList{"400", "-5", "60"} << 3 << "270";
    QTest::newRow("thyristors x = 60") << "MonoToutThyristors" << QStringList{"400", "60"} << 2 << "180";
    // (400 / 1.11) × cos 120° = 360.36 × −0.5 ≈ −180.
    QTest::newRow("thyristors x = 120") << "MonoToutThyristors" << QStringList{"400", "120"} << 2 << "-180";
    QTest::newRow("x cancelled") << "MonoToutThyristors" << QStringList{"400", ""} << 2 << "";
}

void MonoTest::calculator()
{
    QFETCH(QString, item);
    QFETCH(QStringList, answers);
    QFETCH(int, questions);
    QFETCH(QString, result);
    StudyFixture fixture;
    StudyFace &mono = fixture.open<StudyFace>(item);
    const auto drawing = mono.surface().operations();
    // The delay and the drawing are kept to show that the calculator changes neither.
    const double reglage = mono.state().Reglage;
    // The focus starts on Calcul, so a cancelled calculation can be seen to leave it there.
    mono.control<QPushButton>("Calcul")->setFocus();

    // The asker answers each question from the list in turn and records the questions, the results
    // and their captions.
    ScriptedAsker asker(answers);
    QVERIFY(StudyFixture::click(mono, "Calcul"));
    QCOMPARE(asker.questions.size(), questions);
    const QString caption = QStringLiteral("Calcul de la valeur moyenne de la tension Uc");
    for (const ScriptedAsker::Asked &asked : asker.questions)
        QCOMPARE(asked.caption, caption);
    // The prompt keeps its \r\n line breaks exactly.
    QCOMPARE(asker.questions[0].prompt, QStringLiteral("Valeur efficace de la tension du réseau\r\nV   (50 à 1000v):"));
    QCOMPARE(asker.questions[0].defaultText, QStringLiteral("400"));
    // The angle prompt is checked only for the controlled bridges; in the diode rows a second
    // question is the voltage asked again.
    if (questions > 1 && item != "MonoDoubleNonCommande") {
        QCOMPARE(asker.questions.last().prompt,
                 QStringLiteral("Valeur du retard à l'amorçage\r\ndes thyristors \r\nx   (0 à 180°):"));
        QCOMPARE(asker.questions.last().defaultText, QStringLiteral("90"));
    }
    if (result.isEmpty()) {
        QVERIFY(asker.results.isEmpty());
        QCOMPARE(mono.focusWidget(), mono.control<QPushButton>("Calcul")); // focus left where it was
    } else {
        QCOMPARE(asker.results,
                 QStringList{QStringLiteral("Valeur moyenne de la tension Uc :\r\n\r\n") + result + "  V"});
        QCOMPARE(asker.resultCaptions, QStringList{caption});
        QCOMPARE(mono.focusWidget(), mono.imprimer());
    }
    QCOMPARE(mono.state().Reglage, reglage);
    QVERIFY(mono.surface().operations() == drawing);
}

void MonoTest::printingHidesTheButtonsAndRestoresThem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("bondVisible");
    QTest::newRow("controlled bridge") << "Symetrique" << true;
    QTest::newRow("diode bridge") << "MonoDoubleNonCommande" << false;
}

void MonoTest::printingHidesTheButtonsAndRestoresThem()
{
    QFETCH(QString, item);
    QFETCH(bool, bondVisible);
    StudyFixture fixture;
    StudyFace &mono = fixture.open<StudyFace>(item);
    const QStringList buttons = {"Imprimer", "BPMoins", "BPPlus", "Calcul"};
    QStringList visibleWhilePrinting;
    int prints = 0;
    // The hook runs at print time and records which named controls are on screen at that moment.
    StudyWindow::setPrintHook([&](QWidget *window) {
        ++prints;
        QCOMPARE(window, &mono);
        visibleWhilePrinting << namedControlsOnScreen(mono);
    });
    QVERIFY(StudyFixture::click(mono, "Imprimer"));
    QCOMPARE(prints, 1);
    // While printing, all four buttons and the step frame are hidden.
    for (const QString &name : buttons + QStringList{"FrameBond"})
        QVERIFY2(!visibleWhilePrinting.contains(name), qPrintable(name));
    // The setting display stays on the printout (for a controlled bridge).
    QCOMPARE(visibleWhilePrinting.contains("FrameRetard"), bondVisible);
    QCOMPARE(visibleWhilePrinting.contains("TextAngle"), bondVisible);
    for (const char *name : {"TextValeur", "Frame7", "Label1", "TextConduction", "Frame1"})
        QVERIFY2(visibleWhilePrinting.contains(name), name);

    // After printing, the step frame is back to its state before, shown only for the controlled
    // bridge.
    QCOMPARE(shown(mono, "FrameBond"), bondVisible);
    QVERIFY(mono.imprimer()->isVisibleTo(&mono));
    QVERIFY(mono.control<QPushButton>("Calcul")->isVisibleTo(&mono));
    // Visibility is checked against FrameRetard, the buttons' frame, so for the diode bridge,
    // where that frame stays hidden, the buttons themselves are still shown to be restored.
    QVERIFY(mono.findChild<QWidget *>("BPPlus")->isVisibleTo(mono.control("FrameRetard")));
    QVERIFY(mono.findChild<QWidget *>("BPMoins")->isVisibleTo(mono.control("FrameRetard")));
    // An empty hook keeps the next press from recording into the lists above.
    StudyWindow::setPrintHook([](QWidget *) {});

    // The routine itself does not move the focus back to Imprimer.
    mono.control<QPushButton>("Calcul")->setFocus();
    // Calling the study's routine directly, without clicking, prints but leaves the focus where it
    // was.
    mono.study().press("Imprimer");
    QCOMPARE(mono.focusWidget(), mono.control<QPushButton>("Calcul"));
    // Removes the hook so it does not outlive this test.
    StudyWindow::setPrintHook(nullptr);
}

// Creates the QApplication and runs every slot of MonoTest.
QTEST_MAIN(MonoTest)
#include "mono_test.moc"

// The three-phase rectifier window driven through its menu entries and its
// real buttons.
#include "studyfixture.h"
#include "windowreading.h"
#include "facereading.h"
#include "rectifiertexts.h"
#include "scriptedasker.h"

#include "core/sharedstate.h"
#include "ui/studyface.h"
#include "rectifiers/tridrawing.h"
#include "ui/controls.h"
#include "ui/picture.h"

#include <QGroupBox>
#include <QtTest>

// Each slot opens its studies through menu items of a new StudyFixture. The *_data slots feed rows
// to the slot of the same name.
class TriTest : public QObject {
    Q_OBJECT
private slots:
    // Points CUPS_SERVER at a socket that does not exist, so printing in these tests cannot reach
    // a real print server.
    void initTestCase() { qputenv("CUPS_SERVER", "/nonexistent/kestrava-test.sock"); }

    void setUps_data();
    void setUps();
    void delayButtonsClamp_data();
    void delayButtonsClamp();
    void stepButtonsOnlyChangeTheStep();
    void commentaryAndSchematic_data();
    void commentaryAndSchematic();
    void mixedBridgeNeverComments();
    void drawingFollowsTheCaption_data();
    void drawingFollowsTheCaption();
    void calculator_data();
    void calculator();
    void printingRestoresTheStepFrameOnlyIfItWasShown();
};

namespace {
// Ends the formula of every controlled study, after a line break, to say what x is.
const QString legend = QStringLiteral("\r\nx : retard à l'amorçage des thyristors");
} // namespace

// One row per three-phase menu item, giving the caption, the formula, the one visible schematic,
// whether the delay controls show, where the focus goes and the opening comment.
void TriTest::setUps_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("schematic");
    QTest::addColumn<bool>("controlled");
    QTest::addColumn<bool>("focusOnImprimer");
    QTest::addColumn<QString>("comment");
    // Only the half-wave thyristor study and the thyristor bridge open with the limite comment.
    // The mixed bridge opens with none, like the diode studies.
    const QString limite = RectifierTexts::limite;
    QTest::newRow("half-wave diodes") << "TriSimpleNonCommande" << "Redresseur Non Commandé Triphasé Simple Alternance"
                                      << "Uc(moy) = U(eff) / 1,48" << "ImageP3Diode" << false << false << "";
    QTest::newRow("half-wave thyristors") << "TriSimpleCommande" << "Redresseur Commandé Triphasé Simple Alternance"
                                          << "Uc(moy) = (U(eff) / 1,48)  cos(x)" + legend << "ImageP3Thyristor"
                                          << true << false << limite;
    QTest::newRow("bridge diodes") << "TriDoubleNonCommande" << "Redresseur Non Commandé Triphasé Double Alternance"
                                   << "Uc(moy) = U(eff) / 0,74" << "ImagePD3Diode" << false << true << "";
    QTest::newRow("mixed bridge") << "PontMixte" << "Redresseur Commandé Triphasé Double Alternance (Pont Mixte)"
                                  << "Uc(moy) = (U(eff)/1,48) (1+cos(x))" + legend << "ImagePD3Mixte" << true << true
                                  << "";
    QTest::newRow("thyristor bridge") << "TriToutThyristors"
                                      << "Redresseur Commandé Triphasé Double Alternance (Pont Tout Thyristors)"
                                      << "Uc(moy) = (U(eff) / 0,74)  cos(x)" + legend << "ImagePD3Thyristor" << true
                                      << true << limite;
}

// Opens each study and checks the window it lands in: nothing covering Imprimer or Calcul, one
// schematic out of fifteen, and the delay state.
void TriTest::setUps()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, formula);
    QFETCH(QString, schematic);
    QFETCH(bool, controlled);
    QFETCH(bool, focusOnImprimer);
    QFETCH(QString, comment);

    StudyFixture fixture;
    // A step left by an earlier study in this window
    qobject_cast<StudyFace *>(fixture.app().window("Tri"))->state().Bond = 4;
    StudyFace &tri = fixture.open<StudyFace>(item);
    QVERIFY(tri.isVisible());
    QCOMPARE(controlsCovering(tri, tri.imprimer()), QStringList());
    QCOMPARE(controlsCovering(tri, tri.control<QPushButton>("Calcul")), QStringList());
    QCOMPARE(tri.caption(), caption);
    QCOMPARE(boxText(tri, "TextValeur"), formula);
    QCOMPARE(visibleSchematics(tri), QStringList{schematic});
    QCOMPARE(shown(tri, "FrameBond"), controlled);
    QCOMPARE(shown(tri, "FrameRetard"), controlled);
    QCOMPARE(boxText(tri, "TextCommentaire"), comment);
    // Controlled studies start at 90 degrees, and 90 x 78 / 180 gives 39 pixels.
    QCOMPARE(tri.state().Reglage, controlled ? 90.0 : 0.0);
    QCOMPARE(tri.state().AnglePixel, controlled ? 39.0 : 0.0);
    QCOMPARE(tri.state().Bond, controlled ? 10 : 4);
    // The focus lands on Imprimer only for the three bridge studies.
    QCOMPARE(tri.focusWidget() == tri.imprimer(), focusOnImprimer);
    QCOMPARE(schematicNames(tri).size(), 15);
    QCOMPARE(tri.control<Picture>("ImagePD3Diode")->toolTip(), QStringLiteral("Shéma du montage"));
    QCOMPARE(tri.control<Picture>("ImageGradMono")->toolTip(), QStringLiteral("Schéma du montage"));
}

// The delay is held between 0 and 170. 165 + 10 gives 175, clamped to 170, and 5 - 10 gives -5,
// clamped to 0.
void TriTest::delayButtonsClamp_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("expected");
    // Already at 170, a press up keeps 170 but must still redraw, which the revision check
    // catches.
    QTest::newRow("170 stays and redraws") << 170.0 << 10 << "BPPlus" << 170.0;
    QTest::newRow("165 + 10 gives 170") << 165.0 << 10 << "BPPlus" << 170.0;
    QTest::newRow("5 - 10 gives 0") << 5.0 << 10 << "BPMoins" << 0.0;
    QTest::newRow("120") << 90.0 << 30 << "BPPlus" << 120.0;
}

void TriTest::delayButtonsClamp()
{
    QFETCH(double, start);
    QFETCH(int, step);
    QFETCH(QString, button);
    QFETCH(double, expected);
    StudyFixture fixture;
    StudyFace &tri = fixture.open<StudyFace>("TriToutThyristors");
    // The delay and step are written into the state directly, so the test starts from any value
    // without walking there by presses.
    tri.state().Reglage = start;
    tri.state().Bond = step;
    const auto revision = tri.surface().revision();
    QVERIFY(StudyFixture::click(tri, button));
    QCOMPARE(tri.state().Reglage, expected);
    // The pixel angle is floor(x x 78 / 180): 170 gives 73, 120 gives 52 and 0 gives 0.
    QCOMPARE(tri.state().AnglePixel, std::floor(expected * 78 / 180));
    QCOMPARE(boxText(tri, "TextAngle"), QStringLiteral("x = %1°").arg(expected));
    // A higher surface revision shows the press redrew even when the value was clamped.
    QVERIFY(tri.surface().revision() > revision);
    QCOMPARE(tri.focusWidget(), tri.imprimer());
}

// The step buttons change Bond and its text only. The drawing revision must stay the same.
void TriTest::stepButtonsOnlyChangeTheStep()
{
    StudyFixture fixture;
    StudyFace &tri = fixture.open<StudyFace>("PontMixte");
    const auto revision = tri.surface().revision();
    // From the starting 10, 21 presses stop at 30, so 30 is the upper bound.
    QVERIFY(StudyFixture::click(tri, "BPPlusBond", 21));
    QCOMPARE(tri.state().Bond, 30);
    QCOMPARE(boxText(tri, "TextBond"), QStringLiteral("30°"));
    // From 30, 31 presses down stop at 1, never at 0 or below.
    QVERIFY(StudyFixture::click(tri, "BPMoinsBond", 31));
    QCOMPARE(tri.state().Bond, 1);
    QCOMPARE(boxText(tri, "TextBond"), QStringLiteral("1°"));
    QCOMPARE(tri.surface().revision(), revision);
    QCOMPARE(tri.focusWidget(), tri.imprimer());
}

// Each entry of a walk sets Bond to its absolute value, then presses + for a positive entry and -
// for a negative one, starting from 90. Above 90 the inverter schematic shows, with the onduleur
// comment up to 150 and beyond150 after. Exactly 90 gives limite, 30 to 89 give redresseur and
// below 30 gives below30.
void TriTest::commentaryAndSchematic_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QList<int>>("walk");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("schematic");
    using namespace RectifierTexts;
    for (const char *item : {"TriToutThyristors", "TriSimpleCommande"}) {
        const bool bridge = QString::fromLatin1(item) == "TriToutThyristors";
        const QString plain = bridge ? "ImagePD3Thyristor" : "ImageP3Thyristor";
        const QString inverter = bridge ? "ImagePD3ThyristorO" : "ImageP3ThyrO";
        const QByteArray tag(item);
        // {10} gives 100, {30, 30} gives 150 (still onduleur) and {30, 30, 10} gives 160
        // (beyond150).
        QTest::newRow(tag + " 100") << item << QList<int>{10} << onduleur << inverter;
        QTest::newRow(tag + " 150") << item << QList<int>{30, 30} << onduleur << inverter;
        QTest::newRow(tag + " 160") << item << QList<int>{30, 30, 10} << beyond150 << inverter;
        QTest::newRow(tag + " back to 90") << item << QList<int>{10, -10} << limite << plain;
        // 90 + 10 - 11 gives 89, the first value under the limit.
        QTest::newRow(tag + " 89") << item << QList<int>{10, -11} << redresseur << plain;
        QTest::newRow(tag + " 30") << item << QList<int>{-30, -30} << redresseur << plain;
        QTest::newRow(tag + " 20") << item << QList<int>{-30, -30, -10} << below30 << plain;
    }
}

void TriTest::commentaryAndSchematic()
{
    QFETCH(QString, item);
    QFETCH(QList<int>, walk);
    QFETCH(QString, comment);
    QFETCH(QString, schematic);
    StudyFixture fixture;
    StudyFace &tri = fixture.open<StudyFace>(item);
    for (int step : walk) {
        // Bond must be set before each press, since the buttons move the delay by Bond.
        tri.state().Bond = std::abs(step);
        QVERIFY(StudyFixture::click(tri, step > 0 ? "BPPlus" : "BPMoins"));
    }
    QCOMPARE(boxText(tri, "TextCommentaire"), comment);
    QCOMPARE(visibleSchematics(tri), QStringList{schematic});
}

// Whatever the delay, the mixed bridge keeps an empty comment and its one schematic. Nine presses
// of 10 from 90 clamp at 170, then seven presses of 30 clamp at 0.
void TriTest::mixedBridgeNeverComments()
{
    StudyFixture fixture;
    StudyFace &tri = fixture.open<StudyFace>("PontMixte");
    for (int press = 0; press < 9; ++press) {
        QVERIFY(StudyFixture::click(tri, "BPPlus"));
        QCOMPARE(boxText(tri, "TextCommentaire"), QString());
    }
    tri.state().Bond = 30;
    for (int press = 0; press < 7; ++press) {
        QVERIFY(StudyFixture::click(tri, "BPMoins"));
        QCOMPARE(boxText(tri, "TextCommentaire"), QString());
    }
    QCOMPARE(visibleSchematics(tri), QStringList{"ImagePD3Mixte"});
}

// Maps each study to the three-phase graph routine its drawing must match, after Sinus.
void TriTest::drawingFollowsTheCaption_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("routine"); // 0 simple, 1 all thyristors, 2 mixed
    QTest::newRow("half-wave diodes") << "TriSimpleNonCommande" << 0;
    QTest::newRow("half-wave thyristors") << "TriSimpleCommande" << 0;
    // The diode bridge is drawn with the mixed-bridge routine.
    QTest::newRow("bridge diodes") << "TriDoubleNonCommande" << 2;
    QTest::newRow("mixed") << "PontMixte" << 2;
    QTest::newRow("thyristors") << "TriToutThyristors" << 1;
}

// Replays Sinus and the chosen routine on a copy of the window's state and compares the operations
// in order.
void TriTest::drawingFollowsTheCaption()
{
    QFETCH(QString, item);
    QFETCH(int, routine);
    StudyFixture fixture;
    StudyFace &tri = fixture.open<StudyFace>(item);
    RecordingCanvas expected;
    SharedState state = tri.state();
    TriDrawing::Sinus(expected, state);
    if (routine == 0)
        TriDrawing::GrapheTriphaseSimple(expected, state);
    else if (routine == 1)
        TriDrawing::GrapheTriphaseTout(expected, state);
    else
        TriDrawing::GrapheTriphaseMixte(expected, state);
    QVERIFY(tri.surface().operations() == expected.operations());
    // The replay must leave OrigineX as the window holds it, so the routines set it the same way
    // in both places.
    QCOMPARE(tri.state().OrigineX, state.OrigineX);
}

// Answers are given to the questions in order. An empty answer cancels, and an answer out of range
// is asked again. Uncontrolled studies ask only for the voltage, 50 to 1000 V.
void TriTest::calculator_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("result");
    // 400 / 1.48 is 270.3 and 400 / 0.74 is 540.5, shown as 270 and 540.
    QTest::newRow("half-wave diodes 400") << "TriSimpleNonCommande" << QStringList{"400"} << 1 << "270";
    QTest::newRow("bridge diodes 400") << "TriDoubleNonCommande" << QStringList{"400"} << 1 << "540";
    // 1000.5 is above 1000 and is asked again. 1000 / 0.74 is 1351.4, shown as 1351.
    QTest::newRow("bridge diodes 1000.5 asked again") << "TriDoubleNonCommande" << QStringList{"1000.5", "1000"}
                                                      << 2 << "1351";
    // 540.5 x cos 120 degrees is -270.3, shown as -270.
    QTest::newRow("thyristors 120") << "TriToutThyristors" << QStringList{"400", "120"} << 2 << "-270";
    QTest::newRow("thyristors 0") << "TriToutThyristors" << QStringList{"400", "0"} << 2 << "540";
    QTest::newRow("half-wave thyristors 60") << "TriSimpleCommande" << QStringList{"400", "60"} << 2 << "135";
    QTest::newRow("half-wave thyristors 120") << "TriSimpleCommande" << QStringList{"400", "120"} << 2 << "-135";
    QTest::newRow("mixed 60") << "PontMixte" << QStringList{"400", "60"} << 2 << "405";
    // 270.3 x (1 + cos 90.5 degrees) is 267.9, and the expected 267 shows the fraction is dropped
    // rather than rounded.
    QTest::newRow("mixed fractional x") << "PontMixte" << QStringList{"400", "90.5"} << 2 << "267";
    // 181 is above 180 and asked again. At 180, 1 + cos x is 0, so the result is 0.
    QTest::newRow("x 181 asked again") << "PontMixte" << QStringList{"400", "181", "180"} << 3 << "0";
    // Cancelling the voltage asks nothing more and shows no result.
    QTest::newRow("voltage cancelled") << "TriToutThyristors" << QStringList{""} << 1 << "";
    QTest::newRow("delay cancelled after a valid voltage") << "TriToutThyristors" << QStringList{"400", ""} << 2
                                                           << "";
}

// Runs the calculator through a ScriptedAsker that records each prompt, default and result. The
// calculator must leave the delay setting and the drawing untouched.
void TriTest::calculator()
{
    QFETCH(QString, item);
    QFETCH(QStringList, answers);
    QFETCH(int, questions);
    QFETCH(QString, result);
    StudyFixture fixture;
    StudyFace &tri = fixture.open<StudyFace>(item);
    const auto drawing = tri.surface().operations();
    const double reglage = tri.state().Reglage;
    ScriptedAsker asker(answers);
    // The study's Calcul button is pressed, and the ScriptedAsker answers each question in turn.
    tri.study().press("Calcul");
    QCOMPARE(asker.questions.size(), questions);
    QCOMPARE(asker.questions[0].prompt,
             QStringLiteral("Valeur efficace de la tension du réseau     U   (50 à 1000v):"));
    QCOMPARE(asker.questions[0].defaultText, QStringLiteral("400"));
    // The delay prompt is checked only when the last question offered 90, which is the delay's
    // default.
    if (questions > 1 && asker.questions.last().defaultText == "90")
        QCOMPARE(asker.questions.last().prompt,
                 QStringLiteral("Valeur du retard à l'amorçage\r\ndes thyristors \r\n x   (0 à 180°):"));
    if (result.isEmpty())
        QVERIFY(asker.results.isEmpty());
    else
        QCOMPARE(asker.results,
                 QStringList{QStringLiteral("Valeur moyenne de la tension Uc :\r\n\r\n") + result + "  V"});
    // The delay typed into the calculator must not become the window's own setting.
    QCOMPARE(tri.state().Reglage, reglage);
    QVERIFY(tri.surface().operations() == drawing);
}

// Which controls the print hides and then restores depends on the study. FrameBond, hidden for an
// uncontrolled study, must stay hidden after printing.
void TriTest::printingRestoresTheStepFrameOnlyIfItWasShown()
{
    StudyFixture fixture;
    QStringList hiddenWhilePrinting;
    // The hook is installed before the study opens and notes each of the five controls that is
    // hidden when the window is printed.
    StudyWindow::setPrintHook([&](QWidget *window) {
        for (const char *name : {"Imprimer", "FrameBond", "BPMoins", "BPPlus", "Calcul"})
            if (!window->findChild<QWidget *>(name)->isVisibleTo(window))
                hiddenWhilePrinting << name;
    });
    // After printing an uncontrolled study, FrameBond stays hidden while Imprimer and Calcul come
    // back.
    StudyFace &tri = fixture.open<StudyFace>("TriDoubleNonCommande");
    QVERIFY(StudyFixture::click(tri, "Imprimer"));
    QVERIFY(!shown(tri, "FrameBond"));
    QVERIFY(tri.imprimer()->isVisibleTo(&tri));
    QVERIFY(tri.control<QPushButton>("Calcul")->isVisibleTo(&tri));

    hiddenWhilePrinting.clear();
    // Reopens the same window as the thyristor bridge, so the existing tri reference is printed
    // again.
    fixture.open<StudyFace>("TriToutThyristors");
    QVERIFY(StudyFixture::click(tri, "Imprimer"));
    // For a controlled study all five controls are hidden while printing, and in this order.
    QCOMPARE(hiddenWhilePrinting, (QStringList{"Imprimer", "FrameBond", "BPMoins", "BPPlus", "Calcul"}));
    QVERIFY(shown(tri, "FrameBond"));
    QVERIFY(shown(tri, "FrameRetard"));
    QVERIFY(tri.findChild<QWidget *>("BPPlus")->isVisibleTo(&tri));
    // Clears the hook, since it captures a local list by reference.
    StudyWindow::setPrintHook(nullptr);
}

QTEST_MAIN(TriTest)
#include "tri_test.moc"

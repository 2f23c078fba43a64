// The phase-angle controller window driven through its menu entries and its
// real buttons.
#include "scriptedasker.h"
#include "studyfixture.h"
#include "windowreading.h"

#include "controllers/graddrawing.h"
#include "controllers/gradstudy.h"
#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "ui/controls.h"
#include "ui/picture.h"
#include "ui/studyface.h"

#include <QGroupBox>
#include <QLabel>
#include <QtTest>

namespace {
// Captions the two studies give the window. expectedDrawing tells the studies apart by comparing
// the caption with ThreePhase, so a change to either caption changes which routines it replays.
const QString SinglePhase = QStringLiteral("Gradateur Monophasé (Commande par angle de phase)");
const QString ThreePhase = QStringLiteral("Gradateur Triphasé (Commande par angle de phase)");

// Joins with CRLF, the line break used in the display boxes' texts, so each commentary below can
// be written as one entry per line.
QString lines(const QStringList &list) { return list.join("\r\n"); }

// Commentaries the three-phase study shows, one per range of the delay.
// threePhaseCommentaryAndFormula_data pairs AtZero with 0, Below60 with 1 to 59, From60To90 with
// 60 to 90, From90To150 with 91 to 149 and From150 with 150 to 180.
const QString AtZero = lines({"Pour x = 0°", "", "Ud = 0", "", "Uc = V1"});
const QString Below60 = lines({"Pour 0° < x < 60°", "", "Ud = 3 V1 / 2", "ou  Ud = 0", "", "Uc = V1",
                               "ou  Uc = U12 / 2", "ou  Uc = -U31 / 2", "ou  Uc = 0"});
const QString From60To90 = lines({"Pour 60° < x < 90°", "", "Ud = 3 V1 / 2", "ou  Ud = 0", "", "Uc = U12 / 2",
                                  "ou  Uc = -U31 / 2", "ou  Uc = 0"});
const QString From90To150 = lines({"Pour 90° < x < 150°", "", "Ud = 3 V1 / 2", "ou Ud = V1", "ou  Ud = 0", "",
                                   "ou  Uc = U12 / 2", "ou  Uc = -U31 / 2", "ou  Uc = 0"});
const QString From150 = lines({"Pour 150° < x < 180°", "", "Ud = V1", "", "Uc = 0", "",
                               "Les thyristors ne sont plus amorçables"});

// Lists the pictures visible within the window, in the order GradStudy::pictureNames gives them,
// so expected lists must follow that order. isVisibleTo(&grad) judges each picture against the
// window itself, so the answer does not depend on whether the window is on screen.
QStringList visiblePictures(StudyFace &grad)
{
    QStringList out;
    for (const std::string &name : GradStudy::pictureNames())
        if (grad.control<Picture>(name.c_str())->isVisibleTo(&grad))
            out << QString::fromStdString(name);
    return out;
}

// What Commentaire draws for the window's study and setting.
std::vector<DrawOp> expectedDrawing(StudyFace &grad)
{
    // Replays the routines the window should have run on an empty RecordingCanvas, with a
    // SharedState initialised from the window's own. Comparing the result with
    // grad.surface().operations() therefore checks both which routines ran and with which
    // settings.
    RecordingCanvas canvas;
    SharedState state = grad.state();
    // Three-phase replays Sinus before GradTri. Operations are compared as an ordered sequence, so
    // swapping the two calls would make every comparison fail.
    if (grad.caption() == ThreePhase) {
        GradDrawing::Sinus(canvas, state);
        GradDrawing::GradTri(canvas, state);
    } else {
        GradDrawing::GradMonophase(canvas, state);
    }
    return canvas.operations();
}


// Presses + or - with the given steps, one press per step.
bool walk(StudyFace &grad, const QList<int> &steps)
{
    // Each press moves Reglage by the current Bond, so Bond is first set to the step's size. For
    // example, {-30, -1} from 90 gives 60 and then 59. The first press that click reports as
    // failed ends the walk with false and leaves the later steps undone.
    for (int step : steps) {
        grad.state().Bond = std::abs(step);
        if (!StudyFixture::click(grad, step > 0 ? "BPPlus" : "BPMoins"))
            return false;
    }
    return true;
}

} // namespace

class GradTest : public QObject {
    Q_OBJECT
private slots:
    // Points the CUPS client at a socket path under /nonexistent, so printing during the tests
    // reaches no print server on the machine.
    void initTestCase() { qputenv("CUPS_SERVER", "/nonexistent/kestrava-test.sock"); }

    void controlsAtTheirPlaces();
    void setUps_data();
    void setUps();
    void delayButtonsClampAndRedraw_data();
    void delayButtonsClampAndRedraw();
    void stepButtonsOnlyChangeTheStep();
    void threePhaseCommentaryAndFormula_data();
    void threePhaseCommentaryAndFormula();
    void singlePhaseKeepsItsFormulaAndNoCommentary();
    void switchingStudiesResetsTheWindow();
    void calculator_data();
    void calculator();
    void printingHidesTheButtonsAndRestoresThem();
};

// Opens the three-phase study and checks the window size and each named control's rectangle as
// geometryOf reports it. ImageGradTri and ImageGradMono share one rectangle, and setUps shows that
// only one of them is visible per study.
void GradTest::controlsAtTheirPlaces()
{
    StudyFixture fixture;
    StudyFace &grad = fixture.open<StudyFace>("Triphase");
    QCOMPARE(grad.size(), QSize(629, 381));
    struct Expected {
        const char *name;
        QRect geometry;
    };
    const Expected controls[] = {
        {"Frame1", {0, 8, 169, 289}},      {"ImageGradTri", {8, 16, 150, 250}},
        {"ImageGradMono", {8, 16, 150, 250}}, {"Frame4", {8, 240, 153, 41}},
        {"TextConduction", {16, 8, 129, 27}}, {"FrameBond", {176, 8, 113, 57}},
        {"BPMoinsBond", {8, 24, 25, 25}},  {"BPPlusBond", {80, 24, 25, 25}},
        {"Frame6", {32, 24, 49, 25}},      {"TextBond", {0, 0, 49, 33}},
        {"FrameRetard", {176, 72, 113, 57}}, {"Frame3", {32, 24, 49, 25}},
        {"TextAngle", {0, 0, 49, 33}},     {"Frame5", {176, 136, 113, 153}},
        {"TextCommentaire", {0, 0, 113, 153}}, {"Imprimer", {232, 304, 41, 33}},
        {"Calcul", {216, 344, 73, 33}},    {"Frame7", {0, 312, 209, 65}},
        {"ImageEquGradMono", {24, 24, 150, 30}}, {"ImageEquGradTri(0)", {24, 24, 165, 30}},
        {"ImageEquGradTri(1)", {8, 24, 190, 30}}, {"ImageEquGradTri(2)", {2, 24, 205, 30}},
        {"Texte0", {72, 32, 41, 17}},      {"Label1", {296, 8, 329, 369}},
    };
    // QVERIFY2 carries the control's name, so a failure says which rectangle moved.
    for (const Expected &expected : controls)
        QVERIFY2(geometryOf(grad, expected.name) == expected.geometry, expected.name);

    QCOMPARE(grad.findChild<QGroupBox *>("Frame1")->title(), QStringLiteral("Schéma du montage"));
    QCOMPARE(grad.control<QGroupBox>("FrameBond")->title(), QStringLiteral("Bonds de : "));
    QCOMPARE(grad.control<QGroupBox>("FrameBond")->toolTip(),
             QStringLiteral("Valeur des bonds de réglage du retard à l'amorçage des interrupteurs commandés"));
    QCOMPARE(grad.control<QGroupBox>("FrameRetard")->title(), QStringLiteral("Retard à l'amorçage"));
    QCOMPARE(grad.control<QGroupBox>("FrameRetard")->toolTip(),
             QStringLiteral("Réglage du retard à l'amorçage des interrupteurs commandés"));
    QCOMPARE(grad.findChild<QGroupBox *>("Frame7")->title(), QStringLiteral("Valeur efficace de la tension"));
    QCOMPARE(grad.control<QPushButton>("Calcul")->text(), QStringLiteral("Calcul"));
    QCOMPARE(grad.control<QPushButton>("Calcul")->toolTip(),
             QStringLiteral("Calcul de la valeur efficace de la tension Uc"));
    QCOMPARE(grad.imprimer()->toolTip(), QStringLiteral("Imprimer"));
    QCOMPARE(grad.findChild<QLabel *>("Label1")->toolTip(), QStringLiteral("Oscillogrammes"));
    QCOMPARE(grad.control<Picture>("ImageGradTri")->toolTip(), QStringLiteral("Schéma du montage"));
    QCOMPARE(grad.control<DisplayBox>("TextConduction")->text(),
             QStringLiteral("La charge  R \r\nest puremenent résistive\r\n"));
    QCOMPARE(grad.control<DisplayBox>("Texte0")->text(), QStringLiteral("Uc = 0"));
    // All four + and - buttons, for the delay and for the step, must use a bold 24-pixel font.
    for (const char *button : {"BPMoins", "BPPlus", "BPMoinsBond", "BPPlusBond"}) {
        QCOMPARE(grad.findChild<QPushButton *>(button)->font().bold(), true);
        QCOMPARE(grad.findChild<QPushButton *>(button)->font().pixelSize(), 24);
    }
    // controlsCovering must find nothing lying over Imprimer or Calcul, so a real mouse click
    // lands on them rather than on a sibling.
    QCOMPARE(controlsCovering(grad, grad.imprimer()), QStringList());
    QCOMPARE(controlsCovering(grad, grad.control<QPushButton>("Calcul")), QStringList());
}

// At the opening delay of 90, the single-phase study shows its schematic and its formula with an
// empty commentary. The three-phase study shows From60To90 and the second of its three formula
// pictures.
void GradTest::setUps_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QString>("comment");
    QTest::newRow("single-phase") << "Monophase" << SinglePhase << QStringList{"ImageGradMono", "ImageEquGradMono"}
                                  << QString();
    QTest::newRow("three-phase") << "Triphase" << ThreePhase << QStringList{"ImageGradTri", "ImageEquGradTri(1)"}
                                 << From60To90;
}

void GradTest::setUps()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QStringList, pictures);
    QFETCH(QString, comment);

    StudyFixture fixture;
    // Before any study is opened, the window has the default caption and a commentary of one space
    // and a line break. Bond is then set to 3, so the checks below show that opening a study puts
    // it back to 10.
    auto &fresh = *qobject_cast<StudyFace *>(fixture.app().window("Grad"));
    QCOMPARE(fresh.caption(), QStringLiteral("Kestrava"));
    QCOMPARE(fresh.control<DisplayBox>("TextCommentaire")->text(), QStringLiteral(" \r\n"));
    fresh.state().Bond = 3; // left by an earlier study

    // Opening resets the setting to Reglage 90, AnglePixel 39 (floor(90 × 78 / 180)) and Bond 10,
    // puts the focus on Imprimer and draws.
    StudyFace &grad = fixture.open<StudyFace>(item);
    QVERIFY(grad.isVisible());
    QCOMPARE(grad.caption(), caption);
    QCOMPARE(visiblePictures(grad), pictures);
    QVERIFY(!grad.control<DisplayBox>("Texte0")->isVisibleTo(&grad));
    QCOMPARE(grad.control<DisplayBox>("TextAngle")->text(), QStringLiteral("x = 90°"));
    QCOMPARE(grad.control<DisplayBox>("TextBond")->text(), QStringLiteral("10°"));
    QCOMPARE(grad.control<DisplayBox>("TextCommentaire")->text(), comment);
    QCOMPARE(grad.state().Reglage, 90.0);
    QCOMPARE(grad.state().AnglePixel, 39.0);
    QCOMPARE(grad.state().Bond, 10);
    QVERIFY(grad.control<QGroupBox>("FrameBond")->isVisibleTo(&grad));
    QVERIFY(grad.control<QGroupBox>("FrameRetard")->isVisibleTo(&grad));
    QCOMPARE(grad.focusWidget(), grad.imprimer());
    QVERIFY(grad.surface().operations() == expectedDrawing(grad));
    // Guards against both sides being empty, which would let the equality above pass with nothing
    // drawn.
    QVERIFY(!grad.surface().operations().empty());
}

// Each row starts from a delay and step set directly. The delay is held within 0 to 180, so 170 +
// 30 gives 180, 10 - 30 gives 0, and a press at a bound leaves the delay there.
void GradTest::delayButtonsClampAndRedraw_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("expected");
    QTest::newRow("up") << "Triphase" << 90.0 << 10 << "BPPlus" << 100.0;
    QTest::newRow("down") << "Monophase" << 90.0 << 10 << "BPMoins" << 80.0;
    QTest::newRow("170 + 30 stops at 180") << "Triphase" << 170.0 << 30 << "BPPlus" << 180.0;
    QTest::newRow("180 stays") << "Monophase" << 180.0 << 1 << "BPPlus" << 180.0;
    QTest::newRow("10 - 30 stops at 0") << "Triphase" << 10.0 << 30 << "BPMoins" << 0.0;
    QTest::newRow("0 stays") << "Monophase" << 0.0 << 5 << "BPMoins" << 0.0;
    QTest::newRow("odd step") << "Triphase" << 90.0 << 7 << "BPPlus" << 97.0;
}

void GradTest::delayButtonsClampAndRedraw()
{
    QFETCH(QString, item);
    QFETCH(double, start);
    QFETCH(int, step);
    QFETCH(QString, button);
    QFETCH(double, expected);
    StudyFixture fixture;
    StudyFace &grad = fixture.open<StudyFace>(item);
    // The setting is written straight into the state and the focus is moved to Calcul. The checks
    // below then show what one press does: clamping, AnglePixel, the text, the focus back on
    // Imprimer and a new drawing.
    grad.state().Reglage = start;
    grad.state().Bond = step;
    grad.control<QPushButton>("Calcul")->setFocus();
    QVERIFY(StudyFixture::click(grad, button));
    QCOMPARE(grad.state().Reglage, expected);
    // AnglePixel follows the clamped delay as floor(delay × 78 / 180). For example, the odd step
    // to 97 gives floor(42.03) = 42, and 180 gives 78.
    QCOMPARE(grad.state().AnglePixel, std::floor(expected * 78 / 180));
    // arg on a whole double prints no decimals, so 97.0 reads as "x = 97°".
    QCOMPARE(grad.control<DisplayBox>("TextAngle")->text(), QStringLiteral("x = %1°").arg(expected));
    QCOMPARE(grad.focusWidget(), grad.imprimer());
    // The drawing was cleared and drawn again at the new delay.
    QVERIFY(grad.surface().operations() == expectedDrawing(grad));
}

// The step buttons change only Bond, which stays within 1 to 30. Twenty-five presses from 10 stop
// at 30, and one press and then forty more from there stop at 1. The delay, the commentary and the
// surface must not change.
void GradTest::stepButtonsOnlyChangeTheStep()
{
    StudyFixture fixture;
    StudyFace &grad = fixture.open<StudyFace>("Triphase");
    const auto drawing = grad.surface().operations();
    const auto revision = grad.surface().revision();
    const QString comment = grad.control<DisplayBox>("TextCommentaire")->text();

    QVERIFY(StudyFixture::click(grad, "BPPlusBond", 25));
    QCOMPARE(grad.state().Bond, 30);
    QCOMPARE(grad.control<DisplayBox>("TextBond")->text(), QStringLiteral("30°"));
    grad.control<QPushButton>("Calcul")->setFocus();
    // press goes through the study without a mouse click, and it must still hand the focus back to
    // Imprimer.
    QVERIFY(grad.study().press("BPMoinsBond"));
    QCOMPARE(grad.focusWidget(), grad.imprimer());
    QVERIFY(StudyFixture::click(grad, "BPMoinsBond", 40));
    QCOMPARE(grad.state().Bond, 1);
    QCOMPARE(grad.control<DisplayBox>("TextBond")->text(), QStringLiteral("1°"));
    QCOMPARE(grad.state().Reglage, 90.0);
    QCOMPARE(grad.control<DisplayBox>("TextAngle")->text(), QStringLiteral("x = 90°"));
    QCOMPARE(grad.control<DisplayBox>("TextCommentaire")->text(), comment);
    // An unchanged revision shows that the surface was not redrawn at all, not even with the same
    // content.
    QCOMPARE(grad.surface().revision(), revision);
    QVERIFY(grad.surface().operations() == drawing);
}

// Rows reach their delay by presses from 90, so boundaries are tested from both sides. 60 is
// reached going down and again from 59 going up with the same result, so the commentary depends
// only on the delay reached. The last row comes down from 180 to 149 to check that Texte0 is
// hidden again.
void GradTest::threePhaseCommentaryAndFormula_data()
{
    QTest::addColumn<QList<int>>("walk"); // signed steps from 90, one press each
    QTest::addColumn<double>("delay");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("formula"); // the ImageEquGradTri shown, -1 none
    QTest::addColumn<bool>("texte0");
    // Reaches 1 the way the next row does, then one more press down to 0.
    QTest::newRow("0, from the second row") << QList<int>{-30, -30, -29, -1} << 0.0 << AtZero << 0 << false;
    QTest::newRow("1") << QList<int>{-30, -30, -29} << 1.0 << Below60 << 0 << false;
    QTest::newRow("59") << QList<int>{-30, -1} << 59.0 << Below60 << 0 << false;
    QTest::newRow("60") << QList<int>{-30} << 60.0 << From60To90 << 1 << false;
    QTest::newRow("60 from below") << QList<int>{-30, -1, 1} << 60.0 << From60To90 << 1 << false;
    QTest::newRow("90") << QList<int>{10, -10} << 90.0 << From60To90 << 1 << false;
    QTest::newRow("91") << QList<int>{1} << 91.0 << From90To150 << 2 << false;
    QTest::newRow("149") << QList<int>{30, 29} << 149.0 << From90To150 << 2 << false;
    QTest::newRow("150") << QList<int>{30, 30} << 150.0 << From150 << -1 << true;
    QTest::newRow("179") << QList<int>{30, 30, 29} << 179.0 << From150 << -1 << true;
    QTest::newRow("180 keeps the row of 170") << QList<int>{30, 30, 20, 10} << 180.0 << From150 << -1 << true;
    QTest::newRow("back from 180 to 149") << QList<int>{30, 30, 30, -30, -1} << 149.0 << From90To150 << 2 << false;
}

// For each row, the delay, the commentary, the schematic with at most one formula picture, Texte0
// and the drawing must all match.
void GradTest::threePhaseCommentaryAndFormula()
{
    QFETCH(QList<int>, walk);
    QFETCH(double, delay);
    QFETCH(QString, comment);
    QFETCH(int, formula);
    QFETCH(bool, texte0);
    StudyFixture fixture;
    StudyFace &grad = fixture.open<StudyFace>("Triphase");
    QVERIFY(::walk(grad, walk));
    QCOMPARE(grad.state().Reglage, delay);
    QCOMPARE(grad.control<DisplayBox>("TextCommentaire")->text(), comment);
    // The schematic is always listed. The rows with -1 are exactly the rows where Texte0 is
    // expected to show.
    QStringList expected{"ImageGradTri"};
    if (formula >= 0)
        expected << QStringLiteral("ImageEquGradTri(%1)").arg(formula);
    QCOMPARE(visiblePictures(grad), expected);
    QCOMPARE(grad.control<DisplayBox>("Texte0")->isVisibleTo(&grad), texte0);
    QVERIFY(grad.surface().operations() == expectedDrawing(grad));
}

// Takes the single-phase study from 90 up to 180 in three presses and down to 0 in six. After
// every press it checks that the commentary stays empty, the formula picture stays shown and
// Texte0 stays hidden, whatever the delay.
void GradTest::singlePhaseKeepsItsFormulaAndNoCommentary()
{
    StudyFixture fixture;
    StudyFace &grad = fixture.open<StudyFace>("Monophase");
    for (const QList<int> &steps : {QList<int>{30, 30, 30}, QList<int>{-30, -30, -30, -30, -30, -30}}) {
        for (int step : steps) {
            QVERIFY(walk(grad, {step}));
            QCOMPARE(grad.control<DisplayBox>("TextCommentaire")->text(), QString());
            QCOMPARE(visiblePictures(grad), (QStringList{"ImageGradMono", "ImageEquGradMono"}));
            QVERIFY(!grad.control<DisplayBox>("Texte0")->isVisibleTo(&grad));
            QVERIFY(grad.surface().operations() == expectedDrawing(grad));
        }
    }
    QCOMPARE(grad.state().Reglage, 0.0);
}

// Leaves the three-phase study at 155 with Bond 14 and Texte0 shown. It then checks that opening
// the single-phase study drops all of this, and that returning to three-phase starts again from
// 90.
void GradTest::switchingStudiesResetsTheWindow()
{
    StudyFixture fixture;
    StudyFace &grad = fixture.open<StudyFace>("Triphase");
    QVERIFY(walk(grad, {30, 30, 5}));
    QVERIFY(StudyFixture::click(grad, "BPPlusBond", 4));
    QVERIFY(grad.control<DisplayBox>("Texte0")->isVisibleTo(&grad));

    // The same window serves both studies, so grad is read again after each open.
    fixture.open<StudyFace>("Monophase");
    QCOMPARE(grad.caption(), SinglePhase);
    QCOMPARE(visiblePictures(grad), (QStringList{"ImageGradMono", "ImageEquGradMono"}));
    QVERIFY(!grad.control<DisplayBox>("Texte0")->isVisibleTo(&grad));
    QCOMPARE(grad.control<DisplayBox>("TextCommentaire")->text(), QString());
    QCOMPARE(grad.state().Reglage, 90.0);
    QCOMPARE(grad.state().Bond, 10);
    QCOMPARE(grad.control<DisplayBox>("TextBond")->text(), QStringLiteral("10°"));
    QVERIFY(grad.surface().operations() == expectedDrawing(grad));

    fixture.open<StudyFace>("Triphase");
    QCOMPARE(visiblePictures(grad), (QStringList{"ImageGradTri", "ImageEquGradTri(1)"}));
    QCOMPARE(grad.control<DisplayBox>("TextCommentaire")->text(), From60To90);
    QVERIFY(grad.surface().operations() == expectedDrawing(grad));
}

// Answers are used in order. A voltage outside 50 to 1000 or a delay outside 0 to 180 is asked
// again, and an empty answer cancels. The result is shown in whole volts.
void GradTest::calculator_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("result"); // empty: cancelled, nothing shown
    QTest::newRow("three-phase 0") << "Triphase" << QStringList{"230", "0"} << 2 << "230";
    QTest::newRow("three-phase 30") << "Triphase" << QStringList{"230", "30"} << 2 << "224";
    // At 60 the 60-90 formula; both give 193.357 there.
    QTest::newRow("three-phase 59.9") << "Triphase" << QStringList{"230", "59.9"} << 2 << "193";
    QTest::newRow("three-phase 60") << "Triphase" << QStringList{"230", "60"} << 2 << "193";
    QTest::newRow("three-phase 60, 1000 V") << "Triphase" << QStringList{"1000", "60"} << 2 << "840";
    QTest::newRow("three-phase 90") << "Triphase" << QStringList{"230", "90"} << 2 << "124";
    QTest::newRow("three-phase 120") << "Triphase" << QStringList{"230", "120"} << 2 << "47";
    QTest::newRow("three-phase 149, 1000 V") << "Triphase" << QStringList{"1000", "149"} << 2 << "1";
    QTest::newRow("three-phase 150") << "Triphase" << QStringList{"230", "150"} << 2 << "0";
    QTest::newRow("three-phase 180") << "Triphase" << QStringList{"230", "180"} << 2 << "0";
    QTest::newRow("single-phase 90") << "Monophase" << QStringList{"230", "90"} << 2 << "162";
    QTest::newRow("single-phase 0") << "Monophase" << QStringList{"230", "0"} << 2 << "230";
    QTest::newRow("single-phase 45") << "Monophase" << QStringList{"230", "45"} << 2 << "219";
    QTest::newRow("single-phase 180") << "Monophase" << QStringList{"230", "180"} << 2 << "0";
    // 49 and 1001 are both refused, so four questions are asked before the result.
    QTest::newRow("voltage asked again") << "Triphase" << QStringList{"49", "1001", "230", "90"} << 4 << "124";
    QTest::newRow("delay asked again") << "Monophase" << QStringList{"230", "-1", "181", "90"} << 4 << "162";
    QTest::newRow("voltage cancelled") << "Triphase" << QStringList{""} << 1 << "";
    QTest::newRow("delay cancelled") << "Monophase" << QStringList{"230", ""} << 2 << "";
    // 200 is refused as a delay, and the empty third answer then cancels.
    QTest::newRow("cancelled after a refusal") << "Triphase" << QStringList{"230", "200", ""} << 3 << "";
}

// One press of + with Bond 10 leaves the window at 100, which differs from every typed delay. The
// end checks show that the calculator reads only typed values and leaves the window as it was.
void GradTest::calculator()
{
    QFETCH(QString, item);
    QFETCH(QStringList, answers);
    QFETCH(int, questions);
    QFETCH(QString, result);
    StudyFixture fixture;
    StudyFace &grad = fixture.open<StudyFace>(item);
    QVERIFY(walk(grad, {10}));
    const auto drawing = grad.surface().operations();
    const QStringList pictures = visiblePictures(grad);
    grad.control<QPushButton>("Calcul")->setFocus();

    ScriptedAsker asker(answers);
    QVERIFY(grad.study().press("Calcul"));
    QCOMPARE(asker.questions.size(), questions);
    const QString caption = QStringLiteral("Calcul de la valeur efficace de la tension Uc");
    const QString voltagePrompt = QStringLiteral("Valeur efficace de la tension du réseau\r\nV   (50 à 1000v):");
    const QString delayPrompt = QStringLiteral("Valeur du retard à l'amorçage\r\ndes thyristors \r\nx   (0 à 180°):");
    bool voltageAccepted = false;
    // Rebuilds the expected order of prompts: the voltage prompt until an answer between 50 and
    // 1000 has been given, then the delay prompt, with 230 and 90 as defaults. An empty answer
    // reads as 0 here, so it never counts as an accepted voltage.
    for (int k = 0; k < asker.questions.size(); ++k) {
        const ScriptedAsker::Asked &asked = asker.questions[k];
        QCOMPARE(asked.caption, caption);
        QCOMPARE(asked.prompt, voltageAccepted ? delayPrompt : voltagePrompt);
        QCOMPARE(asked.defaultText, voltageAccepted ? QStringLiteral("90") : QStringLiteral("230"));
        const double answer = answers.value(k).toDouble();
        if (!voltageAccepted && answer >= 50 && answer <= 1000)
            voltageAccepted = true;
    }
    // A cancel shows no result and leaves the focus on Calcul. A completed run shows exactly one
    // result under the calculator's caption and hands the focus to Imprimer.
    if (result.isEmpty()) {
        QVERIFY(asker.results.isEmpty());
        QCOMPARE(grad.focusWidget(), grad.control<QPushButton>("Calcul")); // focus left where it was
    } else {
        QCOMPARE(asker.results,
                 QStringList{QStringLiteral("Valeur efficace de la tension Uc :\r\n\r\n") + result + "  V"});
        QCOMPARE(asker.resultCaptions, QStringList{caption});
        QCOMPARE(grad.focusWidget(), grad.imprimer());
    }
    // Neither the setting, nor the pictures, nor the drawing change.
    QCOMPARE(grad.state().Reglage, 100.0);
    QCOMPARE(visiblePictures(grad), pictures);
    QVERIFY(grad.surface().operations() == drawing);
}

void GradTest::printingHidesTheButtonsAndRestoresThem()
{
    StudyFixture fixture;
    StudyFace &grad = fixture.open<StudyFace>("Triphase");
    QStringList visibleWhilePrinting;
    int prints = 0;
    // The hook is called with the window when it prints and records the named controls on screen
    // at that moment, so the checks see the window as it goes to paper.
    StudyWindow::setPrintHook([&](QWidget *window) {
        ++prints;
        QCOMPARE(window, &grad);
        visibleWhilePrinting << namedControlsOnScreen(grad);
    });
    QVERIFY(StudyFixture::click(grad, "Imprimer"));
    QCOMPARE(prints, 1);
    for (const char *name : {"Imprimer", "FrameBond", "BPMoins", "BPPlus", "Calcul", "BPMoinsBond", "TextBond"})
        QVERIFY2(!visibleWhilePrinting.contains(name), name);
    // The setting display, commentary, schematic and formula stay on paper.
    for (const char *name : {"FrameRetard", "TextAngle", "TextCommentaire", "ImageGradTri", "ImageEquGradTri(1)",
                             "Frame7", "Label1", "TextConduction"})
        QVERIFY2(visibleWhilePrinting.contains(name), name);

    // After printing, the buttons hidden for the print are visible again.
    for (const char *name : {"Imprimer", "FrameBond", "BPMoins", "BPPlus", "Calcul"})
        QVERIFY2(grad.findChild<QWidget *>(name)->isVisibleTo(&grad), name);

    // The routine gives the focus back to Imprimer.
    grad.control<QPushButton>("Calcul")->setFocus();
    QVERIFY(grad.study().press("Imprimer"));
    QCOMPARE(prints, 2);
    QCOMPARE(grad.focusWidget(), grad.imprimer());
    // The hook captures this function's locals by reference, so it is cleared before they go out
    // of scope.
    StudyWindow::setPrintHook(nullptr);
}

QTEST_MAIN(GradTest)
#include "grad_test.moc"

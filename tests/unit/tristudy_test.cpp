// The window Tri's behaviour in the engine, on a recording face: the five
// set-ups with their own drawing and focus, the delay and step buttons
// through their range, the commentary and schematic of the two thyristor
// studies, the calculator and printing. No widget is involved.
#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "engine/catalogue.h"
#include "engine/recordingface.h"
#include "openedstudy.h"
#include "rectifiers/tridrawing.h"
#include "rectifiers/tristudy.h"

#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

using Operation = RectifierStudy::Operation;

// A study opened from its menu entry, with its recording face.
using Opened = OpenedStudy<TriStudy>;

// Names the three graph routines a set-up can draw with. Both the bridge diodes and the mixed
// bridge rows expect Mixed.
enum class Routine { Simple, AllThyristors, Mixed };

// What the window should have drawn for this state: the supply curves, then
// the routine of the study.
std::vector<DrawOp> drawingOf(Routine routine, SharedState state)
{
    // Builds the expected drawing on a fresh canvas: the supply curves first, then one routine.
    // Comparing it with the face's recording checks that the window drew exactly these operations,
    // in this order.
    RecordingCanvas canvas;
    TriDrawing::Sinus(canvas, state);
    if (routine == Routine::Simple)
        TriDrawing::GrapheTriphaseSimple(canvas, state);
    else if (routine == Routine::AllThyristors)
        TriDrawing::GrapheTriphaseTout(canvas, state);
    else
        TriDrawing::GrapheTriphaseMixte(canvas, state);
    return canvas.operations();
}

// The commentary of the two thyristor studies at x, as their rows read.
std::string commentaryAt(double x)
{
    // The guards are tested before the exact 90 and the inverter/rectifier split, so the order
    // matters. For example, 170 gives BeyondGuard150, 150 gives Inverter, 30 gives Rectifier and
    // 29 gives BelowGuard30.
    if (x > 150)
        return RectifierStudy::commentary(Operation::BeyondGuard150);
    if (x < 30)
        return RectifierStudy::commentary(Operation::BelowGuard30);
    if (x == 90)
        return RectifierStudy::commentary(Operation::Limit);
    return RectifierStudy::commentary(x > 90 ? Operation::Inverter : Operation::Rectifier);
}

// Follows the formula of every controlled set-up, as the rows of setUps_data show.
const QString Legend = QStringLiteral("\r\nx : retard à l'amorçage des thyristors");

} // namespace

class TriStudyTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test function, so every test below sees EP.Pi already set to
    // ProgramPi.
    void initTestCase() { EP.Pi = ProgramPi; }

    void catalogueListsTheFiveEntries();
    // Qt's data-driven pairs: each *_data function adds rows, and its companion runs once per row,
    // fetching that row's columns with QFETCH.
    void setUps_data();
    void setUps();
    void delayButtonsClamp_data();
    void delayButtonsClamp();
    void delayWalksTheWholeRange_data();
    void delayWalksTheWholeRange();
    void mixedBridgeNeverComments();
    void stepButtonsWalkTheirRangeWithoutRedrawing();
    void calculatorQuestions();
    void calculator_data();
    void calculator();
    void printingHidesTheButtons_data();
    void printingHidesTheButtons();
};

// Checks the catalogue and a freshly built study, before any set-up has been opened on it.
void TriStudyTest::catalogueListsTheFiveEntries()
{
    QStringList items;
    for (const StudyOpening &opening : studyCatalogue().entries())
        if (opening.window == "Tri")
            items << QString::fromStdString(opening.menuItem);
    // Compared as an ordered list, so the five Tri entries must also keep this catalogue order.
    QCOMPARE(items, (QStringList{"TriSimpleNonCommande", "TriSimpleCommande", "TriDoubleNonCommande", "PontMixte",
                                 "TriToutThyristors"}));
    TriStudy study;
    QCOMPARE(int(study.schematics().size()), 15);
    // Each tooltip is compared exactly as it is stored, so its spelling is part of the
    // expectation.
    QCOMPARE(study.window().layout().control("ImagePD3Diode")->toolTip, std::string_view("Shéma du montage"));
    QCOMPARE(study.window().layout().control("ImageGradMono")->toolTip, std::string_view("Schéma du montage"));
    // Every one of the fifteen schematics starts hidden. Only opening a set-up shows one.
    for (const std::string &name : study.schematics())
        QVERIFY2(!study.window().visible(name), name.c_str());
}

// One row per menu entry. Only the two thyristor studies expect a commentary, because controlled
// set-ups open at x = 90, which commentaryAt maps to Limit. The mixed bridge stays silent even
// though it is controlled.
void TriStudyTest::setUps_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("schematic");
    QTest::addColumn<bool>("controlled");
    QTest::addColumn<int>("routine");
    QTest::addColumn<bool>("focusOnImprimer");
    QTest::addColumn<QString>("comment");
    // The Limit text that a study opened at x = 90 shows.
    const QString limite = QString::fromStdString(RectifierStudy::commentary(Operation::Limit));
    QTest::newRow("half-wave diodes") << "TriSimpleNonCommande" << "Redresseur Non Commandé Triphasé Simple Alternance"
                                      << "Uc(moy) = U(eff) / 1,48" << "ImageP3Diode" << false << int(Routine::Simple)
                                      << false << "";
    QTest::newRow("half-wave thyristors") << "TriSimpleCommande" << "Redresseur Commandé Triphasé Simple Alternance"
                                          << "Uc(moy) = (U(eff) / 1,48)  cos(x)" + Legend << "ImageP3Thyristor" << true
                                          << int(Routine::Simple) << false << limite;
    QTest::newRow("bridge diodes") << "TriDoubleNonCommande" << "Redresseur Non Commandé Triphasé Double Alternance"
                                   << "Uc(moy) = U(eff) / 0,74" << "ImagePD3Diode" << false << int(Routine::Mixed)
                                   << true << "";
    QTest::newRow("mixed bridge") << "PontMixte" << "Redresseur Commandé Triphasé Double Alternance (Pont Mixte)"
                                  << "Uc(moy) = (U(eff)/1,48) (1+cos(x))" + Legend << "ImagePD3Mixte" << true
                                  << int(Routine::Mixed) << true << "";
    QTest::newRow("thyristor bridge") << "TriToutThyristors"
                                      << "Redresseur Commandé Triphasé Double Alternance (Pont Tout Thyristors)"
                                      << "Uc(moy) = (U(eff) / 0,74)  cos(x)" + Legend << "ImagePD3Thyristor" << true
                                      << int(Routine::AllThyristors) << true << limite;
}

// Opens each set-up over a window that was first moved away from its defaults. This proves that
// opening resets what it should and leaves the rest alone.
void TriStudyTest::setUps()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, formula);
    QFETCH(QString, schematic);
    QFETCH(bool, controlled);
    QFETCH(int, routine);
    QFETCH(bool, focusOnImprimer);
    QFETCH(QString, comment);

    // The thyristor bridge at 120 with a step of 11 before, its commentary
    // and inverter schematic on screen.
    Opened opened("TriToutThyristors");
    TriStudy &tri = *opened.study;
    // From the default step of 10, one press makes it 11. The two BPPlus presses then take x from
    // 90 to 90 + 11 + 11 = 112, which is above 90, so the inverter schematic shows.
    QVERIFY(tri.press("BPPlusBond"));
    QVERIFY(tri.press("BPPlus"));
    QVERIFY(tri.press("BPPlus"));
    QCOMPARE(opened.visibleSchematics(), QStringList{"ImagePD3ThyristorO"});
    // Cleared so that log().back() below reflects only what the open call did.
    opened.face->clearLog();
    // The entry is opened on the same study object, replacing the set-up that is already on
    // screen.
    studyCatalogue().entry(item.toStdString())->open(tri);

    QCOMPARE(QString::fromStdString(tri.window().caption()), caption);
    QCOMPARE(QString::fromStdString(opened.text("TextValeur")), formula);
    QCOMPARE(opened.visibleSchematics(), QStringList{schematic});
    QCOMPARE(tri.window().visible("FrameBond"), controlled);
    QCOMPARE(tri.window().visible("FrameRetard"), controlled);
    QCOMPARE(QString::fromStdString(opened.text("TextCommentaire")), comment);
    // Controlled set-ups reset x to 90, AnglePixel to floor(90 * 78 / 180) = 39 and the step to
    // 10. Uncontrolled ones zero x and AnglePixel but keep step 11 and the old "x = 112°" text, as
    // the next checks show.
    QCOMPARE(tri.state().Reglage, controlled ? 90.0 : 0.0);
    QCOMPARE(tri.state().AnglePixel, controlled ? 39.0 : 0.0);
    QCOMPARE(tri.state().Bond, controlled ? 10 : 11);
    QCOMPARE(opened.text("TextAngle"), std::string(controlled ? "x = 90°" : "x = 112°"));
    QCOMPARE(opened.text("TextBond"), std::string(controlled ? "10°" : "11°"));
    // The drawing must match the state after opening, with that set-up's own routine.
    QVERIFY(opened.face->recording().operations() == drawingOf(Routine(routine), tri.state()));
    // Bridge set-ups end by focusing Imprimer. The half-wave ones end on a plain "show".
    QCOMPARE(opened.face->log().back(), std::string(focusOnImprimer ? "focus Imprimer" : "show"));
}

// The delay stays within 0 to 170. A press at a limit still redraws and refocuses, and a step that
// would cross a limit stops on it, for example 165 + 10 gives 170.
void TriStudyTest::delayButtonsClamp_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("expected");
    QTest::newRow("170 stays and redraws") << 170.0 << 10 << "BPPlus" << 170.0;
    QTest::newRow("165 + 10 gives 170") << 165.0 << 10 << "BPPlus" << 170.0;
    QTest::newRow("5 - 10 gives 0") << 5.0 << 10 << "BPMoins" << 0.0;
    QTest::newRow("0 stays") << 0.0 << 30 << "BPMoins" << 0.0;
    QTest::newRow("120") << 90.0 << 30 << "BPPlus" << 120.0;
}

void TriStudyTest::delayButtonsClamp()
{
    QFETCH(double, start);
    QFETCH(int, step);
    QFETCH(QString, button);
    QFETCH(double, expected);
    Opened opened("TriToutThyristors");
    TriStudy &tri = *opened.study;
    // The state is set directly, without pressing buttons, so the press under test starts from
    // exactly these values.
    tri.state().Reglage = start;
    tri.state().Bond = step;
    // Snapshot taken before the press. Once Reglage and AnglePixel are patched, it must equal the
    // state the window drew with, so the press changes no other field that drawing uses.
    SharedState before = tri.state();
    QVERIFY(tri.press(button.toStdString()));
    QCOMPARE(tri.state().Reglage, expected);
    // The pixel angle is derived as floor(x * 78 / 180). For example, 170 gives floor(73.67) = 73
    // and 120 gives 52.
    QCOMPARE(tri.state().AnglePixel, std::floor(expected * 78 / 180));
    QCOMPARE(QString::fromStdString(opened.text("TextAngle")), QStringLiteral("x = %1°").arg(expected));
    QCOMPARE(opened.face->log().back(), std::string("focus Imprimer"));
    before.Reglage = expected;
    before.AnglePixel = std::floor(expected * 78 / 180);
    QVERIFY(opened.face->recording().operations() == drawingOf(Routine::AllThyristors, before));
}

// The two thyristor studies, each with its normal and inverter schematic.
void TriStudyTest::delayWalksTheWholeRange_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("inverter");
    QTest::addColumn<int>("routine");
    QTest::newRow("bridge") << "TriToutThyristors" << "ImagePD3Thyristor" << "ImagePD3ThyristorO"
                            << int(Routine::AllThyristors);
    QTest::newRow("half-wave") << "TriSimpleCommande" << "ImageP3Thyristor" << "ImageP3ThyrO" << int(Routine::Simple);
}

void TriStudyTest::delayWalksTheWholeRange()
{
    QFETCH(QString, item);
    QFETCH(QString, plain);
    QFETCH(QString, inverter);
    QFETCH(int, routine);
    Opened opened(item.toLatin1().constData());
    TriStudy &tri = *opened.study;
    // Nine presses take the step from its default of 10 down to 1, its lower limit, so the walk
    // below visits every whole degree.
    for (int press = 0; press < 9; ++press)
        QVERIFY(tri.press("BPMoinsBond"));
    QCOMPARE(tri.state().Bond, 1);

    QString schematic = plain;
    double x = 90;
    // Presses once and checks x, the commentary, the schematic and the drawing. The schematic
    // changes only inside two bands: inverter in (90, 150] and normal in [30, 90]. Outside them,
    // the one already shown stays. Going above 150 keeps the inverter image, and going below 30
    // keeps the normal one.
    const auto step = [&](const char *button, double next) {
        SharedState before = tri.state();
        QVERIFY(tri.press(button));
        x = next;
        QCOMPARE(tri.state().Reglage, x);
        QCOMPARE(opened.text("TextCommentaire"), commentaryAt(x));
        if (x > 90 && x <= 150)
            schematic = inverter;
        if (x >= 30 && x <= 90)
            schematic = plain;
        QCOMPARE(opened.visibleSchematics(), QStringList{schematic});
        before.Reglage = x;
        before.AnglePixel = std::floor(x * 78 / 180);
        QVERIFY(opened.face->recording().operations() == drawingOf(Routine(routine), before));
    };
    // 80 presses go from 90 to 170, and the last 5 check that the upper clamp holds.
    for (int press = 0; press < 85; ++press)
        step("BPPlus", std::min(x + 1, 170.0));
    QCOMPARE(x, 170.0);
    // 170 presses reach 0, and the last 5 check the lower clamp.
    for (int press = 0; press < 175; ++press)
        step("BPMoins", std::max(x - 1, 0.0));
    QCOMPARE(x, 0.0);
}

// The mixed bridge shows no commentary and never changes its schematic. Nine presses at step 10
// reach 170 after eight presses and then clamp. Seven presses at step 30 go 140, 110, 80, 50, 20,
// 0, 0.
void TriStudyTest::mixedBridgeNeverComments()
{
    Opened opened("PontMixte");
    TriStudy &tri = *opened.study;
    for (int press = 0; press < 9; ++press) {
        QVERIFY(tri.press("BPPlus"));
        QCOMPARE(opened.text("TextCommentaire"), std::string());
    }
    // A larger step makes the walk down cross every band, including below 30, in a few presses.
    tri.state().Bond = 30;
    for (int press = 0; press < 7; ++press) {
        QVERIFY(tri.press("BPMoins"));
        QCOMPARE(opened.text("TextCommentaire"), std::string());
    }
    QCOMPARE(opened.visibleSchematics(), QStringList{"ImagePD3Mixte"});
}

// The step range is 1 to 30. Going up, 21 presses give 11 through 30 and then stay at 30. Going
// down, 30 presses give 29 through 1 and then stay at 1. Changing the step never redraws, and
// focus returns to Imprimer.
void TriStudyTest::stepButtonsWalkTheirRangeWithoutRedrawing()
{
    Opened opened("PontMixte");
    TriStudy &tri = *opened.study;
    const std::vector<DrawOp> drawing = opened.face->recording().operations();
    for (int bond = 11; bond <= 31; ++bond) {
        QVERIFY(tri.press("BPPlusBond"));
        QCOMPARE(tri.state().Bond, std::min(bond, 30));
        QCOMPARE(QString::fromStdString(opened.text("TextBond")), QStringLiteral("%1°").arg(std::min(bond, 30)));
    }
    for (int bond = 29; bond >= 0; --bond) {
        QVERIFY(tri.press("BPMoinsBond"));
        QCOMPARE(tri.state().Bond, std::max(bond, 1));
        QCOMPARE(QString::fromStdString(opened.text("TextBond")), QStringLiteral("%1°").arg(std::max(bond, 1)));
    }
    QVERIFY(opened.face->recording().operations() == drawing);
    QCOMPARE(opened.face->focus(), std::string("Imprimer"));
}

// Drives the calculator directly on a bare study, with no recording face, answering each question
// by hand.
void TriStudyTest::calculatorQuestions()
{
    TriStudy tri;
    tri.openBridgeMixed();
    QVERIFY(tri.press("Calcul"));
    const Calculator &calculator = tri.calculator();
    QCOMPARE(calculator.caption(), std::string("Calcul de la valeur moyenne de la tension Uc"));
    QCOMPARE(calculator.question().prompt, std::string("Valeur efficace de la tension du réseau     U   (50 à 1000v):"));
    QCOMPARE(calculator.question().defaultText, std::string("400"));
    QCOMPARE(calculator.question().low, 50.0);
    QCOMPARE(calculator.question().high, 1000.0);
    // The first answer moves the calculator on to the delay question. The same calculator
    // reference then shows the second prompt.
    tri.calculator().answer("400");
    QCOMPARE(calculator.question().prompt,
             std::string("Valeur du retard à l'amorçage\r\ndes thyristors \r\n x   (0 à 180°):"));
    QCOMPARE(calculator.question().defaultText, std::string("90"));
    QCOMPARE(calculator.question().low, 0.0);
    QCOMPARE(calculator.question().high, 180.0);
    tri.calculator().answer("60");
    // 400 V at 60° on the mixed bridge gives (400 / 1.48) × (1 + cos 60°) = 270.27 × 1.5 = 405.4,
    // shown as 405.
    QCOMPARE(calculator.resultText(), std::string("Valeur moyenne de la tension Uc :\r\n\r\n405  V"));
}

// "questions" counts every question asked, including re-asks after an out-of-range answer. An
// empty answer cancels, so there is no result.
void TriStudyTest::calculator_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("result");
    // 400 / 1.48 = 270.27, shown as 270.
    QTest::newRow("half-wave diodes 400") << "TriSimpleNonCommande" << QStringList{"400"} << 1 << "270";
    QTest::newRow("bridge diodes 400") << "TriDoubleNonCommande" << QStringList{"400"} << 1 << "540";
    // 1000.5 is above the 1000 limit, so the voltage is asked again. Then 1000 / 0.74 = 1351.35
    // gives 1351.
    QTest::newRow("bridge diodes 1000.5 asked again") << "TriDoubleNonCommande" << QStringList{"1000.5", "1000"}
                                                      << 2 << "1351";
    // 540.54 × cos 120° = -270.27, shown as -270.
    QTest::newRow("thyristors 120") << "TriToutThyristors" << QStringList{"400", "120"} << 2 << "-270";
    QTest::newRow("thyristors 0") << "TriToutThyristors" << QStringList{"400", "0"} << 2 << "540";
    QTest::newRow("half-wave thyristors 60") << "TriSimpleCommande" << QStringList{"400", "60"} << 2 << "135";
    QTest::newRow("half-wave thyristors 120") << "TriSimpleCommande" << QStringList{"400", "120"} << 2 << "-135";
    QTest::newRow("mixed 60") << "PontMixte" << QStringList{"400", "60"} << 2 << "405";
    // 270.27 × (1 + cos 90.5°) = 267.91, shown as 267. The fractional part is dropped rather than
    // rounded up.
    QTest::newRow("mixed fractional x") << "PontMixte" << QStringList{"400", "90.5"} << 2 << "267";
    // 181 is above the 180 limit, so it is asked again. At 180, 1 + cos 180° is 0.
    QTest::newRow("x 181 asked again") << "PontMixte" << QStringList{"400", "181", "180"} << 3 << "0";
    QTest::newRow("voltage cancelled") << "TriToutThyristors" << QStringList{""} << 1 << "";
    QTest::newRow("delay cancelled after a valid voltage") << "TriToutThyristors" << QStringList{"400", ""} << 2
                                                           << "";
}

// Answers are scripted on the face before pressing Calcul. Whatever the outcome, the window's own
// delay and drawing must stay untouched, so the calculator's x is independent of the on-screen x.
void TriStudyTest::calculator()
{
    QFETCH(QString, item);
    QFETCH(QStringList, answers);
    QFETCH(int, questions);
    QFETCH(QString, result);
    Opened opened(item.toLatin1().constData());
    TriStudy &tri = *opened.study;
    const std::vector<DrawOp> drawing = opened.face->recording().operations();
    const double reglage = tri.state().Reglage;
    std::vector<std::string> script;
    for (const QString &answer : answers)
        script.push_back(answer.toStdString());
    opened.face->scriptAnswers(script);
    opened.face->clearLog();
    QVERIFY(tri.press("Calcul"));
    QCOMPARE(int(opened.face->questions().size()), questions);
    if (result.isEmpty()) {
        QVERIFY(opened.face->results().empty());
        // A cancelled calculation must not move focus to Imprimer.
        QVERIFY(std::find(opened.face->log().begin(), opened.face->log().end(), "focus Imprimer")
                == opened.face->log().end());
    } else {
        QCOMPARE(int(opened.face->results().size()), 1);
        QCOMPARE(QString::fromStdString(opened.face->results().front()),
                 "Valeur moyenne de la tension Uc :\r\n\r\n" + result + "  V");
        QCOMPARE(opened.face->log().back(), std::string("focus Imprimer"));
    }
    QCOMPARE(tri.state().Reglage, reglage);
    QVERIFY(opened.face->recording().operations() == drawing);
}

// Printing hides Imprimer, FrameBond (controlled set-ups only), BPMoins, BPPlus and Calcul, in
// that order. It then prints and shows them again in the same order. Bridge diodes have no step
// frame, so their log has no FrameBond lines.
void TriStudyTest::printingHidesTheButtons_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("thyristor bridge")
        << "TriToutThyristors"
        << QStringList{"hide Imprimer", "hide FrameBond", "hide BPMoins", "hide BPPlus", "hide Calcul", "print",
                       "show Imprimer", "show FrameBond", "show BPMoins", "show BPPlus", "show Calcul"};
    QTest::newRow("bridge diodes") << "TriDoubleNonCommande"
                                   << QStringList{"hide Imprimer", "hide BPMoins", "hide BPPlus", "hide Calcul", "print",
                                                  "show Imprimer", "show BPMoins", "show BPPlus", "show Calcul"};
}

void TriStudyTest::printingHidesTheButtons()
{
    QFETCH(QString, item);
    QFETCH(QStringList, log);
    Opened opened(item.toLatin1().constData());
    // The frame's visibility is captured before printing, so it can be checked as restored
    // afterwards.
    const bool controlled = opened.study->window().visible("FrameBond");
    opened.face->clearLog();
    QVERIFY(opened.study->press("Imprimer"));
    QStringList written;
    for (const std::string &line : opened.face->log())
        written << QString::fromStdString(line);
    QCOMPARE(written, log);
    // Printing restores each frame to what it was before, not simply to visible.
    QCOMPARE(opened.study->window().visible("FrameBond"), controlled);
    QCOMPARE(opened.study->window().visible("FrameRetard"), controlled);
    QVERIFY(opened.study->window().visible("Calcul"));
}

// Runs the tests without a GUI application, since only the recording face is used.
QTEST_GUILESS_MAIN(TriStudyTest)
#include "tristudy_test.moc"

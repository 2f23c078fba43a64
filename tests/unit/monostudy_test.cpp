// The window Mono's behaviour in the engine, on a recording face: the four
// set-ups, the delay and step buttons through their whole range, the
// commentary and schematic that follow the delay, the calculator and
// printing. No widget is involved.
#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "engine/catalogue.h"
#include "engine/recordingface.h"
#include "openedstudy.h"
#include "rectifiers/monodrawing.h"
#include "rectifiers/monostudy.h"

#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

using Operation = RectifierStudy::Operation;

// A study opened from its menu entry, with its recording face.
using Opened = OpenedStudy<MonoStudy>;

// Picks which of the three drawing routines drawingOf adds after the supply; the diode bridge is
// expected to draw like Asymmetrical, with its delay of 0 pixels.
enum class Routine { Asymmetrical, Symmetrical, FullyControlled };

// What the window should have drawn for this state: the axes and supply
// curve, then the routine of the study.
std::vector<DrawOp> drawingOf(Routine routine, SharedState state)
{
    // The state is taken by value, so whatever the routine writes into it stays in this copy and
    // the caller's state is unchanged for later comparisons.
    RecordingCanvas canvas;
    // The supply comes first because the window records axes, supply and labels before the trace,
    // and the comparison with == on the operation lists depends on order.
    MonoDrawing::Sinus(canvas);
    if (routine == Routine::Asymmetrical)
        MonoDrawing::GrapheMonoMixteAsymetrique(canvas, state);
    else if (routine == Routine::Symmetrical)
        MonoDrawing::GrapheMonoMixteSymetrique(canvas, state);
    else
        MonoDrawing::GrapheMonoTout(canvas, state);
    // Returns the full list of operations, which callers compare with what the recording face
    // holds after the window redraws.
    return canvas.operations();
}

// The commentary of the fully controlled bridge at x, as its rows read.
std::string commentaryAt(double x)
{
    // The guards are tested before the exact 90 and the sign. For example, 160 gives
    // BeyondGuard150, 20 gives BelowGuard30, 90 gives Limit, 120 gives Inverter and 45 gives
    // Rectifier; 150 and 30 themselves fall to Inverter and Rectifier.
    if (x > 150)
        return RectifierStudy::commentary(Operation::BeyondGuard150);
    if (x < 30)
        return RectifierStudy::commentary(Operation::BelowGuard30);
    if (x == 90)
        return RectifierStudy::commentary(Operation::Limit);
    return RectifierStudy::commentary(x > 90 ? Operation::Inverter : Operation::Rectifier);
}

} // namespace

class MonoStudyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { EP.Pi = ProgramPi; }
    // Cleared before every test so no test starts with entries a previous one left in Saisie.
    void init() { EP.Saisie.clear(); }

    void commentariesReadAsWritten();
    void catalogueListsTheFourEntries();
    void setUps_data();
    void setUps();
    void delayButtonsClamp_data();
    void delayButtonsClamp();
    void delayWalksTheWholeRange();
    void stepButtonsWalkTheirRangeWithoutRedrawing();
    void diodeBridgeTakesNoSettingButtons();
    void calculatorQuestions();
    void calculator_data();
    void calculator();
    void printingHidesTheButtons_data();
    void printingHidesTheButtons();
};

// The texts are compared character for character, \r\n breaks included; each guard text repeats
// the plain rectifier or inverter text before its warning.
void MonoStudyTest::commentariesReadAsWritten()
{
    QCOMPARE(RectifierStudy::commentary(Operation::Limit),
             std::string("Limite\r\nde fonctionnement\r\nredresseur/onduleur\r\nUc(moy) = 0"));
    QCOMPARE(RectifierStudy::commentary(Operation::Inverter), std::string("Fonctionnement\r\nen onduleur\r\nUc(moy) < 0"));
    QCOMPARE(RectifierStudy::commentary(Operation::Rectifier),
             std::string("Fonctionnement\r\nen redresseur\r\nUc(moy) > 0"));
    QCOMPARE(RectifierStudy::commentary(Operation::BeyondGuard150),
             std::string("Fonctionnement\r\nen onduleur\r\nUc(moy) < 0\r\nAttention !\r\nl'angle de garde 150°\r\n"
                         "est dépassé...\r\nle blocage\r\ndes thyristors\r\nrisque d'être\r\nimpossible !"));
    QCOMPARE(RectifierStudy::commentary(Operation::BelowGuard30),
             std::string("Fonctionnement\r\nen redresseur\r\nUc(moy) > 0\r\nAttention !\r\nl'angle de garde 30°\r\n"
                         "n'est pas atteint...\r\nl'amorçage\r\ndes thyristors\r\nrisque d'être\r\nimpossible !"));
}

// QStringList comparison is order-sensitive, so this also fixes the order in which the catalogue
// lists the four Mono entries.
void MonoStudyTest::catalogueListsTheFourEntries()
{
    QStringList items;
    for (const StudyOpening &opening : studyCatalogue().entries())
        if (opening.window == "Mono")
            items << QString::fromStdString(opening.menuItem);
    QCOMPARE(items, (QStringList{"MonoDoubleNonCommande", "Symetrique", "Asymetrique", "MonoToutThyristors"}));
    // A study opened from no entry: its caption, its five schematics, a blank commentary of "
    // \r\n" and both setting frames hidden.
    MonoStudy study;
    QCOMPARE(study.window().caption(), std::string("Kestrava"));
    QCOMPARE(int(study.schematics().size()), 5);
    QCOMPARE(study.window().text("TextCommentaire"), std::string(" \r\n"));
    QVERIFY(!study.window().visible("FrameBond"));
    QVERIFY(!study.window().visible("FrameRetard"));
}

void MonoStudyTest::setUps_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("schematic");
    QTest::addColumn<bool>("controlled");
    // Stored as an int and cast back in setUps. The comment column is empty for every set-up
    // except the fully controlled bridge, which opens at 90 degrees and so shows the Limit
    // commentary.
    QTest::addColumn<int>("routine");
    QTest::addColumn<QString>("comment");
    const int asym = int(Routine::Asymmetrical);
    QTest::newRow("diode") << "MonoDoubleNonCommande" << "Redresseur Non Commandé Monophasé Double Alternance"
                           << "Uc(moy) = V(eff) / 1,11" << "ImagePD2Diode" << false << asym << "";
    QTest::newRow("symmetric") << "Symetrique"
                               << "Redresseur Commandé Monophasé Double Alternance (Pont Mixte Symétrique)"
                               << "Uc(moy) = (V(eff) / 2,22) (1 + cos(x))" << "ImagePD2Symetrique" << true
                               << int(Routine::Symmetrical) << "";
    QTest::newRow("asymmetric") << "Asymetrique"
                                << "Redresseur Commandé Monophasé Double Alternance (Pont Mixte Asymétrique)"
                                << "Uc(moy) = (V(eff) / 2,22) (1 + cos(x))" << "ImagePD2Asymetrique" << true << asym
                                << "";
    QTest::newRow("thyristors") << "MonoToutThyristors"
                                << "Redresseur Commandé Monophasé Double Alternance (Pont Tout Thyristors)"
                                << "Uc(moy) = (V(eff) / 1,11) (cos(x))" << "ImagePD2Thyristor" << true
                                << int(Routine::FullyControlled)
                                << QString::fromStdString(RectifierStudy::commentary(Operation::Limit));
}

void MonoStudyTest::setUps()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, formula);
    QFETCH(QString, schematic);
    QFETCH(bool, controlled);
    QFETCH(int, routine);
    QFETCH(QString, comment);

    // A step and texts left by an earlier study in this window.
    std::unique_ptr<Study> study = studyCatalogue().window("Mono")->create();
    RecordingFace face(*study);
    // Traced through: Bond 7, opening Symetrique resets it to 10, BPPlusBond makes it 11, BPPlus
    // moves the delay from 90 to 101. A controlled set-up then resets to 90 and 10; the diode
    // bridge sets the delay to 0 but keeps Bond 11 and the texts "x = 101°" and "11°".
    study->state().Bond = 7;
    studyCatalogue().entry("Symetrique")->open(*study);
    study->press("BPPlusBond");
    study->press("BPPlus");
    // Clearing here limits the log to the opening under test, whose last two entries are checked
    // below.
    face.clearLog();
    studyCatalogue().entry(item.toStdString())->open(*study);
    // The cast holds because the Mono window's create made this study, and the entries open it as
    // a MonoStudy.
    auto &mono = static_cast<MonoStudy &>(*study);

    QCOMPARE(QString::fromStdString(mono.window().caption()), caption);
    QCOMPARE(QString::fromStdString(mono.window().text("TextValeur")), formula);
    QStringList shown;
    for (const std::string &name : mono.schematics())
        if (mono.window().shownInWindow(name))
            shown << QString::fromStdString(name);
    QCOMPARE(shown, QStringList{schematic});
    QCOMPARE(mono.window().visible("FrameBond"), controlled);
    QCOMPARE(mono.window().visible("FrameRetard"), controlled);
    QCOMPARE(QString::fromStdString(mono.window().text("TextCommentaire")), comment);
    QCOMPARE(mono.state().Reglage, controlled ? 90.0 : 0.0);
    // 39 pixels is floor(90 * 78 / 180); the diode bridge gives 0.
    QCOMPARE(mono.state().AnglePixel, controlled ? 39.0 : 0.0);
    QCOMPARE(mono.state().Bond, controlled ? 10 : 11);
    // The diode bridge leaves the hidden setting texts as they were.
    QCOMPARE(mono.window().text("TextAngle"), std::string(controlled ? "x = 90°" : "x = 101°"));
    QCOMPARE(mono.window().text("TextBond"), std::string(controlled ? "10°" : "11°"));
    // The whole drawing is rebuilt from the state the opening left, so a leftover delay of 101
    // would show up as a different Ud and Uc.
    QVERIFY(face.recording().operations() == drawingOf(Routine(routine), mono.state()));
    // Shown, then the focus on Imprimer, as the last two things done.
    QVERIFY(face.log().size() > 2);
    QCOMPARE(face.log()[face.log().size() - 2], std::string("show"));
    QCOMPARE(face.log().back(), std::string("focus Imprimer"));
}

void MonoStudyTest::delayButtonsClamp_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("expected");
    // Up from 150 by 30 would give 180 and stops at 170; down from 5 by 10 would give -5 and stops
    // at 0.
    QTest::newRow("up") << 90.0 << 10 << "BPPlus" << 100.0;
    QTest::newRow("down") << 90.0 << 10 << "BPMoins" << 80.0;
    QTest::newRow("150 + 30 stops at 170") << 150.0 << 30 << "BPPlus" << 170.0;
    QTest::newRow("170 stays") << 170.0 << 10 << "BPPlus" << 170.0;
    QTest::newRow("0 stays") << 0.0 << 10 << "BPMoins" << 0.0;
    QTest::newRow("5 - 10 gives 0") << 5.0 << 10 << "BPMoins" << 0.0;
    // Each button guards its own end only: below 0 going up stays below.
    QTest::newRow("up from -20") << -20.0 << 10 << "BPPlus" << -10.0;
    QTest::newRow("down from 190") << 190.0 << 10 << "BPMoins" << 180.0;
}

void MonoStudyTest::delayButtonsClamp()
{
    QFETCH(double, start);
    QFETCH(int, step);
    QFETCH(QString, button);
    QFETCH(double, expected);
    Opened opened("Symetrique");
    MonoStudy &mono = *opened.study;
    mono.state().Reglage = start;
    mono.state().Bond = step;
    // The snapshot keeps the step and everything else, so the expected drawing differs from it
    // only in the new delay and its pixels.
    SharedState before = mono.state();
    opened.face->clearLog();
    QVERIFY(mono.press(button.toStdString()));
    QCOMPARE(mono.state().Reglage, expected);
    // For example, 100 degrees gives floor(43.33) = 43 pixels and 80 degrees gives floor(34.67) =
    // 34.
    QCOMPARE(mono.state().AnglePixel, std::floor(expected * 78 / 180));
    QCOMPARE(QString::fromStdString(opened.text("TextAngle")), QStringLiteral("x = %1°").arg(expected));
    QCOMPARE(opened.face->log().back(), std::string("focus Imprimer"));
    before.Reglage = expected;
    before.AnglePixel = std::floor(expected * 78 / 180);
    QVERIFY(opened.face->recording().operations() == drawingOf(Routine::Symmetrical, before));
}

void MonoStudyTest::delayWalksTheWholeRange()
{
    // One degree at a time from 90 up past 170, then down past 0: the
    // commentary follows each row of the table and the schematic swaps only
    // between 30 and 150.
    Opened opened("MonoToutThyristors");
    MonoStudy &mono = *opened.study;
    // Nine presses take Bond from 10 to 1; the last three show it holds at 1.
    for (int press = 0; press < 12; ++press)
        QVERIFY(mono.press("BPMoinsBond"));
    QCOMPARE(mono.state().Bond, 1);

    QString schematic = "ImagePD2Thyristor";
    // The schematic variable keeps its last value outside 30 to 150: on the way up 151 to 170
    // still show ImagePD2ThyristorO, and on the way down 29 to 0 still show ImagePD2Thyristor.
    const auto check = [&](double x) {
        QCOMPARE(mono.state().Reglage, x);
        QCOMPARE(opened.text("TextCommentaire"), commentaryAt(x));
        if (x > 90 && x <= 150)
            schematic = "ImagePD2ThyristorO";
        if (x >= 30 && x <= 90)
            schematic = "ImagePD2Thyristor";
        QCOMPARE(opened.visibleSchematics(), QStringList{schematic});
    };
    double x = 90;
    // 80 presses reach 170; the last five check that the delay holds there and that the commentary
    // and drawing still match.
    for (int press = 0; press < 85; ++press) {
        SharedState before = mono.state();
        QVERIFY(mono.press("BPPlus"));
        x = std::min(x + 1, 170.0);
        check(x);
        before.Reglage = x;
        before.AnglePixel = std::floor(x * 78 / 180);
        // The redraw is checked on the way up only; on the way down only the commentary and
        // schematic are followed.
        QVERIFY(opened.face->recording().operations() == drawingOf(Routine::FullyControlled, before));
    }
    QCOMPARE(x, 170.0);
    // 170 presses reach 0 and the last five check it holds there.
    for (int press = 0; press < 175; ++press) {
        QVERIFY(mono.press("BPMoins"));
        x = std::max(x - 1, 0.0);
        check(x);
    }
    QCOMPARE(x, 0.0);
}

void MonoStudyTest::stepButtonsWalkTheirRangeWithoutRedrawing()
{
    Opened opened("Asymetrique");
    MonoStudy &mono = *opened.study;
    const std::vector<DrawOp> drawing = opened.face->recording().operations();
    // From 10, the first 20 presses reach 30 and the last two hold at 30; the loop below then goes
    // down 29 steps to 1 and holds there twice.
    for (int bond = 11; bond <= 32; ++bond) {
        QVERIFY(mono.press("BPPlusBond"));
        QCOMPARE(mono.state().Bond, std::min(bond, 30));
        QCOMPARE(QString::fromStdString(opened.text("TextBond")), QStringLiteral("%1°").arg(std::min(bond, 30)));
    }
    for (int bond = 29; bond >= -1; --bond) {
        QVERIFY(mono.press("BPMoinsBond"));
        QCOMPARE(mono.state().Bond, std::max(bond, 1));
        QCOMPARE(QString::fromStdString(opened.text("TextBond")), QStringLiteral("%1°").arg(std::max(bond, 1)));
    }
    QCOMPARE(mono.state().Reglage, 90.0);
    QCOMPARE(opened.text("TextAngle"), std::string("x = 90°"));
    // The drawing captured before any press is still the one on the face: step buttons change
    // neither the delay nor the picture.
    QVERIFY(opened.face->recording().operations() == drawing);
    QCOMPARE(opened.face->focus(), std::string("Imprimer"));
}

void MonoStudyTest::diodeBridgeTakesNoSettingButtons()
{
    Opened opened("MonoDoubleNonCommande");
    // press returns false for buttons the diode bridge does not offer, and the delay stays 0.
    for (const char *button : {"BPPlus", "BPMoins", "BPPlusBond", "BPMoinsBond"})
        QVERIFY2(!opened.study->press(button), button);
    QVERIFY(opened.study->pressable("Calcul"));
    QVERIFY(opened.study->pressable("Imprimer"));
    QCOMPARE(opened.study->state().Reglage, 0.0);
}

void MonoStudyTest::calculatorQuestions()
{
    // Without a face the questions wait to be answered: their texts,
    // defaults and ranges can be read one at a time.
    MonoStudy mono;
    // With no face attached, each question stays pending until answer is called, so the calculator
    // can be stepped by hand.
    mono.openThyristorBridge();
    QVERIFY(mono.press("Calcul"));
    const Calculator &calculator = mono.calculator();
    QCOMPARE(calculator.step(), Calculator::Step::Asking);
    QCOMPARE(calculator.caption(), std::string("Calcul de la valeur moyenne de la tension Uc"));
    QCOMPARE(calculator.question().prompt, std::string("Valeur efficace de la tension du réseau\r\nV   (50 à 1000v):"));
    QCOMPARE(calculator.question().defaultText, std::string("400"));
    QCOMPARE(calculator.question().low, 50.0);
    QCOMPARE(calculator.question().high, 1000.0);
    mono.calculator().answer("400");
    QCOMPARE(calculator.question().prompt,
             std::string("Valeur du retard à l'amorçage\r\ndes thyristors \r\nx   (0 à 180°):"));
    QCOMPARE(calculator.question().defaultText, std::string("90"));
    QCOMPARE(calculator.question().low, 0.0);
    QCOMPARE(calculator.question().high, 180.0);
    mono.calculator().answer("60");
    QCOMPARE(calculator.step(), Calculator::Step::ShowingResult);
    // 400 / 1.11 * cos(60°) is about 180.18, shown as 180.
    QCOMPARE(calculator.resultText(), std::string("Valeur moyenne de la tension Uc :\r\n\r\n180  V"));
    mono.calculator().closeResult();
    QCOMPARE(calculator.step(), Calculator::Step::Idle);
}

void MonoStudyTest::calculator_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("result"); // empty: cancelled, nothing shown
    // Results are truncated: 400 / 1.11 is 360.36 shown as 360, 1000 gives 900, 50 gives 45 and
    // 230 gives 207. Answers outside 50 to 1000 are asked again, so questions counts each repeat,
    // and an empty answer cancels.
    QTest::newRow("diode 400") << "MonoDoubleNonCommande" << QStringList{"400"} << 1 << "360";
    QTest::newRow("diode 1000") << "MonoDoubleNonCommande" << QStringList{"1000"} << 1 << "900";
    QTest::newRow("diode 50") << "MonoDoubleNonCommande" << QStringList{"50"} << 1 << "45";
    QTest::newRow("diode 49.9 asked again") << "MonoDoubleNonCommande" << QStringList{"49.9", "400"} << 2 << "360";
    QTest::newRow("diode 1000.5 asked again") << "MonoDoubleNonCommande" << QStringList{"1000.5", "230"} << 2
                                              << "207";
    QTest::newRow("diode cancelled") << "MonoDoubleNonCommande" << QStringList{""} << 1 << "";
    // The half-controlled formula: 400 / 2.22 * (1 + cos 60°) is about 270.27, so 270; at 90° it
    // is 180, at 0° 360 and at 180° 0.
    QTest::newRow("symmetric x = 60") << "Symetrique" << QStringList{"400", "60"} << 2 << "270";
    QTest::newRow("asymmetric x = 90") << "Asymetrique" << QStringList{"400", "90"} << 2 << "180";
    QTest::newRow("asymmetric x = 180") << "Asymetrique" << QStringList{"400", "180"} << 2 << "0";
    QTest::newRow("asymmetric x = 0") << "Asymetrique" << QStringList{"400", "0"} << 2 << "360";
    QTest::newRow("negative x asked again") << "Symetrique" << QStringList{"400", "-5", "60"} << 3 << "270";
    QTest::newRow("x 180.5 asked again") << "Symetrique" << QStringList{"400", "180.5", "90"} << 3 << "180";
    QTest::newRow("thyristors x = 60") << "MonoToutThyristors" << QStringList{"400", "60"} << 2 << "180";
    // 360.36 * cos(120°) is about -180.18, truncated toward zero to -180 rather than rounded down
    // to -181.
    QTest::newRow("thyristors x = 120 truncates toward 0") << "MonoToutThyristors" << QStringList{"400", "120"} << 2
                                                          << "-180";
    QTest::newRow("x cancelled") << "MonoToutThyristors" << QStringList{"400", ""} << 2 << "";
}

void MonoStudyTest::calculator()
{
    QFETCH(QString, item);
    QFETCH(QStringList, answers);
    QFETCH(int, questions);
    QFETCH(QString, result);
    Opened opened(item.toLatin1().constData());
    MonoStudy &mono = *opened.study;
    const std::vector<DrawOp> drawing = opened.face->recording().operations();
    const SharedState before = mono.state();
    std::vector<std::string> script;
    for (const QString &answer : answers)
        script.push_back(answer.toStdString());
    opened.face->scriptAnswers(script);
    opened.face->clearLog();

    QVERIFY(mono.press("Calcul"));
    QCOMPARE(int(opened.face->questions().size()), questions);
    // A cancelled calculation shows nothing and leaves the focus where it was, so no focus entry
    // appears in the log.
    if (result.isEmpty()) {
        QVERIFY(opened.face->results().empty());
        QVERIFY(std::find(opened.face->log().begin(), opened.face->log().end(), "focus Imprimer")
                == opened.face->log().end());
    } else {
        QCOMPARE(int(opened.face->results().size()), 1);
        QCOMPARE(QString::fromStdString(opened.face->results().front()),
                 "Valeur moyenne de la tension Uc :\r\n\r\n" + result + "  V");
        QCOMPARE(opened.face->log().back(), std::string("focus Imprimer"));
    }
    // The answered delay is only used for the result; the window's own delay, its pixels and the
    // drawing stay as they were before Calcul.
    QCOMPARE(mono.state().Reglage, before.Reglage);
    QCOMPARE(mono.state().AnglePixel, before.AnglePixel);
    QVERIFY(opened.face->recording().operations() == drawing);
}

// The log lists each hide, the print, then each show again in the same order as the hides.
void MonoStudyTest::printingHidesTheButtons_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("controlled bridge")
        << "Symetrique"
        << QStringList{"hide Imprimer", "hide FrameBond", "hide BPMoins", "hide BPPlus", "hide Calcul", "print",
                       "show Imprimer", "show FrameBond", "show BPMoins", "show BPPlus", "show Calcul"};
    // The step frame is hidden already: it is neither hidden nor shown again.
    QTest::newRow("diode bridge") << "MonoDoubleNonCommande"
                                  << QStringList{"hide Imprimer", "hide BPMoins", "hide BPPlus", "hide Calcul", "print",
                                                 "show Imprimer", "show BPMoins", "show BPPlus", "show Calcul"};
}

void MonoStudyTest::printingHidesTheButtons()
{
    QFETCH(QString, item);
    QFETCH(QStringList, log);
    Opened opened(item.toLatin1().constData());
    // Read before printing, since only the controlled set-ups show the step frame, and the checks
    // below depend on it.
    const bool controlled = opened.study->window().visible("FrameBond");
    opened.face->clearLog();
    QVERIFY(opened.study->press("Imprimer"));
    QStringList written;
    for (const std::string &line : opened.face->log())
        written << QString::fromStdString(line);
    QCOMPARE(written, log);

    // The names visible at the first print; the step buttons are checked absent too, though the
    // log never names them.
    const std::vector<std::string> &onPaper = opened.face->shownAtPrint().front();
    const auto printed = [&](const char *name) {
        return std::find(onPaper.begin(), onPaper.end(), name) != onPaper.end();
    };
    for (const char *name : {"Imprimer", "FrameBond", "BPMoinsBond", "BPPlusBond", "BPMoins", "BPPlus", "Calcul"})
        QVERIFY2(!printed(name), name);
    // The delay stays on the printout, without its buttons.
    QCOMPARE(printed("FrameRetard"), controlled);
    QCOMPARE(printed("TextAngle"), controlled);
    // These stay on the printout for every set-up, controlled or not.
    for (const char *name : {"Frame1", "Frame7", "TextValeur", "TextConduction", "Label1"})
        QVERIFY2(printed(name), name);
    // After printing, the frame and the print button are back as they were before.
    QCOMPARE(opened.study->window().visible("FrameBond"), controlled);
    QVERIFY(opened.study->window().visible("Imprimer"));
    QCOMPARE(opened.face->focus(), std::string("Imprimer"));  // from the set-up, not moved since
}

QTEST_GUILESS_MAIN(MonoStudyTest)
#include "monostudy_test.moc"

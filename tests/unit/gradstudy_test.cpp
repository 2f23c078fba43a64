// The phase-angle controller window's behaviour without any widget: its two
// set-ups through the catalogue, its buttons through their ranges, the
// three-phase commentary and formulas, the calculator and printing, on a
// recording face.
#include "controllers/graddrawing.h"
#include "controllers/gradlayout.h"
#include "controllers/gradstudy.h"
#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "engine/catalogue.h"
#include "engine/recordingface.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace {

// The captions the two set-ups give the window; expectedDrawing compares the caption with
// ThreePhase to pick which drawing routines to replay.
const std::string SinglePhase = "Gradateur Monophasé (Commande par angle de phase)";
const std::string ThreePhase = "Gradateur Triphasé (Commande par angle de phase)";

// Joins the lines with "\r\n" between them and none after the last, so {"a", "", "b"} gives
// "a\r\n\r\nb" and an empty list gives an empty string.
std::string lines(std::initializer_list<const char *> list)
{
    std::string text;
    bool first = true;
    for (const char *line : list) {
        text += (first ? "" : "\r\n") + std::string(line);
        first = false;
    }
    return text;
}

// Commentary texts for the three-phase study, one per delay range; empty entries become blank
// lines. The tests map 0 to AtZero, 1..59 to Below60, 60..90 to From60To90, 91..149 to From90To150
// and 150..180 to From150, so 60 and 90 go to From60To90 whatever its heading says.
const std::string AtZero = lines({"Pour x = 0°", "", "Ud = 0", "", "Uc = V1"});
const std::string Below60 = lines({"Pour 0° < x < 60°", "", "Ud = 3 V1 / 2", "ou  Ud = 0", "", "Uc = V1",
                                   "ou  Uc = U12 / 2", "ou  Uc = -U31 / 2", "ou  Uc = 0"});
const std::string From60To90 = lines({"Pour 60° < x < 90°", "", "Ud = 3 V1 / 2", "ou  Ud = 0", "", "Uc = U12 / 2",
                                      "ou  Uc = -U31 / 2", "ou  Uc = 0"});
const std::string From90To150 = lines({"Pour 90° < x < 150°", "", "Ud = 3 V1 / 2", "ou Ud = V1", "ou  Ud = 0", "",
                                       "ou  Uc = U12 / 2", "ou  Uc = -U31 / 2", "ou  Uc = 0"});
const std::string From150 = lines({"Pour 150° < x < 180°", "", "Ud = V1", "", "Uc = 0", "",
                                   "Les thyristors ne sont plus amorçables"});

// The order matters: visiblePictures reports names in this order, so every expected list names
// ImageGradTri or ImageGradMono before the formula pictures.
const std::vector<std::string> Pictures = {"ImageGradTri",       "ImageGradMono",      "ImageEquGradMono",
                                           "ImageEquGradTri(0)", "ImageEquGradTri(1)", "ImageEquGradTri(2)"};

// A Grad study from the catalogue, shown on a recording face.
struct Opened {
    // owned is declared first, so it is initialised before study is bound to *owned and before
    // face is built on study; face is destroyed before the study it watches.
    std::unique_ptr<Study> owned;
    GradStudy &study;
    RecordingFace face;

    // The static_cast relies on the "Grad" window creating a GradStudy; any other Study type here
    // would be undefined behaviour.
    explicit Opened(std::unique_ptr<Study> created)
        : owned(std::move(created))
        , study(static_cast<GradStudy &>(*owned))
        , face(study)
    {
    }
};

// EP.Pi is set before the study is created and opened. The Opened is built in place on the heap
// and never moves, so face keeps referring to the same study for the whole test.
std::unique_ptr<Opened> open(const std::string &item)
{
    EP.Pi = ProgramPi;
    // The study starts from the window's factory and only then gets its set-up from the catalogue
    // entry, the same path the menu takes.
    auto opened = std::make_unique<Opened>(studyCatalogue().window("Grad")->create());
    studyCatalogue().entry(item)->open(opened->study);
    return opened;
}

// Filters Pictures in its fixed order, so the result can be compared with an ordered expected
// list.
std::vector<std::string> visiblePictures(const GradStudy &study)
{
    std::vector<std::string> shown;
    for (const std::string &name : Pictures)
        if (study.window().visible(name))
            shown.push_back(name);
    return shown;
}

// What Commentaire draws for the study's caption and setting.
std::vector<DrawOp> expectedDrawing(GradStudy &study)
{
    // Replays the drawing on a fresh canvas from a copy of the study's state, so the routines
    // cannot change the state under test. Three-phase draws Sinus then GradTri; every other
    // caption draws GradMonophase.
    RecordingCanvas canvas;
    SharedState state = study.state();
    if (study.window().caption() == ThreePhase) {
        GradDrawing::Sinus(canvas, state);
        GradDrawing::GradTri(canvas, state);
    } else {
        GradDrawing::GradMonophase(canvas, state);
    }
    return canvas.operations();
}

std::string text(const GradStudy &study, const std::string &control) { return study.window().text(control); }

} // namespace

// Each *_data slot feeds rows to the slot of the same name without the suffix.
class GradStudyTest : public QObject {
    Q_OBJECT
private slots:
    void catalogueOpensBothStudiesInOrder();
    void tableListsParentsFirstAndNamesOnce();
    void setUps_data();
    void setUps();
    void delayButtonsWalkTheWholeRange_data();
    void delayButtonsWalkTheWholeRange();
    void stepButtonsStayWithinOneToThirty();
    void threePhaseRows_data();
    void threePhaseRows();
    void everyThreePhaseDelayShowsItsRow();
    void singlePhaseKeepsItsFormulaAndNoCommentary();
    void razImageHidesEveryPictureAndTheZeroNote();
    void calculator_data();
    void calculator();
    void printingHidesTheButtonsAndShowsThemAgain();
};

void GradStudyTest::catalogueOpensBothStudiesInOrder()
{
    // Only the entries opening the "Grad" window count, in catalogue order; there must be exactly
    // these two, Monophase first.
    std::vector<std::string> items;
    for (const StudyOpening &opening : studyCatalogue().entries())
        if (opening.window == "Grad")
            items.push_back(opening.menuItem);
    QCOMPARE(items, (std::vector<std::string>{"Monophase", "Triphase"}));
    QVERIFY(studyCatalogue().window("Grad"));
    // The window's factory must give a study that reports the window's own name.
    QCOMPARE(studyCatalogue().window("Grad")->create()->name(), std::string("Grad"));
}

void GradStudyTest::tableListsParentsFirstAndNamesOnce()
{
    // insert().second is false on a repeated name, so each control is listed once; a parent must
    // already be in the set, which makes every parent come before its children, and an empty
    // parent means top-level.
    std::set<std::string_view> seen;
    for (const ControlRow &row : GradLayout.controls) {
        QVERIFY2(seen.insert(row.name).second, std::string(row.name).c_str());
        QVERIFY2(row.parent.empty() || seen.count(row.parent), std::string(row.name).c_str());
    }
    // Bottom first: the oscillogram frame under everything, Imprimer just
    // above it, under the schematics' frame.
    QCOMPARE(GradLayout.controls[0].name, std::string_view("Label1"));
    // The table is ordered bottom first, so Label1 lies under Imprimer and Imprimer under Frame1.
    QCOMPARE(GradLayout.controls[1].name, std::string_view("Imprimer"));
    QCOMPARE(GradLayout.controls[2].name, std::string_view("Frame1"));
    // Every button the study handles is a button of the table.
    GradStudy study;
    // A default-constructed study is enough to list its buttons; each of the six must be a row of
    // kind Button in the table.
    QCOMPARE(study.buttons().size(), std::size_t(6));
    for (const std::string &button : study.buttons()) {
        const ControlRow *row = GradLayout.control(button);
        QVERIFY2(row && row->kind == ControlKind::Button, button.c_str());
    }
}

void GradStudyTest::setUps_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QString>("comment");
    // The single-phase set-up leaves the commentary empty; the three-phase one starts at x = 90,
    // so it shows From60To90 and formula (1).
    QTest::newRow("single-phase") << "Monophase" << QString::fromStdString(SinglePhase)
                                  << QStringList{"ImageGradMono", "ImageEquGradMono"} << QString();
    QTest::newRow("three-phase") << "Triphase" << QString::fromStdString(ThreePhase)
                                 << QStringList{"ImageGradTri", "ImageEquGradTri(1)"}
                                 << QString::fromStdString(From60To90);
}

void GradStudyTest::setUps()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QStringList, pictures);
    QFETCH(QString, comment);

    // A window left in another study's state: the set-up resets all of it.
    auto opened = open(item == "Monophase" ? "Triphase" : "Monophase");
    GradStudy &study = opened->study;
    study.state().Bond = 3;
    study.state().Reglage = 170;
    study.window().setVisible("Texte0", true);
    // Clearing the log leaves only what the second set-up requests.
    opened->face.clearLog();
    // The second set-up reuses the same study object and face.
    studyCatalogue().entry(item.toStdString())->open(study);

    QCOMPARE(QString::fromStdString(study.window().caption()), caption);
    QStringList shown;
    for (const std::string &name : visiblePictures(study))
        shown << QString::fromStdString(name);
    QCOMPARE(shown, pictures);
    QVERIFY(!study.window().visible("Texte0"));
    QCOMPARE(text(study, "TextAngle"), std::string("x = 90°"));
    QCOMPARE(text(study, "TextBond"), std::string("10°"));
    QCOMPARE(QString::fromStdString(text(study, "TextCommentaire")), comment);
    // The set-up puts x back to 90 and the step back to 10; AnglePixel is floor(90 * 78 / 180) =
    // 39.
    QCOMPARE(study.state().Reglage, 90.0);
    QCOMPARE(study.state().AnglePixel, 39.0);
    QCOMPARE(study.state().Bond, 10);
    QVERIFY(study.window().shownInWindow("FrameBond"));
    QVERIFY(study.window().shownInWindow("FrameRetard"));
    // The window is shown, then Imprimer takes the focus: the last two requests.
    const std::vector<std::string> &log = opened->face.log();
    // The set-up must end with the window shown and then Imprimer focused, in that order.
    QVERIFY(log.size() >= 2);
    QCOMPARE(log[log.size() - 2], std::string("show"));
    QCOMPARE(log.back(), std::string("focus Imprimer"));
    // The face must hold exactly what the drawing routines produce for the new state; the
    // non-empty check keeps an empty recording from matching an empty expectation.
    QVERIFY(opened->face.recording().operations() == expectedDrawing(study));
    QVERIFY(!opened->face.recording().operations().empty());
}

void GradStudyTest::delayButtonsWalkTheWholeRange_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("button");
    // Step 1 hits both ends exactly; step 7 overshoots (90 + 7 * 12 = 174, then 181 is cut to
    // 180); step 30 reaches 180 in three presses and 0 in three.
    QTest::newRow("three-phase up by 1") << "Triphase" << 1 << "BPPlus";
    QTest::newRow("three-phase down by 1") << "Triphase" << 1 << "BPMoins";
    QTest::newRow("single-phase up by 7") << "Monophase" << 7 << "BPPlus";
    QTest::newRow("single-phase down by 7") << "Monophase" << 7 << "BPMoins";
    QTest::newRow("three-phase up by 30") << "Triphase" << 30 << "BPPlus";
    QTest::newRow("three-phase down by 30") << "Triphase" << 30 << "BPMoins";
}

void GradStudyTest::delayButtonsWalkTheWholeRange()
{
    QFETCH(QString, item);
    QFETCH(int, step);
    QFETCH(QString, button);
    auto opened = open(item.toStdString());
    GradStudy &study = opened->study;
    // Bond is set directly, bypassing the step buttons; 1, 7 and 30 all lie within their 1..30
    // range.
    study.state().Bond = step;
    const int sign = button == "BPPlus" ? 1 : -1;
    // The set-up leaves the delay at 90.
    double expected = 90;
    // Past the end and a few presses more: the delay stops at 0 or 180.
    for (int press = 0; press < 200 / step + 3; ++press) {
        opened->face.clearLog();
        QVERIFY(study.press(button.toStdString()));
        expected = std::clamp(expected + sign * step, 0.0, 180.0);
        QCOMPARE(study.state().Reglage, expected);
        // The pixel angle is the delay scaled from 180° to 78 pixels and rounded down, e.g. 97
        // gives floor(42.03) = 42.
        QCOMPARE(study.state().AnglePixel, std::floor(expected * 78 / 180));
        // The angle text shows the whole number of degrees, e.g. "x = 97°".
        QCOMPARE(text(study, "TextAngle"), "x = " + std::to_string(int(expected)) + "°");
        // The focus goes to Imprimer before anything else.
        QCOMPARE(opened->face.log().front(), std::string("focus Imprimer"));
        QVERIFY(opened->face.recording().operations() == expectedDrawing(study));
    }
    QCOMPARE(expected, sign > 0 ? 180.0 : 0.0);
    // The delay buttons read the step but never change it.
    QCOMPARE(study.state().Bond, step);
}

void GradStudyTest::stepButtonsStayWithinOneToThirty()
{
    auto opened = open("Triphase");
    GradStudy &study = opened->study;
    // The drawing, its revision and the commentary are taken before any step press, to show
    // afterwards that none of them moved.
    const auto drawing = opened->face.recording().operations();
    const auto revision = opened->face.recording().revision();
    const std::string comment = text(study, "TextCommentaire");
    int expected = 10;
    // From 10, 25 presses up stop at 30 after 20; 40 presses down stop at 1 after 29; 3 presses up
    // end at 4.
    for (const auto &[button, presses, sign] : {std::tuple{"BPPlusBond", 25, 1}, std::tuple{"BPMoinsBond", 40, -1},
                                                std::tuple{"BPPlusBond", 3, 1}}) {
        for (int k = 0; k < presses; ++k) {
            opened->face.clearLog();
            QVERIFY(study.press(button));
            expected = std::clamp(expected + sign, 1, 30);
            QCOMPARE(study.state().Bond, expected);
            QCOMPARE(text(study, "TextBond"), std::to_string(expected) + "°");
            QCOMPARE(opened->face.log().front(), std::string("focus Imprimer"));
        }
    }
    QCOMPARE(expected, 4);
    // Neither the delay, nor the commentary, nor the drawing moved.
    QCOMPARE(study.state().Reglage, 90.0);
    QCOMPARE(text(study, "TextAngle"), std::string("x = 90°"));
    QCOMPARE(text(study, "TextCommentaire"), comment);
    // An unchanged revision means the step buttons do not redraw at all, not merely redraw the
    // same picture.
    QCOMPARE(opened->face.recording().revision(), revision);
    QVERIFY(opened->face.recording().operations() == drawing);
}

void GradStudyTest::threePhaseRows_data()
{
    // Each walk entry sets Bond to |step| and presses BPPlus for a positive step or BPMoins for a
    // negative one; e.g. {-30, -1} goes 90 → 60 → 59.
    QTest::addColumn<QList<int>>("walk"); // signed steps from 90, one press each
    QTest::addColumn<double>("delay");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("formula"); // the ImageEquGradTri shown, -1 none
    QTest::addColumn<bool>("texte0");
    const auto q = [](const std::string &s) { return QString::fromStdString(s); };
    // 90 → 60 → 30 → 1 → 0: zero is reached from inside the Below60 range, so formula (0) stays
    // shown.
    QTest::newRow("0, from the second row") << QList<int>{-30, -30, -29, -1} << 0.0 << q(AtZero) << 0 << false;
    // 90 → 120 → 150 and back down by 30 to 0: coming down through 30 again leaves formula (0) at
    // zero.
    QTest::newRow("0 from 150, through 30") << QList<int>{30, 30, -30, -30, -30, -30, -30} << 0.0 << q(AtZero) << 0
                                            << false;
    QTest::newRow("59") << QList<int>{-30, -1} << 59.0 << q(Below60) << 0 << false;
    QTest::newRow("60") << QList<int>{-30} << 60.0 << q(From60To90) << 1 << false;
    QTest::newRow("90") << QList<int>{10, -10} << 90.0 << q(From60To90) << 1 << false;
    QTest::newRow("91") << QList<int>{1} << 91.0 << q(From90To150) << 2 << false;
    // From 150 on, no formula picture is shown and Texte0 appears instead.
    QTest::newRow("150") << QList<int>{30, 30} << 150.0 << q(From150) << -1 << true;
    // 120 → 150 → 170 → 180: at 180 the picture set of 170 (no formula, Texte0 shown) remains.
    QTest::newRow("180 keeps the row of 170") << QList<int>{30, 30, 20, 10} << 180.0 << q(From150) << -1 << true;
    // 120 → 150 → 180 → 150 → 149: leaving the From150 range downward brings back formula (2) and
    // hides Texte0.
    QTest::newRow("back from 180 to 149") << QList<int>{30, 30, 30, -30, -1} << 149.0 << q(From90To150) << 2
                                          << false;
}

void GradStudyTest::threePhaseRows()
{
    QFETCH(QList<int>, walk);
    QFETCH(double, delay);
    QFETCH(QString, comment);
    QFETCH(int, formula);
    QFETCH(bool, texte0);
    auto opened = open("Triphase");
    GradStudy &study = opened->study;
    for (int step : walk) {
        // The step is forced for each press, so any size from 1 to 30 can be used regardless of
        // the step buttons.
        study.state().Bond = std::abs(step);
        QVERIFY(study.press(step > 0 ? "BPPlus" : "BPMoins"));
    }
    QCOMPARE(study.state().Reglage, delay);
    QCOMPARE(QString::fromStdString(text(study, "TextCommentaire")), comment);
    // The three-phase schematic is always shown; at most one formula picture is added.
    std::vector<std::string> expected{"ImageGradTri"};
    if (formula >= 0)
        expected.push_back("ImageEquGradTri(" + std::to_string(formula) + ")");
    // At x = 0 the formula of the row before stays: here always (0), since 0
    // is reached from the second row.
    QCOMPARE(visiblePictures(study), expected);
    QCOMPARE(study.window().visible("Texte0"), texte0);
}

void GradStudyTest::everyThreePhaseDelayShowsItsRow()
{
    // Up from 0 to 180 one degree at a time, then down again: each delay
    // shows the row its range gives, and 180 keeps the row of 179.
    auto opened = open("Triphase");
    GradStudy &study = opened->study;
    // Four presses of 30 from 90 go 60, 30, 0 and stay at 0, so the walk starts at x = 0 with the
    // picture set zero gets when reached from the first range.
    study.state().Bond = 30;
    for (int k = 0; k < 4; ++k)
        QVERIFY(study.press("BPMoins"));
    study.state().Bond = 1;
    // The reference mapping from delay to commentary and formula picture; -1 means no formula,
    // which is exactly when Texte0 must show.
    const auto check = [&study](double x) {
        std::string comment = From150;
        int formula = -1;
        if (x == 0) {
            comment = AtZero;
            formula = 0;
        } else if (x < 60) {
            comment = Below60;
            formula = 0;
        } else if (x <= 90) {
            comment = From60To90;
            formula = 1;
        } else if (x < 150) {
            comment = From90To150;
            formula = 2;
        }
        QCOMPARE(text(study, "TextCommentaire"), comment);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(study.window().visible("ImageEquGradTri(" + std::to_string(k) + ")"), k == formula);
        QCOMPARE(study.window().visible("Texte0"), formula == -1);
        // Texte0's text stays the same at every delay; only its visibility follows the range.
        QCOMPARE(text(study, "Texte0"), std::string("Uc = 0"));
    };
    check(0);
    for (int x = 1; x <= 180; ++x) {
        QVERIFY(study.press("BPPlus"));
        QCOMPARE(study.state().Reglage, double(x));
        check(x);
    }
    // The way down stops at 1 and never comes back to 0, so each range is checked in both
    // directions.
    for (int x = 179; x >= 1; --x) {
        QVERIFY(study.press("BPMoins"));
        check(x);
    }
}

void GradStudyTest::singlePhaseKeepsItsFormulaAndNoCommentary()
{
    auto opened = open("Monophase");
    GradStudy &study = opened->study;
    // With steps of 30 the delay goes 120, 150, 180, then 150, 120, 90, 60, 30, 0 and 0 again, so
    // both ends and the clamp are hit.
    study.state().Bond = 30;
    for (const char *button : {"BPPlus", "BPPlus", "BPPlus", "BPMoins", "BPMoins", "BPMoins", "BPMoins", "BPMoins",
                               "BPMoins", "BPMoins"}) {
        QVERIFY(study.press(button));
        // The single-phase study never writes commentary and never changes its two pictures, at
        // any delay.
        QCOMPARE(text(study, "TextCommentaire"), std::string());
        QCOMPARE(visiblePictures(study), (std::vector<std::string>{"ImageGradMono", "ImageEquGradMono"}));
        QVERIFY(!study.window().visible("Texte0"));
        QVERIFY(opened->face.recording().operations() == expectedDrawing(study));
    }
    QCOMPARE(study.state().Reglage, 0.0);
}

void GradStudyTest::razImageHidesEveryPictureAndTheZeroNote()
{
    auto opened = open("Triphase");
    GradStudy &study = opened->study;
    // Every picture and Texte0 are forced visible first, so RazImage is seen hiding all of them
    // and not just the ones the set-up showed.
    for (const std::string &name : Pictures)
        study.window().setVisible(name, true);
    study.window().setVisible("Texte0", true);
    // The recording must be non-empty first, so the empty check afterwards shows that RazImage
    // clears it.
    QVERIFY(!opened->face.recording().operations().empty());
    study.RazImage();
    QVERIFY(visiblePictures(study).empty());
    QVERIFY(!study.window().visible("Texte0"));
    QVERIFY(opened->face.recording().operations().empty());
    // The texts stay: only a set-up rewrites them.
    QCOMPARE(text(study, "TextAngle"), std::string("x = 90°"));
}

void GradStudyTest::calculator_data()
{
    QTest::addColumn<QString>("item");
    // The answers are given in order to successive prompts; questions is how many prompts are
    // expected, and an empty answer cancels the dialogue.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("result"); // empty: cancelled, nothing shown
    QTest::newRow("three-phase 0") << "Triphase" << QStringList{"230", "0"} << 2 << "230";
    // 59.9 and 60 give the same 193, so the result is continuous across the 60° boundary.
    QTest::newRow("three-phase 59.9") << "Triphase" << QStringList{"230", "59.9"} << 2 << "193";
    QTest::newRow("three-phase 60") << "Triphase" << QStringList{"230", "60"} << 2 << "193";
    QTest::newRow("three-phase 90") << "Triphase" << QStringList{"230", "90"} << 2 << "124";
    QTest::newRow("three-phase 120") << "Triphase" << QStringList{"230", "120"} << 2 << "47";
    QTest::newRow("three-phase 149, 1000 V") << "Triphase" << QStringList{"1000", "149"} << 2 << "1";
    // From 150 on, the three-phase result is 0.
    QTest::newRow("three-phase 150") << "Triphase" << QStringList{"230", "150"} << 2 << "0";
    QTest::newRow("three-phase 180") << "Triphase" << QStringList{"230", "180"} << 2 << "0";
    QTest::newRow("single-phase 90") << "Monophase" << QStringList{"230", "90"} << 2 << "162";
    QTest::newRow("single-phase 45") << "Monophase" << QStringList{"230", "45"} << 2 << "219";
    QTest::newRow("single-phase 180") << "Monophase" << QStringList{"230", "180"} << 2 << "0";
    // 49 and 1001 fall outside 50..1000 and are asked again, then 230 and 90 make four questions
    // in all.
    QTest::newRow("voltage asked again") << "Triphase" << QStringList{"49", "1001", "230", "90"} << 4 << "124";
    // -1 and 181 fall outside 0..180 and the delay is asked again; the accepted voltage is not
    // asked a second time.
    QTest::newRow("delay asked again") << "Monophase" << QStringList{"230", "-1", "181", "90"} << 4 << "162";
    QTest::newRow("voltage cancelled") << "Triphase" << QStringList{""} << 1 << "";
    QTest::newRow("delay cancelled") << "Monophase" << QStringList{"230", ""} << 2 << "";
}

void GradStudyTest::calculator()
{
    QFETCH(QString, item);
    QFETCH(QStringList, answers);
    QFETCH(int, questions);
    QFETCH(QString, result);
    auto opened = open(item.toStdString());
    GradStudy &study = opened->study;
    // One press moves the delay to 100, away from both the set-up value and every delay answered
    // below, so the final check shows that the calculator never writes its input back.
    QVERIFY(study.press("BPPlus"));
    const auto drawing = opened->face.recording().operations();
    const auto pictures = visiblePictures(study);
    opened->face.clearLog();

    std::vector<std::string> script;
    for (const QString &answer : answers)
        script.push_back(answer.toStdString());
    opened->face.scriptAnswers(script);
    QVERIFY(study.press("Calcul"));
    QCOMPARE(int(opened->face.questions().size()), questions);
    const std::string voltagePrompt = "Valeur efficace de la tension du réseau\r\nV   (50 à 1000v):";
    const std::string delayPrompt = "Valeur du retard à l'amorçage\r\ndes thyristors \r\nx   (0 à 180°):";
    bool voltageAccepted = false;
    // The voltage prompt repeats until an answer within 50..1000 is accepted, and the delay prompt
    // follows it; an empty answer reads as 0 and is never accepted.
    for (int k = 0; k < questions; ++k) {
        QCOMPARE(opened->face.questions()[std::size_t(k)], voltageAccepted ? delayPrompt : voltagePrompt);
        const double answer = answers.value(k).toDouble();
        if (!voltageAccepted && answer >= 50 && answer <= 1000)
            voltageAccepted = true;
    }
    QCOMPARE(study.calculator().caption(), std::string("Calcul de la valeur efficace de la tension Uc"));
    // The calculator is back to Idle whether it finished or was cancelled.
    QCOMPARE(study.calculator().step(), Calculator::Step::Idle);
    const std::vector<std::string> &log = opened->face.log();
    // A cancelled run shows no result and does not move the focus; a finished one shows exactly
    // one message in whole volts and ends with Imprimer focused.
    if (result.isEmpty()) {
        QVERIFY(opened->face.results().empty());
        QVERIFY(std::find(log.begin(), log.end(), "focus Imprimer") == log.end());
    } else {
        QCOMPARE(opened->face.results(),
                 std::vector<std::string>{"Valeur efficace de la tension Uc :\r\n\r\n" + result.toStdString() + "  V"});
        QCOMPARE(log.back(), std::string("focus Imprimer"));
    }
    // Neither the setting, nor the pictures, nor the drawing change.
    QCOMPARE(study.state().Reglage, 100.0);
    QCOMPARE(visiblePictures(study), pictures);
    QVERIFY(opened->face.recording().operations() == drawing);
}

void GradStudyTest::printingHidesTheButtonsAndShowsThemAgain()
{
    auto opened = open("Triphase");
    GradStudy &study = opened->study;
    opened->face.clearLog();
    // shownAtPrint records which controls were visible while the page was printed, one list per
    // print.
    QVERIFY(study.press("Imprimer"));
    QCOMPARE(opened->face.printCount(), 1);
    const std::vector<std::string> &onPaper = opened->face.shownAtPrint().front();
    const auto printed = [&onPaper](const char *name) {
        return std::find(onPaper.begin(), onPaper.end(), name) != onPaper.end();
    };
    // The controls for operating the window must not be on paper, nor the step frame's text.
    for (const char *name : {"Imprimer", "FrameBond", "BPMoins", "BPPlus", "Calcul", "BPMoinsBond", "TextBond"})
        QVERIFY2(!printed(name), name);
    // The schematic, the formula picture and the texts of the current setting must be on paper.
    for (const char *name : {"FrameRetard", "TextAngle", "TextCommentaire", "ImageGradTri", "ImageEquGradTri(1)",
                             "Frame7", "Label1", "TextConduction"})
        QVERIFY2(printed(name), name);
    // After printing, the hidden buttons are visible again and Imprimer has the focus.
    for (const char *name : {"Imprimer", "FrameBond", "BPMoins", "BPPlus", "Calcul"})
        QVERIFY2(study.window().visible(name), name);
    QCOMPARE(opened->face.log().back(), std::string("focus Imprimer"));
}

// The tests need an application object but no widgets.
QTEST_GUILESS_MAIN(GradStudyTest)
#include "gradstudy_test.moc"

// The oscillograms of the DC choppers, checked operation by operation on a
// recording canvas against the step tables of the three drawings: which
// segments are separate and which continue from the current point, their
// ends (fractional where the ripple is), their colours, the labels, and the
// values OrigineX takes and keeps. Spot checks of the current levels and
// switching instants back the tables with plain numbers.
#include "core/colour.h"
#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "choppers/hachdrawing.h"
#include "traces.h"

#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Remembers, for every line, whether it was drawn from the current point.
class ChainCanvas : public RecordingCanvas {
public:
    // Records false only for lines drawn directly; if the base lineTo goes through line, the flag
    // stops that line being counted twice, so each line gets exactly one entry.
    void line(float x1, float y1, float x2, float y2, Rgb colour) override
    {
        if (!m_inLineTo)
            chained.push_back(false);
        RecordingCanvas::line(x1, y1, x2, y2, colour);
    }
    void lineTo(float x2, float y2, Rgb colour) override
    {
        chained.push_back(true);
        m_inLineTo = true;
        RecordingCanvas::lineTo(x2, y2, colour);
        m_inLineTo = false;
    }

    // Compared entry by entry with Expected::chained.
    std::vector<bool> chained; // one entry per line, in drawing order

private:
    bool m_inLineTo = false;
};

// The drawing as the step tables give it, written out operation by operation.
class Expected {
public:
    // A line with an explicit start, which leaves its end as the current point like any drawn
    // line.
    void separate(double x1, double y1, double x2, double y2, Rgb colour)
    {
        add({DrawOp::Kind::Line, float(x1), float(y1), float(x2), float(y2), colour, {}}, false);
    }
    // A line from the current point to (x, y), marked as chained; it fails to match if the drawing
    // used a separate line with the same ends.
    void to(double x, double y, Rgb colour)
    {
        add({DrawOp::Kind::Line, m_current.x, m_current.y, float(x), float(y), colour, {}}, true);
    }
    // Moves the current point without drawing, as a moveTo does.
    void place(double x, double y) { m_current = {float(x), float(y)}; }
    // The text op uses one point for both ends; the current point is moved to it first.
    void label(const char *text, double x, double y, Rgb colour)
    {
        place(x, y);
        ops.push_back({DrawOp::Kind::Text, float(x), float(y), float(x), float(y), colour, text});
    }

    std::vector<DrawOp> ops;
    std::vector<bool> chained;

private:
    void add(DrawOp op, bool fromCurrent)
    {
        // The end of every line becomes the current point, so later to() calls continue from it.
        m_current = {op.x2, op.y2};
        ops.push_back(std::move(op));
        chained.push_back(fromCurrent);
    }
    PointF m_current;
};

// One period of the chopper: x0 is its start, xs its switching instant and end its end, 100 pixels
// after x0.
struct Period {
    double x0;
    double xs;
    double end;
};

// Three periods starting at 300, 400 and 500; with reglage 10 they are {300, 310, 400}, {400, 410,
// 500}, {500, 510, 600}. The != test on doubles is exact because origin only takes whole values.
std::vector<Period> periods(double reglage)
{
    std::vector<Period> out;
    for (double origin = 0; origin != 300; origin += 100)
        out.push_back({300 + origin, 300 + origin + reglage, 400 + origin});
    return out;
}

// The ripple shrinks to 0 at reglage 50: reglage 10 gives 4, 55 gives 0.5 and 90 gives 4.
double ripple(double reglage) { return std::abs(50 - reglage) / 10; }

const Rgb Grey = Palette::Axis;
const Rgb Navy = Palette::Navy;
const Rgb Red = Palette::Maroon;
const Rgb Green = Palette::Green;
const Rgb Black = Palette::Black;

// im, ih and id of the series and parallel tables.
void currents(Expected &e, double reglage)
{
    const double k = ripple(reglage);
    for (const Period &p : periods(reglage)) {
        e.separate(p.x0, 180 - k, p.xs, 160 + k, Red); // rise during the on-time
        // Each half of im is a separate line, so the drawing must not chain them.
        e.separate(p.xs, 160 + k, p.end, 180 - k, Red); // fall during the off-time
    }
    for (const Period &p : periods(reglage)) {
        e.separate(p.x0, 240 - k, p.xs, 220 + k, Red);
        e.to(p.xs, 260, Red);        // switch opens
        e.to(p.end, 260, Red);       // zero during the off-time
        // Only the first segment of each ih period is separate; the next three continue from the
        // current point.
        e.to(p.end, 240 - k, Red);   // switch closes
    }
    for (const Period &p : periods(reglage)) {
        e.separate(p.x0, 320, p.xs, 320, Red);
        e.separate(p.xs, 320, p.xs, 280 + k, Red);
        e.separate(p.xs, 280 + k, p.end, 300 - k, Red);
        // id's period ends by chaining back to its zero line, leaving the current point at (end,
        // 320) and, after the last period, at (600, 320).
        e.to(p.end, 320, Red);
    }
}

Expected series(double reglage)
{
    Expected e;
    // Grey zero lines at the five trace heights, all from 300 to 620, beyond the last period's end
    // at 600.
    for (double y : {80, 140, 200, 260, 320})
        e.separate(300, y, 620, y, Grey);
    e.label("Uc", 305, 25, Navy);
    e.label("Uh", 305, 85, Navy);
    e.label("im", 305, 145, Red);
    e.label("ih", 305, 205, Red);
    e.label("id", 305, 265, Red);
    // Uc starts high at 40, drops to 80 at each switching instant and returns to 40 at each
    // period's end, chained all the way.
    e.place(300, 40);
    for (const Period &p : periods(reglage)) {
        e.to(p.xs, 40, Navy);
        e.to(p.xs, 80, Navy);
        e.to(p.end, 80, Navy);
        e.to(p.end, 40, Navy);
    }
    e.place(300, 140);
    for (const Period &p : periods(reglage)) {
        e.to(p.xs, 140, Navy);
        e.to(p.xs, 100, Navy);
        e.to(p.end, 100, Navy);
        e.to(p.end, 140, Navy);
    }
    currents(e, reglage);
    return e;
}

// Without Uh, the 140 axis and the Uh label are not drawn; Uc is inverted compared with the series
// table, starting at 80 and rising to 40 at each switching instant.
Expected parallel(double reglage)
{
    Expected e;
    for (double y : {80, 200, 260, 320})
        e.separate(300, y, 620, y, Grey);
    e.label("Uc", 305, 25, Navy);
    e.label("im", 305, 145, Red);
    e.label("ih", 305, 205, Red);
    e.label("id", 305, 265, Red);
    e.place(300, 80);
    for (const Period &p : periods(reglage)) {
        e.to(p.xs, 80, Navy);
        e.to(p.xs, 40, Navy);
        e.to(p.end, 40, Navy);
        e.to(p.end, 80, Navy);
    }
    currents(e, reglage);
    return e;
}

Expected reversible(double reglage)
{
    const double k = ripple(reglage);
    // Exactly one of the three flags holds: 50 stops the motor, above 50 it turns forward, below
    // it turns backward.
    const bool stopped = reglage == 50;
    const bool forward = reglage > 50;
    const bool backward = reglage < 50;
    const auto all = periods(reglage);

    Expected e;
    for (double y : {50, 120, 190, 240, 310, 360})
        e.separate(300, y, 620, y, Grey);
    e.label("Uc", 305, 15, Navy);
    e.label("i", 305, 75, Red);
    e.label("i(T2) i(T'1)", 305, 190, Black);
    e.label("i(D1) i(D'2)", 305, 240, Black);
    e.label("i(T1) i(T'2)", 305, 310, Black);
    e.label("i(D2) i(D'1)", 305, 360, Black);

    e.place(300, 30);
    for (const Period &p : all) {
        e.to(p.xs, 30, Navy);
        e.to(p.xs, 70, Navy);
        e.to(p.end, 70, Navy);
        e.to(p.end, 30, Navy);
    }
    const double from = stopped ? 130 : forward ? 100 : 160;
    const double peak = stopped ? 110 : forward ? 80 : 140;
    for (const Period &p : all) {
        e.separate(p.x0, from - k, p.xs, peak + k, Red);
        e.separate(p.xs, peak + k, p.end, from - k, Red);
    }
    // A pair that does not conduct is drawn as one flat line from 300 to 600 in each of the three
    // periods, three times over the same pixels.
    for (const Period &p : all) { // T2 and T'1
        if (forward) {
            e.separate(p.x0, 170 - k, p.xs, 150 + k, Green);
            e.to(p.xs, 190, Green);
            e.to(p.end, 190, Green);
            e.to(p.end, 170 - k, Green);
        } else if (backward) {
            e.separate(300, 190, 600, 190, Green);
        } else {
            // The stopped-motor pattern uses fixed quarter-period offsets 25, 50 and 75 from x0
            // rather than xs; at reglage 50, x0 + 50 equals xs.
            e.separate(p.x0, 190, p.x0 + 25, 190, Green);
            e.to(p.x0 + 50, 180, Green);
            e.to(p.x0 + 50, 190, Green);
            e.to(p.end, 190, Green);
        }
    }
    for (const Period &p : all) { // D1 and D'2
        if (forward) {
            e.separate(p.x0, 240, p.xs, 240, Green);
            e.separate(p.xs, 240, p.xs, 200 + k, Green);
            e.separate(p.xs, 200 + k, p.end, 220 - k, Green);
            e.to(p.end, 240, Green);
        } else if (backward) {
            e.separate(300, 240, 600, 240, Green);
        } else {
            e.separate(p.x0, 240, p.x0 + 50, 240, Green);
            e.to(p.x0 + 50, 230, Green);
            e.to(p.x0 + 75, 240, Green);
            e.to(p.end, 240, Green);
        }
    }
    for (const Period &p : all) { // T1 and T'2
        if (backward) {
            e.separate(p.x0, 310, p.xs, 310, Green);
            e.to(p.xs, 290 - k, Green);
            e.separate(p.xs, 290 - k, p.end, 270 + k, Green);
            e.to(p.end, 310, Green);
        } else if (forward) {
            e.separate(300, 310, 600, 310, Green);
        } else {
            e.separate(p.x0, 310, p.x0 + 75, 310, Green);
            e.to(p.end, 300, Green);
            e.to(p.end, 310, Green);
        }
    }
    for (const Period &p : all) { // D2 and D'1
        if (backward) {
            e.separate(p.x0, 320 + k, p.xs, 340 - k, Green);
            e.to(p.xs, 360, Green);
            e.to(p.end, 360, Green);
            e.to(p.end, 320 + k, Green);
        } else if (forward) {
            e.separate(300, 360, 600, 360, Green);
        } else {
            e.separate(p.x0, 350, p.x0 + 25, 360, Green);
            e.to(p.end, 360, Green);
            e.to(p.end, 350, Green);
        }
    }
    return e;
}

// Names the three drawing routines so a data row can choose one.
enum class Routine { Serie, Parallele, Reversible };

// Reversible leaves the switch and takes the final return, as does any value that is neither Serie
// nor Parallele.
Expected expectedFor(Routine routine, double reglage)
{
    switch (routine) {
    case Routine::Serie:
        return series(reglage);
    case Routine::Parallele:
        return parallel(reglage);
    case Routine::Reversible:
        break;
    }
    return reversible(reglage);
}

void draw(Routine routine, Canvas &c, SharedState &ep)
{
    switch (routine) {
    case Routine::Serie:
        HachDrawing::GrapheSerie(c, ep);
        break;
    case Routine::Parallele:
        HachDrawing::GrapheParallele(c, ep);
        break;
    case Routine::Reversible:
        HachDrawing::GrapheReversible(c, ep);
        break;
    }
}

// The lines in that colour lying wholly between two heights (inclusive).
std::vector<DrawOp> linesBetween(const RecordingCanvas &c, Rgb colour, double top, double bottom)
{
    // Both bounds are inclusive, so a line lying exactly on top or bottom counts; text ops are
    // never included.
    std::vector<DrawOp> out;
    for (const DrawOp &op : c.operations())
        if (op.kind == DrawOp::Kind::Line && op.colour == colour && std::min(op.y1, op.y2) >= top
            && std::max(op.y1, op.y2) <= bottom)
            out.push_back(op);
    return out;
}

// Highest and lowest y reached by those lines that are not flat on the zero
// line `zero`.
std::pair<double, double> extremes(const std::vector<DrawOp> &lines, double zero)
{
    double top = 1e9;
    double bottom = -1e9;
    for (const DrawOp &op : lines) {
        for (float y : {op.y1, op.y2}) {
            if (y == float(zero))
                continue;
            top = std::min(top, double(y));
            bottom = std::max(bottom, double(y));
        }
    }
    return {top, bottom};
}

// The x of the vertical lines among them, in drawing order.
std::vector<double> verticalsAt(const std::vector<DrawOp> &lines)
{
    std::vector<double> out;
    for (const DrawOp &op : lines)
        if (op.x1 == op.x2)
            out.push_back(op.x1);
    return out;
}

SharedState stateAt(double reglage)
{
    SharedState ep;
    ep.Reglage = reglage;
    // Starting OrigineX at -7 shows that each drawing sets it itself: drawingFollowsTheTables
    // expects 300 afterwards.
    ep.OrigineX = -7; // whatever an earlier drawing left
    return ep;
}

} // namespace

// Registering Routine lets it be used as a QTest data column.
Q_DECLARE_METATYPE(Routine)

class HachDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void drawingFollowsTheTables_data();
    void drawingFollowsTheTables();

    void currentLevels_data();
    void currentLevels();
    void switchingInstants_data();
    void switchingInstants();
    void seriesTraceEnds();
    void parallelLeavesTheBandAboveImEmpty();
    void reversibleStoppedMotor();
    void reversiblePairsThatDoNotConduct_data();
    void reversiblePairsThatDoNotConduct();
    void stoppedMotorPicture();
};

void HachDrawingTest::drawingFollowsTheTables_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<double>("reglage");
    const std::pair<const char *, Routine> routines[] = {
        {"GrapheSerie", Routine::Serie},
        {"GrapheParallele", Routine::Parallele},
        {"GrapheReversible", Routine::Reversible},
    };
    // Six settings for each routine, eighteen rows in all, named by the duty ratio, e.g.
    // "GrapheSerie a = 0.45"; 50 is the ripple-free and stopped case, and 45 and 55 give a
    // fractional ripple of 0.5.
    for (const auto &[name, routine] : routines)
        for (double reglage : {10.0, 45.0, 50.0, 55.0, 89.0, 90.0})
            QTest::addRow("%s a = %g", name, reglage / 100) << routine << reglage;
}

void HachDrawingTest::drawingFollowsTheTables()
{
    QFETCH(Routine, routine);
    QFETCH(double, reglage);

    ChainCanvas canvas;
    // A stale current point: a first to() that wrongly chained from it would show up as a line
    // from (12, 34).
    canvas.moveTo(12, 34); // a current point left by an earlier drawing
    SharedState ep = stateAt(reglage);
    draw(routine, canvas, ep);
    const Expected expected = expectedFor(routine, reglage);

    const std::vector<DrawOp> &ops = canvas.operations();
    // The common prefix is compared first so that a mismatch names the first differing operation;
    // the sizes are compared afterwards.
    for (std::size_t i = 0; i < std::min(ops.size(), expected.ops.size()); ++i)
        QVERIFY2(ops[i] == expected.ops[i],
                 qPrintable(QString("operation %1: %2 instead of %3").arg(i).arg(describe(ops[i]),
                                                                                   describe(expected.ops[i]))));
    QCOMPARE(ops.size(), expected.ops.size());
    // Separate segments and segments from the current point, as in the tables.
    QCOMPARE(canvas.chained.size(), expected.chained.size());
    for (std::size_t i = 0; i < expected.chained.size(); ++i)
        QVERIFY2(canvas.chained[i] == expected.chained[i], qPrintable(QString("line %1").arg(i)));

    QCOMPARE(ep.OrigineX, 300.0);
    QCOMPARE(ep.Reglage, reglage);
    // Series and parallel end with id's last step back to 320 at x = 600; the reversible drawing's
    // last point depends on the direction, so it is not checked.
    if (routine != Routine::Reversible)
        QVERIFY(canvas.currentPoint() == (PointF{600, 320}));
}

void HachDrawingTest::currentLevels_data()
{
    // Heights reached by a current between its zero line and the next trace.
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<double>("reglage");
    QTest::addColumn<double>("top");    // band searched
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("zero");
    QTest::addColumn<double>("highest"); // smallest y
    QTest::addColumn<double>("lowest");

    // With a = 0.5 the ripple is 0, so each current spans exactly 20 pixels from 20 to 40 above
    // its zero line.
    QTest::newRow("series im, a = 0.5") << Routine::Serie << 50.0 << 150.0 << 200.0 << 200.0 << 160.0 << 180.0;
    QTest::newRow("series ih, a = 0.5") << Routine::Serie << 50.0 << 210.0 << 260.0 << 260.0 << 220.0 << 240.0;
    QTest::newRow("series id, a = 0.5") << Routine::Serie << 50.0 << 270.0 << 320.0 << 320.0 << 280.0 << 300.0;
    QTest::newRow("series im, a = 0.1") << Routine::Serie << 10.0 << 150.0 << 200.0 << 200.0 << 164.0 << 176.0;
    QTest::newRow("series im, a = 0.55") << Routine::Serie << 55.0 << 150.0 << 200.0 << 200.0 << 160.5 << 179.5;
    QTest::newRow("series id, a = 0.45") << Routine::Serie << 45.0 << 270.0 << 320.0 << 320.0 << 280.5 << 299.5;
    QTest::newRow("parallel im, a = 0.1") << Routine::Parallele << 10.0 << 150.0 << 200.0 << 200.0 << 164.0
                                          << 176.0;
    QTest::newRow("parallel im, a = 0.5") << Routine::Parallele << 50.0 << 150.0 << 200.0 << 200.0 << 160.0
                                          << 180.0;
    // Reglage 89 gives k = 3.9, so ih runs from 220 + 3.9 = 223.9 to 240 - 3.9 = 236.1.
    QTest::newRow("parallel ih, a = 0.89") << Routine::Parallele << 89.0 << 210.0 << 260.0 << 260.0 << 223.9
                                           << 236.1;
    QTest::newRow("reversible i, a = 0.9") << Routine::Reversible << 90.0 << 75.0 << 165.0 << 120.0 << 84.0
                                           << 96.0;
    QTest::newRow("reversible i, a = 0.1") << Routine::Reversible << 10.0 << 75.0 << 165.0 << 120.0 << 144.0
                                           << 156.0;
    QTest::newRow("reversible i, a = 0.45") << Routine::Reversible << 45.0 << 75.0 << 165.0 << 120.0 << 140.5
                                            << 159.5;
    QTest::newRow("reversible i, a = 0.55") << Routine::Reversible << 55.0 << 75.0 << 165.0 << 120.0 << 80.5
                                            << 99.5;
    QTest::newRow("reversible i, a = 0.5") << Routine::Reversible << 50.0 << 75.0 << 165.0 << 120.0 << 110.0
                                           << 130.0;
    // The bands of the pairs start low enough to include their peaks at 150 + k and 200 + k but
    // stop short of the previous trace.
    QTest::newRow("reversible T2 T'1, a = 0.9") << Routine::Reversible << 90.0 << 140.0 << 190.0 << 190.0
                                                << 154.0 << 166.0;
    QTest::newRow("reversible D1 D'2, a = 0.9") << Routine::Reversible << 90.0 << 195.0 << 240.0 << 240.0
                                                << 204.0 << 216.0;
    QTest::newRow("reversible T1 T'2, a = 0.1") << Routine::Reversible << 10.0 << 260.0 << 310.0 << 310.0
                                                << 274.0 << 286.0;
    QTest::newRow("reversible D2 D'1, a = 0.1") << Routine::Reversible << 10.0 << 315.0 << 360.0 << 360.0
                                                << 324.0 << 336.0;
}

void HachDrawingTest::currentLevels()
{
    QFETCH(Routine, routine);
    QFETCH(double, reglage);
    QFETCH(double, top);
    QFETCH(double, bottom);
    QFETCH(double, zero);
    QFETCH(double, highest);
    QFETCH(double, lowest);

    RecordingCanvas canvas;
    SharedState ep = stateAt(reglage);
    draw(routine, canvas, ep);
    const Rgb colour = routine == Routine::Reversible && zero != 120 ? Green : Red;
    const auto lines = linesBetween(canvas, colour, top, bottom);
    QVERIFY(!lines.empty());
    const auto [high, low] = extremes(lines, zero);
    // The canvas stores floats, so the expected heights are rounded to float too; 223.9 is not
    // exact in either type.
    QCOMPARE(high, double(float(highest)));
    QCOMPARE(low, double(float(lowest)));
}

void HachDrawingTest::switchingInstants_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<double>("reglage");
    QTest::addColumn<std::vector<double>>("verticals"); // of the voltage Uc, in order

    // Uc has a vertical at each switching instant and each period's end; at a = 0.1 these are 310,
    // 400, 410, 500, 510, 600, and none at 300, where Uc starts horizontally.
    QTest::newRow("series, a = 0.5") << Routine::Serie << 50.0
                                     << std::vector<double>{350, 400, 450, 500, 550, 600};
    QTest::newRow("series, a = 0.1") << Routine::Serie << 10.0
                                     << std::vector<double>{310, 400, 410, 500, 510, 600};
    QTest::newRow("parallel, a = 0.1") << Routine::Parallele << 10.0
                                       << std::vector<double>{310, 400, 410, 500, 510, 600};
    QTest::newRow("parallel, a = 0.89") << Routine::Parallele << 89.0
                                        << std::vector<double>{389, 400, 489, 500, 589, 600};
    QTest::newRow("reversible, a = 0.5") << Routine::Reversible << 50.0
                                         << std::vector<double>{350, 400, 450, 500, 550, 600};
}

void HachDrawingTest::switchingInstants()
{
    QFETCH(Routine, routine);
    QFETCH(double, reglage);
    QFETCH(std::vector<double>, verticals);

    RecordingCanvas canvas;
    SharedState ep = stateAt(reglage);
    draw(routine, canvas, ep);
    // Uc lies between 30 and 70 in the reversible drawing and between 40 and 80 in the other two.
    const double top = routine == Routine::Reversible ? 30 : 40;
    const double bottom = routine == Routine::Reversible ? 70 : 80;
    std::vector<DrawOp> uc;
    for (const DrawOp &op : linesBetween(canvas, Navy, top, bottom))
        uc.push_back(op);
    QCOMPARE(verticalsAt(uc), verticals);
}

void HachDrawingTest::seriesTraceEnds()
{
    RecordingCanvas canvas;
    SharedState ep = stateAt(50);
    HachDrawing::GrapheSerie(canvas, ep);

    // Uc has no vertical at x = 300 and ends rising from 80 to 40 at x = 600.
    const auto uc = linesBetween(canvas, Navy, 40, 80);
    QCOMPARE(uc.front().x1, 300.0f);
    QCOMPARE(uc.front().y1, 40.0f);
    QVERIFY(uc.back() == (DrawOp{DrawOp::Kind::Line, 600, 80, 600, 40, Navy, {}}));
    // Uh ends falling from 100 to 140 at x = 600.
    const auto uh = linesBetween(canvas, Navy, 100, 140);
    QVERIFY(uh.back() == (DrawOp{DrawOp::Kind::Line, 600, 100, 600, 140, Navy, {}}));
    // ih rises from its zero line at 400, 500 and 600 but not at 300, where it
    // starts at 240 - k.
    const auto ih = linesBetween(canvas, Red, 220, 260);
    std::vector<double> rises;
    for (const DrawOp &op : ih)
        if (op.x1 == op.x2 && op.y1 == 260 && op.y2 == 240)
            rises.push_back(op.x1);
    // The rise at x = 600 is the last chained step of the last period.
    QCOMPARE(rises, (std::vector<double>{400, 500, 600}));
    QVERIFY(ih.front() == (DrawOp{DrawOp::Kind::Line, 300, 240, 350, 220, Red, {}}));
}

void HachDrawingTest::parallelLeavesTheBandAboveImEmpty()
{
    // Without Uh, no line may reach into the open band between 80 and 145; lines lying on 80, such
    // as Uc's low level and the axis, are allowed.
    for (double reglage : {10.0, 50.0, 89.0}) {
        RecordingCanvas canvas;
        SharedState ep = stateAt(reglage);
        HachDrawing::GrapheParallele(canvas, ep);
        for (const DrawOp &op : canvas.operations()) {
            if (op.kind != DrawOp::Kind::Line)
                continue;
            QVERIFY2(!(std::max(op.y1, op.y2) > 80 && std::min(op.y1, op.y2) < 145), qPrintable(describe(op)));
        }
    }
}

void HachDrawingTest::reversibleStoppedMotor()
{
    // At a = 0.5 the pairs conduct a quarter period each; D2 and D'1 end
    // every period with a step from 360 up to 350, at x = 600 too.
    RecordingCanvas canvas;
    SharedState ep = stateAt(50);
    HachDrawing::GrapheReversible(canvas, ep);
    const auto d2 = linesBetween(canvas, Green, 350, 360);
    std::vector<double> steps;
    for (const DrawOp &op : d2)
        if (op.x1 == op.x2 && op.y1 == 360 && op.y2 == 350)
            steps.push_back(op.x1);
    QCOMPARE(steps, (std::vector<double>{400, 500, 600}));
    // The motor current crosses its zero line at a quarter and three quarters.
    const auto i = linesBetween(canvas, Red, 110, 130);
    QCOMPARE(i.size(), std::size_t(6));
    for (std::size_t n = 0; n < i.size(); ++n) {
        const DrawOp &op = i[n];
        const double x0 = 300 + 100 * double(n / 2);
        const double crossing = op.x1 + (120 - op.y1) * (op.x2 - op.x1) / (op.y2 - op.y1);
        QCOMPARE(crossing, n % 2 == 0 ? x0 + 25 : x0 + 75);
    }
}

void HachDrawingTest::reversiblePairsThatDoNotConduct_data()
{
    QTest::addColumn<double>("reglage");
    QTest::addColumn<QList<double>>("flat"); // zero lines of the pairs drawn flat
    // Going forward (a > 0.5) T1, T'2, D2 and D'1 stay flat on 310 and 360; going backward T2,
    // T'1, D1 and D'2 stay flat on 190 and 240.
    QTest::newRow("a = 0.9") << 90.0 << QList<double>{310, 360};
    QTest::newRow("a = 0.55") << 55.0 << QList<double>{310, 360};
    QTest::newRow("a = 0.45") << 45.0 << QList<double>{190, 240};
    QTest::newRow("a = 0.1") << 10.0 << QList<double>{190, 240};
}

void HachDrawingTest::reversiblePairsThatDoNotConduct()
{
    QFETCH(double, reglage);
    QFETCH(QList<double>, flat);
    RecordingCanvas canvas;
    SharedState ep = stateAt(reglage);
    HachDrawing::GrapheReversible(canvas, ep);
    for (double y : flat) {
        // Three times over the same pixels, ending at 600 where the grey line
        // under it goes on to 620.
        const auto lines = linesBetween(canvas, Green, y, y);
        QCOMPARE(lines.size(), std::size_t(3));
        for (const DrawOp &op : lines)
            QVERIFY(op == (DrawOp{DrawOp::Kind::Line, 300, float(y), 600, float(y), Green, {}}));
        // The 45 pixels above the flat line hold no other green line, so a pair that does not
        // conduct draws nothing but its flat lines.
        QCOMPARE(linesBetween(canvas, Green, y - 45, y).size(), std::size_t(3));
    }
}

void HachDrawingTest::stoppedMotorPicture()
{
    RecordingCanvas canvas;
    // A teal pen is set first, so any operation that took the canvas colour instead of an explicit
    // one would not match.
    canvas.setForeColour(Palette::Teal);
    HachDrawing::StoppedMotor(canvas);
    // The stopped-motor picture has labels first and then axes: Uc's axis in navy, the current
    // axes in red, and no Uh label or 140 axis.
    const std::vector<DrawOp> expected = {
        {DrawOp::Kind::Text, 305, 25, 305, 25, Navy, "Uc"},
        {DrawOp::Kind::Text, 305, 145, 305, 145, Red, "im"},
        {DrawOp::Kind::Text, 305, 205, 305, 205, Red, "ih"},
        {DrawOp::Kind::Text, 305, 265, 305, 265, Red, "id"},
        {DrawOp::Kind::Line, 300, 80, 620, 80, Navy, {}},
        {DrawOp::Kind::Line, 300, 200, 620, 200, Red, {}},
        {DrawOp::Kind::Line, 300, 260, 620, 260, Red, {}},
        {DrawOp::Kind::Line, 300, 320, 620, 320, Red, {}},
    };
    QCOMPARE(canvas.operations().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        QVERIFY2(canvas.operations()[i] == expected[i], qPrintable(describe(canvas.operations()[i])));
}

QTEST_MAIN(HachDrawingTest)
#include "hachdrawing_test.moc"

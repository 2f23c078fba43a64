// The oscillograms of the phase-angle AC controllers, checked on a recording
// canvas: the three-phase network, the single-phase routine at the ends and
// the middle of its range, and the three-phase routine at every boundary of
// its five cases.
#include "core/colour.h"
#include "core/recordingcanvas.h"
#include "core/rounding.h"
#include "core/sharedstate.h"
#include "controllers/graddrawing.h"
#include "traces.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr double Pi = 3.141592654;

SharedState stateFor(int degrees)
{
    SharedState ep;
    ep.Pi = Pi;
    ep.Reglage = degrees;
    ep.AnglePixel = pixelsOf(degrees);
    ep.OrigineX = -1000; // a value left by an earlier drawing
    return ep;
}

// The sample values the drawings are made of.
double s(double i) { return Fix(50 * std::sin(0.04 * i)); }
double p(double i) { return Fix(30 * std::sin(0.04 * i)); }
double h(double i) { return Fix(45 * std::sin(0.04 * i)); }
double a(double i) { return Fix(std::sin(0.04 * i + Pi / 6) * 52 / 2); }
double c(double i) { return Fix(std::sin(0.04 * i + 5 * Pi / 6) * 52 / 2); }

// The lines and pixels of one colour, in drawing order.
std::vector<DrawOp> traceIn(const RecordingCanvas &canvas, Rgb colour)
{
    std::vector<DrawOp> ops;
    for (const DrawOp &op : canvas.operations())
        if (op.kind != DrawOp::Kind::Text && op.colour == colour)
            ops.push_back(op);
    return ops;
}

Point startOf(const DrawOp &op) { return {op.x1, op.y1}; }
Point endOf(const DrawOp &op) { return {op.x2, op.y2}; }

double leftmost(const std::vector<DrawOp> &ops)
{
    double x = 1e9;
    for (const DrawOp &op : ops)
        x = std::min({x, double(op.x1), double(op.x2)});
    return x;
}

double rightmost(const std::vector<DrawOp> &ops)
{
    double x = -1e9;
    for (const DrawOp &op : ops)
        x = std::max({x, double(op.x1), double(op.x2)});
    return x;
}

int pixelCount(const std::vector<DrawOp> &ops)
{
    return int(std::count_if(ops.begin(), ops.end(), [](const DrawOp &op) { return op.kind == DrawOp::Kind::Pixel; }));
}

// Whether the chain of lines passes through these points one after the other.
bool passesThrough(const std::vector<Point> &chain, const std::vector<Point> &run)
{
    return std::search(chain.begin(), chain.end(), run.begin(), run.end()) != chain.end();
}

std::vector<Point> chainOf(const std::vector<DrawOp> &lines)
{
    QString broken;
    return polyline(lines, &broken);
}

QString text(Point point) { return QStringLiteral("(%1, %2)").arg(point.x).arg(point.y); }

} // namespace

Q_DECLARE_METATYPE(Point)

class GradDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void sinusDrawsTheNetwork();

    void monophaseAxesLabelsAndSupply();
    void monophaseTraces_data();
    void monophaseTraces();
    void monophaseAt90Degrees();

    void triCases_data();
    void triCases();
    void triAtZeroAndBlocked();
    void triAt30Degrees();
    void triDotsBetween90And150();
};

void GradDrawingTest::sinusDrawsTheNetwork()
{
    const SharedState ep = stateFor(90);
    RecordingCanvas canvas;
    GradDrawing::Sinus(canvas, ep);
    const std::vector<DrawOp> &ops = canvas.operations();
    QCOMPARE(ops.size(), std::size_t(3 + 6 * (315 + 1) + 2));
    const float axes[] = {80, 190, 300};
    for (int k = 0; k < 3; ++k)
        QVERIFY(ops[std::size_t(k)] == (DrawOp{DrawOp::Kind::Line, 300, axes[k], 620, axes[k], Palette::Axis, {}}));

    struct Curve {
        const char *name;
        Point start;
        double amplitude;
        double phase;
        Rgb colour;
        Point label;
    };
    const Curve curves[] = {
        {"V1", {300, 80}, 30, 0, Palette::Blue, {320, 37}},
        {"V2", {300, 106}, 30, -2 * Pi / 3, Palette::Maroon, {372, 37}},
        {"V3", {300, 55}, 30, -4 * Pi / 3, Palette::Green, {425, 37}},
        {"U12", {300, 55}, 52, Pi / 6, Palette::Teal, {320, 15}},
        {"U23", {300, 132}, 52, 3 * Pi / 2, Palette::Red, {372, 15}},
        {"U31", {300, 55}, 52, 5 * Pi / 6, Palette::Navy, {424, 15}},
    };
    std::size_t at = 3;
    for (const Curve &curve : curves) {
        Point from = curve.start;
        for (int i = 0; i <= 314; ++i, ++at) {
            // Int rounds toward minus infinity: below the axis it is one
            // pixel lower than truncation.
            const Point to{300.0 + i, 80 - std::floor(curve.amplitude * std::sin(0.04 * i + curve.phase))};
            const DrawOp &op = ops[at];
            QVERIFY2(op.kind == DrawOp::Kind::Line && startOf(op) == from && endOf(op) == to && op.colour == curve.colour,
                     qPrintable(QStringLiteral("%1 sample %2").arg(curve.name).arg(i)));
            from = to;
        }
        const DrawOp &label = ops[at++];
        QCOMPARE(label.kind, DrawOp::Kind::Text);
        QCOMPARE(QString::fromStdString(label.text), QString::fromLatin1(curve.name));
        QCOMPARE(startOf(label), curve.label);
        QVERIFY(label.colour == curve.colour);
    }
    // V1 at sample 100 is 30 sin 4 = -22.7: drawn at 80 + 23.
    QCOMPARE(double(ops[3 + 100].y2), 103.0);
    QVERIFY(ops[at] == (DrawOp{DrawOp::Kind::Text, 300, 150, 300, 150, Palette::Green, "Ud"}));
    QVERIFY(ops[at + 1] == (DrawOp{DrawOp::Kind::Text, 300, 260, 300, 260, Palette::Maroon, "Uc"}));
}

void GradDrawingTest::monophaseAxesLabelsAndSupply()
{
    SharedState ep = stateFor(90);
    RecordingCanvas canvas;
    GradDrawing::GradMonophase(canvas, ep);
    const std::vector<DrawOp> &ops = canvas.operations();
    for (int k = 0; k < 3; ++k) {
        const float y = std::array<float, 3>{80, 190, 300}[std::size_t(k)];
        QVERIFY(ops[std::size_t(k)] == (DrawOp{DrawOp::Kind::Line, 300, y, 620, y, Palette::Axis, {}}));
    }
    QVERIFY(ops[3] == (DrawOp{DrawOp::Kind::Text, 305, 25, 305, 25, Palette::Navy, "V"}));
    QVERIFY(ops[4] == (DrawOp{DrawOp::Kind::Text, 305, 135, 305, 135, Palette::Green, "Ud"}));
    QVERIFY(ops[5] == (DrawOp{DrawOp::Kind::Text, 305, 245, 305, 245, Palette::Maroon, "Uc"}));

    std::vector<Point> expected = {{300, 80}};
    for (int i = 0; i <= 314; ++i)
        expected.push_back({300.0 + i, 80 - s(i)});
    QString broken;
    const std::vector<Point> supply = polyline(linesIn(canvas, Palette::Navy), &broken);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    QCOMPARE(firstDifference(supply, expected), QString());
    // The sines at 79 and 157 are slightly negative: truncated to 0.
    QCOMPARE(s(79), 0.0);
    QCOMPARE(s(157), 0.0);
}

void GradDrawingTest::monophaseTraces_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<Point>("udLast");
    QTest::addColumn<int>("udLines");
    QTest::addColumn<Point>("ucLast");
    QTest::addColumn<int>("ucLines");
    QTest::addColumn<double>("origin");
    // x = 0: Ud stays on its axis and ends at 614; Uc is the supply to 615.
    QTest::newRow("0") << 0 << Point{614, 190} << 11 << Point{615, 299} << 325 << 314.0;
    QTest::newRow("1") << 1 << Point{614, 190} << 11 << Point{615, 299} << 325 << 314.0;
    QTest::newRow("90") << 90 << Point{615, 189} << 168 << Point{615, 300} << 167 << 314.0;
    QTest::newRow("179") << 179 << Point{615, 189} << 320 << Point{615, 300} << 15 << 314.0;
    // Never fired: Ud is the supply, Uc one flat line; OrigineX untouched.
    QTest::newRow("180") << 180 << Point{614, 190} << 315 << Point{615, 300} << 1 << -1000.0;
}

void GradDrawingTest::monophaseTraces()
{
    QFETCH(int, degrees);
    QFETCH(Point, udLast);
    QFETCH(int, udLines);
    QFETCH(Point, ucLast);
    QFETCH(int, ucLines);
    QFETCH(double, origin);
    SharedState ep = stateFor(degrees);
    RecordingCanvas canvas;
    GradDrawing::GradMonophase(canvas, ep);

    QString broken;
    const std::vector<DrawOp> udLinesDrawn = linesIn(canvas, Palette::Green);
    const std::vector<Point> ud = polyline(udLinesDrawn, &broken);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    const std::vector<Point> uc = polyline(linesIn(canvas, Palette::Maroon), &broken);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    QCOMPARE(ud.front(), (Point{300, 190}));
    QCOMPARE(uc.front(), (Point{300, 300}));
    QCOMPARE(ud.back(), udLast);
    QCOMPARE(uc.back(), ucLast);
    QCOMPARE(int(udLinesDrawn.size()), udLines);
    QCOMPARE(int(uc.size()) - 1, ucLines);
    QVERIFY(rightmost(traceIn(canvas, Palette::Green)) <= 615);
    QVERIFY(rightmost(traceIn(canvas, Palette::Maroon)) <= 615);
    QCOMPARE(ep.OrigineX, origin);

    if (degrees == 0) {
        for (const Point &point : ud)
            QCOMPARE(point.y, 190.0);
    }
    if (degrees == 180) {
        for (int i = 0; i <= 314; ++i)
            QCOMPARE(ud[std::size_t(i) + 1], (Point{300.0 + i, 190 - s(i)}));
    }
}

void GradDrawingTest::monophaseAt90Degrees()
{
    // AnglePixel 39: Ud rises to 190 - s(39) = 141 and drops back at x = 339;
    // Uc jumps from 300 to 251 at x = 339, is back on its axis at 379, stays
    // there to 418, follows the negative half-wave down to 349 and is on
    // its axis again at 457, where the next period starts.
    SharedState ep = stateFor(90);
    RecordingCanvas canvas;
    GradDrawing::GradMonophase(canvas, ep);
    const std::vector<Point> ud = chainOf(linesIn(canvas, Palette::Green));
    const std::vector<Point> uc = chainOf(linesIn(canvas, Palette::Maroon));
    QCOMPARE(s(39), 49.0);
    QVERIFY(passesThrough(ud, {{339, 141}, {339, 190}, {378, 190}, {379, 190}}));
    QVERIFY(passesThrough(uc, {{300, 300}, {339, 300}, {339, 251}}));
    QVERIFY(passesThrough(uc, {{379, 300}, {418, 300}, {418, 349}}));
    QVERIFY(passesThrough(uc, {{456, 300 - s(156)}, {457, 300}, {496, 300}, {496, 251}}));
    double lowest = 0;
    for (const Point &point : uc)
        if (point.x > 418 && point.x < 457)
            lowest = std::max(lowest, point.y);
    QCOMPARE(lowest, 349.0);
}

void GradDrawingTest::triCases_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<Point>("udFirst");
    QTest::addColumn<Point>("udLast");
    QTest::addColumn<double>("udRight");
    QTest::addColumn<Point>("ucFirst");
    QTest::addColumn<Point>("ucLast");
    QTest::addColumn<double>("ucRight");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("origin");

    // x = 0: Uc is V1, Ud flat. OrigineX is not used.
    QTest::newRow("0") << 0 << Point{300, 190} << Point{614, 190} << 614.0 << Point{300, 300} << Point{614, 300}
                       << 614.0 << 0 << -1000.0;
    // 0 < x < 60: the loops that draw before testing join the sample past
    // 615; at A = 0 the last Ud cell starts at 690 and ends at once.
    QTest::newRow("1") << 1 << Point{300, 190} << Point{690, 190} << 690.0 << Point{300, 300} << Point{615, 297}
                       << 615.0 << 0 << 312.0;
    QTest::newRow("59") << 59 << Point{300, 190} << Point{616, 183} << 616.0 << Point{300, 300} << Point{616, 300}
                        << 616.0 << 0 << 312.0;
    // 60 to 90: Uc starts with the tail of the half-period before x = 300.
    QTest::newRow("60") << 60 << Point{300, 190} << Point{615, 185} << 615.0 << Point{300, 313} << Point{612, 300}
                        << 612.0 << 0 << 312.0;
    QTest::newRow("61") << 61 << Point{300, 190} << Point{615, 185} << 615.0 << Point{300, 313} << Point{612, 300}
                        << 612.0 << 0 << 312.0;
    QTest::newRow("89") << 89 << Point{300, 190} << Point{615, 190} << 615.0 << Point{300, 313} << Point{615, 310}
                        << 615.0 << 0 << 234.0;
    QTest::newRow("90") << 90 << Point{300, 190} << Point{615, 190} << 615.0 << Point{300, 313} << Point{615, 310}
                        << 615.0 << 0 << 234.0;
    // 90 to 150: the first Ud cell is drawn from x = 222; the -U31 / 2
    // stretches are rows of pixels.
    QTest::newRow("91") << 91 << Point{222, 190} << Point{615, 190} << 615.0 << Point{301, 312} << Point{615, 310}
                        << 615.0 << 111 << 234.0;
    QTest::newRow("149") << 149 << Point{222, 190} << Point{615, 188} << 615.0 << Point{300, 300}
                         << Point{615, 300} << 615.0 << 8 << 234.0;
    // From 150 on: Ud is V1, Uc flat.
    for (int degrees : {150, 179, 180})
        QTest::addRow("%d", degrees) << degrees << Point{300, 190} << Point{614, 190} << 614.0 << Point{300, 300}
                                     << Point{614, 300} << 614.0 << 0 << -1000.0;
}

void GradDrawingTest::triCases()
{
    QFETCH(int, degrees);
    QFETCH(Point, udFirst);
    QFETCH(Point, udLast);
    QFETCH(double, udRight);
    QFETCH(Point, ucFirst);
    QFETCH(Point, ucLast);
    QFETCH(double, ucRight);
    QFETCH(int, pixels);
    QFETCH(double, origin);

    SharedState ep = stateFor(degrees);
    RecordingCanvas canvas;
    GradDrawing::GradTri(canvas, ep);
    // Only the two traces: the network is Sinus's.
    for (const DrawOp &op : canvas.operations())
        QVERIFY(op.kind != DrawOp::Kind::Text && (op.colour == Palette::Green || op.colour == Palette::Maroon));

    const std::vector<DrawOp> ud = traceIn(canvas, Palette::Green);
    const std::vector<DrawOp> uc = traceIn(canvas, Palette::Maroon);
    QVERIFY(!ud.empty() && !uc.empty());
    QCOMPARE(startOf(ud.front()), udFirst);
    QCOMPARE(endOf(ud.back()), udLast);
    QCOMPARE(rightmost(ud), udRight);
    QCOMPARE(startOf(uc.front()), ucFirst);
    QCOMPARE(endOf(uc.back()), ucLast);
    QCOMPARE(rightmost(uc), ucRight);
    QCOMPARE(pixelCount(uc), pixels);
    QCOMPARE(pixelCount(ud), 0);
    QCOMPARE(ep.OrigineX, origin);
    // Nothing of Uc left of the axis start, whatever the case.
    QVERIFY2(leftmost(uc) >= 300, qPrintable(text({leftmost(uc), 0})));
    QCOMPARE(leftmost(ud), udFirst.x);
    // Ud first, then Uc.
    const auto &ops = canvas.operations();
    const auto firstUc = std::find_if(ops.begin(), ops.end(), [](const DrawOp &op) { return op.colour == Palette::Maroon; });
    const auto lastUd = std::find_if(ops.rbegin(), ops.rend(), [](const DrawOp &op) { return op.colour == Palette::Green; });
    if (degrees == 0)
        QVERIFY(firstUc < lastUd.base()); // at x = 0 Uc comes first
    else
        QVERIFY(lastUd.base() <= firstUc);
}

void GradDrawingTest::triAtZeroAndBlocked()
{
    // At x = 0 Uc follows V1 for two periods and Ud is flat; from 150 on the
    // roles swap.
    for (int degrees : {0, 150, 180}) {
        SharedState ep = stateFor(degrees);
        RecordingCanvas canvas;
        GradDrawing::GradTri(canvas, ep);
        const Rgb curveColour = degrees == 0 ? Palette::Maroon : Palette::Green;
        const Rgb flatColour = degrees == 0 ? Palette::Green : Palette::Maroon;
        const double axis = degrees == 0 ? 300 : 190;
        const double flatAxis = degrees == 0 ? 190 : 300;
        std::vector<Point> expected = {{300, axis}};
        for (int i = 0; i <= 314; ++i)
            expected.push_back({300.0 + i, axis - p(i)});
        QString broken;
        QCOMPARE(firstDifference(polyline(linesIn(canvas, curveColour), &broken), expected), QString());
        const std::vector<DrawOp> flat = linesIn(canvas, flatColour);
        QCOMPARE(flat.size(), std::size_t(1));
        QVERIFY(flat.front() == (DrawOp{DrawOp::Kind::Line, 300, float(flatAxis), 614, float(flatAxis), flatColour, {}}));
    }
}

void GradDrawingTest::triAt30Degrees()
{
    // A = 13: each half-period of Uc is 0 for 13 pixels, then V1, U12 / 2 for
    // 13 pixels from 26, V1, -U31 / 2 for 13 pixels from 52, V1; Ud is a
    // 3 V1 / 2 arc 13 pixels wide, then flat. The second half-period has the
    // opposite sign.
    SharedState ep = stateFor(30);
    QCOMPARE(ep.AnglePixel, 13.0);
    RecordingCanvas canvas;
    GradDrawing::GradTri(canvas, ep);
    const std::vector<Point> uc = chainOf(linesIn(canvas, Palette::Maroon));
    const std::vector<Point> ud = chainOf(linesIn(canvas, Palette::Green));
    QVERIFY(!uc.empty() && !ud.empty());
    for (double o : {0.0, 78.0, 156.0}) {
        const double sign = o == 78 ? -1 : 1;
        std::vector<Point> zero, fired, u12, u31, arc;
        for (int i = 0; i <= 13; ++i)
            zero.push_back({300 + o + i, 300});
        fired = {{313 + o, 300}, {313 + o, 300 - sign * p(13)}};
        for (int i = 26; i <= 39; ++i)
            u12.push_back({300 + o + i, 300 - sign * a(i)});
        for (int i = 52; i <= 65; ++i)
            u31.push_back({300 + o + i, 300 + sign * c(i)});
        for (int i = 0; i <= 13; ++i)
            arc.push_back({300 + o + i, 190 - sign * h(i)});
        arc.push_back({313 + o, 190});
        arc.push_back({378 + o, 190});
        QVERIFY2(passesThrough(uc, zero), qPrintable(QStringLiteral("zero at %1").arg(o)));
        QVERIFY2(passesThrough(uc, fired), qPrintable(QStringLiteral("firing at %1").arg(o)));
        QVERIFY2(passesThrough(uc, u12), qPrintable(QStringLiteral("U12 / 2 at %1").arg(o)));
        QVERIFY2(passesThrough(uc, u31), qPrintable(QStringLiteral("-U31 / 2 at %1").arg(o)));
        QVERIFY2(passesThrough(ud, arc), qPrintable(QStringLiteral("Ud at %1").arg(o)));
    }
    // -U31 / 2 is above the axis in the first half-period.
    QVERIFY(c(52) < 0);
}

void GradDrawingTest::triDotsBetween90And150()
{
    // x = 120 (A = 52): in each half-period the -U31 / 2 stretch, from
    // A + 26 = 78 to 91, is a row of pixels, one per column, after a jump
    // from the axis at 326 + O + A.
    SharedState ep = stateFor(120);
    RecordingCanvas canvas;
    GradDrawing::GradTri(canvas, ep);
    std::vector<DrawOp> pixels;
    for (const DrawOp &op : canvas.operations())
        if (op.kind == DrawOp::Kind::Pixel)
            pixels.push_back(op);
    QCOMPARE(pixels.size(), std::size_t(59));
    for (std::size_t k = 1; k < pixels.size(); ++k)
        QVERIFY(pixels[k].x1 > pixels[k - 1].x1);

    // First visible cell: O = 0, sign +1, the pixels from x = 378 to 391.
    const auto at = [&](double x) {
        return std::find_if(pixels.begin(), pixels.end(), [x](const DrawOp &op) { return op.x1 == float(x); });
    };
    for (int i = 78; i <= 91; ++i) {
        const auto pixel = at(300 + i);
        QVERIFY2(pixel != pixels.end(), qPrintable(QString::number(300 + i)));
        QCOMPARE(double(pixel->y1), 300 + c(i));
    }
    const DrawOp jump{DrawOp::Kind::Line, 378, 300, 378, float(300 + (c(79) - 1)), Palette::Maroon, {}};
    QVERIFY(std::find(canvas.operations().begin(), canvas.operations().end(), jump) != canvas.operations().end());
    // Ud's first cell lies left of the axis, from x = 222.
    const std::vector<DrawOp> ud = traceIn(canvas, Palette::Green);
    QVERIFY(ud.front() == (DrawOp{DrawOp::Kind::Line, 222, 190, 235, float(190 + p(13)), Palette::Green, {}}));
}

QTEST_GUILESS_MAIN(GradDrawingTest)
#include "graddrawing_test.moc"

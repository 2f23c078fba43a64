// The oscillograms of the three-phase rectifiers, checked operation by
// operation on a recording canvas: the supply curves of Sinus, the labels, the
// voltage Ud across the switch of phase 1 and the output voltage Uc of the
// half-wave rectifier, the six-thyristor bridge and the half-controlled bridge.
#include "core/colour.h"
#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "traces.h"
#include "rectifiers/tridrawing.h"

#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The same rounded π the state receives, so the expected sines use the value the routines read
// from ep.Pi.
constexpr double Pi = 3.141592654;

// Selects which of the three TriDrawing routines run calls; it is declared as a metatype below so
// it can be a data column.
enum class Routine { Simple, Tout, Mixte };

SharedState stateFor(int degrees)
{
    SharedState ep;
    ep.Pi = Pi;
    ep.Reglage = degrees;
    // The tests below expect pixelsOf to give 0 → 0, 3 → 1, 6 → 2, 60 and 61 → 26, 90 → 39 and 120
    // → 52.
    ep.AnglePixel = pixelsOf(degrees);
    return ep;
}

void run(Routine routine, RecordingCanvas &canvas, SharedState &ep)
{
    switch (routine) {
    case Routine::Simple:
        TriDrawing::GrapheTriphaseSimple(canvas, ep);
        break;
    case Routine::Tout:
        TriDrawing::GrapheTriphaseTout(canvas, ep);
        break;
    case Routine::Mixte:
        TriDrawing::GrapheTriphaseMixte(canvas, ep);
        break;
    }
}

// What a trace should look like: points at offsets d <= 0 are passed over,
// the last one passed over being where the first visible line starts; the
// first point with d > 314 ends the trace.
struct ExpectedTrace {
    std::vector<Point> points;
    // The last point passed over; it becomes the first point of the chain as soon as a visible
    // point arrives.
    Point skipped;

    // Returns false once d passes 314, which stops the generator; points with 0 < d ≤ 314 are
    // drawn.
    bool point(double d, double x, double y)
    {
        if (d > 314)
            return false;
        if (d > 0)
            lineTo(x, y);
        else
            skipped = {x, y};
        return true;
    }
    // Unlike point, lineTo has no 314 limit, so the drop and the zero piece of Ud are added even
    // when they reach past it.
    void lineTo(double x, double y)
    {
        // The first drawn point is preceded by the last skipped one, because the routine's first
        // line starts there.
        if (points.empty())
            points.push_back(skipped);
        points.push_back({x, y});
    }
};

// Ud: per period U12 (piece A), U13 (piece B), then, when visible, the drop to
// the axis and the zero piece up to d + 352.
ExpectedTrace expectedUd(Routine routine, double ap, double *lastOrigin)
{
    const bool halfWave = routine == Routine::Simple;
    // The period is the spacing between Ud cycles. x is d plus cA for piece A, cB for piece B and
    // cDrop for the drop: 301, 300 and 299 for the half-wave, 300, 299 and 298 for the bridges.
    const double period = halfWave ? 156 : 158;
    const double endOfB = halfWave ? 156 : 157;
    const double cA = halfWave ? 301 : 300;
    const double cB = cA - 1;
    const double cDrop = cA - 2;

    ExpectedTrace trace;
    // Starting at origin −period makes the first cycle partly hidden; its points at d ≤ 0 are only
    // passed over.
    for (double origin = -period;; origin += period) {
        *lastOrigin = origin;
        // Piece A has 53 samples, from ap + 52 to ap + 104. With ap = 0 and origin 0 it runs from
        // x = 353 to 405 for the half-wave.
        for (double i = ap + 52; i <= ap + 104; ++i) {
            const double d = i + origin;
            if (!trace.point(d, d + cA, 190 - std::trunc(52 * std::sin(0.04 * i + 7 * Pi / 3))))
                return trace;
        }
        // Piece B runs on from ap + 105 to ap + endOfB with the opposite sign, giving x = 405 to
        // 456 in the same example.
        for (double i = ap + 105; i <= ap + endOfB; ++i) {
            const double d = i + origin;
            if (!trace.point(d, d + cB, 190 + std::trunc(52 * std::sin(0.04 * i + 9 * Pi / 3))))
                return trace;
        }
        // The drop comes one step after piece B. With ap = 0 the half-wave gives d = 157, a drop
        // at x = 456 and a zero piece to 509, which is where the next period's piece A starts (52
        // + 156 + 301).
        const double d = ap + endOfB + 1 + origin;
        // Nothing is drawn when d ≤ 0. For the bridges at ap = 0 the first cycle gives d = 0 + 157
        // + 1 − 158 = 0, so the first zero piece is skipped.
        if (d > 0) {
            trace.lineTo(d + cDrop, 190);
            trace.lineTo(d + 352, 190);
        }
    }
}

// The line voltages as Uc uses them: amplitude 52, 0.04 radian per pixel, truncated toward zero.
double u12(double i)
{
    return std::trunc(52 * std::sin(0.04 * i + Pi / 3));
}

double u13(double i)
{
    return std::trunc(52 * std::sin(0.04 * i + 2 * Pi));
}

// Uc: cells of one or two pieces from OrigineX = -104.
ExpectedTrace expectedUc(Routine routine, double ap, double reglage, double *lastOrigin)
{
    ExpectedTrace trace;
    // Draws samples from..to inclusive at x = d + 300 around the axis 300. clamp puts negative
    // values on the axis and is set only for the half-controlled bridge.
    auto piece = [&](double origin, double from, double to, double (*value)(double), bool clamp) {
        for (double i = from; i <= to; ++i) {
            const double d = i + origin;
            const double v = value(i);
            if (!trace.point(d, d + 300, clamp && v < 0 ? 300 : 300 - v))
                return false;
        }
        return true;
    };
    // The phase voltage for the half-wave output, with amplitude 30 and phase π/6.
    const auto v1 = [](double i) { return std::trunc(30 * std::sin(0.04 * i + Pi / 6)); };

    // Cells start at origin −104, so the first visible output already lies inside a cell.
    for (double origin = -104;;) {
        *lastOrigin = origin;
        switch (routine) {
        case Routine::Simple:
            // A cell's last offset, ap + 52, equals the next cell's first, ap with origin + 52.
            // Every boundary therefore holds two points at the same x.
            if (!piece(origin, ap, ap + 52, v1, false))
                return trace;
            origin += 52;
            break;
        case Routine::Tout:
            // The full bridge changes cell every 26 pixels, each cell being a piece of U12 from ap
            // to ap + 26.
            if (!piece(origin, ap, ap + 26, u12, false))
                return trace;
            origin += 26;
            break;
        case Routine::Mixte:
            // Up to 60 degrees a cell is U12 from ap to 26, then U13 from 26 to 52 + ap; at ap =
            // 26 the U12 piece is a single point. Above 60 degrees U13 is drawn alone from ap.
            if (reglage <= 60) {
                if (!piece(origin, ap, 26, u12, true) || !piece(origin, 26, 52 + ap, u13, true))
                    return trace;
            } else if (!piece(origin, ap, 52 + ap, u13, true)) {
                return trace;
            }
            origin += 52;
            break;
        }
    }
}

} // namespace

// Lets QTest data columns carry Routine values.
Q_DECLARE_METATYPE(Routine)

class TriDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void sinusDrawsAxes();
    void sinusCurve_data();
    void sinusCurve();
    void sinusTakesPhasesFromSharedPi();

    void labelsComeFirst_data();
    void labelsComeFirst();

    void tracesFollowThePointRule_data();
    void tracesFollowThePointRule();

    void halfWaveAtZeroDelay();
    void halfWaveLastZeroPieceGoesPastTheAxis_data();
    void halfWaveLastZeroPieceGoesPastTheAxis();
    void bridgesSkipTheFirstZeroPieceAtZeroDelay_data();
    void bridgesSkipTheFirstZeroPieceAtZeroDelay();

    void mixteModelChangesAbove60Degrees_data();
    void mixteModelChangesAbove60Degrees();
    void mixteOutputNeverGoesBelowTheAxis();
    void toutAt120DegreesIsBelowTheAxis();

    void lastDrawnPointIsAtOffset314_data();
    void lastDrawnPointIsAtOffset314();
};

void TriDrawingTest::sinusDrawsAxes()
{
    const SharedState ep = stateFor(0);
    RecordingCanvas canvas;
    TriDrawing::Sinus(canvas, ep);
    const std::vector<DrawOp> &ops = canvas.operations();
    // Three axes, then six curves of 315 lines and a label each.
    QCOMPARE(ops.size(), std::size_t(3 + 6 * (315 + 1)));
    const float axes[] = {80, 190, 300};
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(ops[k].kind, DrawOp::Kind::Line);
        QVERIFY(ops[k].colour == Palette::Axis);
        // The axes run from x = 300 to 620 at y = 80, 190 and 300.
        QCOMPARE(ops[k].x1, 300.0f);
        QCOMPARE(ops[k].x2, 620.0f);
        QCOMPARE(ops[k].y1, axes[k]);
        QCOMPARE(ops[k].y2, axes[k]);
    }
}

void TriDrawingTest::sinusCurve_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("phase");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QPointF>("labelAt");

    // Colours are packed into an int for the data table and unpacked with shifts in sinusCurve.
    auto rgb = [](Rgb c) { return (c.r << 16) | (c.g << 8) | c.b; };
    // Phase voltages have amplitude 30 and line voltages 52, all drawn around y = 80.
    QTest::newRow("V1") << 0 << "V1" << 30.0 << Pi / 6 << QPointF(300, 65)
                        << rgb(Palette::Blue) << QPointF(305, 37);
    QTest::newRow("V2") << 1 << "V2" << 30.0 << -Pi / 2 << QPointF(300, 110)
                        << rgb(Palette::Maroon) << QPointF(365, 37);
    QTest::newRow("V3") << 2 << "V3" << 30.0 << -7 * Pi / 6 << QPointF(300, 65)
                        << rgb(Palette::Green) << QPointF(415, 37);
    QTest::newRow("U12") << 3 << "U12" << 52.0 << Pi / 3 << QPointF(300, 35)
                         << rgb(Palette::Teal) << QPointF(310, 15);
    QTest::newRow("U23") << 4 << "U23" << 52.0 << 5 * Pi / 3 << QPointF(300, 126)
                         << rgb(Palette::Red) << QPointF(360, 15);
    QTest::newRow("U31") << 5 << "U31" << 52.0 << Pi << QPointF(300, 80)
                         << rgb(Palette::Teal) << QPointF(410, 15);
}

void TriDrawingTest::sinusCurve()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(double, amplitude);
    QFETCH(double, phase);
    QFETCH(QPointF, start);
    QFETCH(int, colour);
    QFETCH(QPointF, labelAt);
    const Rgb expectedColour{std::uint8_t(colour >> 16), std::uint8_t(colour >> 8),
                             std::uint8_t(colour)};

    const SharedState ep = stateFor(0);
    RecordingCanvas canvas;
    TriDrawing::Sinus(canvas, ep);
    const std::vector<DrawOp> &ops = canvas.operations();
    // Curve k starts after the three axes and the k earlier curves of 316 operations each.
    const std::size_t first = 3 + std::size_t(index) * 316;

    // Each curve starts from its own start point, one line per pixel from
    // x = 300 to 614, the value truncated toward zero.
    QCOMPARE(double(ops[first].x1), start.x());
    QCOMPARE(double(ops[first].y1), start.y());
    for (int i = 0; i <= 314; ++i) {
        const DrawOp &op = ops[first + i];
        QCOMPARE(op.kind, DrawOp::Kind::Line);
        QVERIFY(op.colour == expectedColour);
        if (i > 0) {
            QCOMPARE(op.x1, ops[first + i - 1].x2);
            QCOMPARE(op.y1, ops[first + i - 1].y2);
        }
        QCOMPARE(double(op.x2), 300.0 + i);
        // Values are truncated toward zero, so V1's first sample is 80 − trunc(30 · sin(π/6)) = 80
        // − 15 = 65.
        QCOMPARE(double(op.y2), 80 - std::trunc(amplitude * std::sin(0.04 * i + phase)));
    }

    // Then its label, in the same colour.
    const DrawOp &label = ops[first + 315];
    QCOMPARE(label.kind, DrawOp::Kind::Text);
    QCOMPARE(QString::fromStdString(label.text), name);
    QCOMPARE(double(label.x1), labelAt.x());
    QCOMPARE(double(label.y1), labelAt.y());
    QVERIFY(label.colour == expectedColour);
}

void TriDrawingTest::sinusTakesPhasesFromSharedPi()
{
    // With Pi = 0 every curve loses its phase: V1 then starts on the axis.
    SharedState ep;
    ep.Pi = 0;
    RecordingCanvas canvas;
    TriDrawing::Sinus(canvas, ep);
    QCOMPARE(canvas.operations()[3].y2, 80.0f);
    QCOMPARE(canvas.operations()[3 + 316].y2, 80.0f);
}

void TriDrawingTest::labelsComeFirst_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<QPointF>("udAt");
    // The half-wave puts the Ud label at (360, 145) and both bridges put it at (300, 190).
    QTest::newRow("simple") << Routine::Simple << QPointF(360, 145);
    QTest::newRow("tout") << Routine::Tout << QPointF(300, 190);
    QTest::newRow("mixte") << Routine::Mixte << QPointF(300, 190);
}

void TriDrawingTest::labelsComeFirst()
{
    QFETCH(Routine, routine);
    QFETCH(QPointF, udAt);
    SharedState ep = stateFor(90);
    RecordingCanvas canvas;
    run(routine, canvas, ep);
    const std::vector<DrawOp> &ops = canvas.operations();
    QVERIFY(ops.size() > 2);

    QCOMPARE(ops[0].kind, DrawOp::Kind::Text);
    QCOMPARE(ops[0].text, std::string("Ud"));
    QCOMPARE(double(ops[0].x1), udAt.x());
    QCOMPARE(double(ops[0].y1), udAt.y());
    QVERIFY(ops[0].colour == Palette::Green);

    QCOMPARE(ops[1].kind, DrawOp::Kind::Text);
    QCOMPARE(ops[1].text, std::string("Uc"));
    QCOMPARE(ops[1].x1, 300.0f);
    QCOMPARE(ops[1].y1, 235.0f);
    QVERIFY(ops[1].colour == Palette::Maroon);
}

void TriDrawingTest::tracesFollowThePointRule_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<int>("degrees");

    const struct {
        const char *name;
        Routine routine;
    } routines[] = {{"simple", Routine::Simple}, {"tout", Routine::Tout}, {"mixte", Routine::Mixte}};
    for (const auto &r : routines) {
        // Small delays, and values either side of 60, exercise the skipped first zero piece and
        // Mixte's change of model.
        for (int degrees : {0, 3, 5, 7, 20, 30, 59, 60, 61, 90, 120, 125, 150, 170})
            QTest::addRow("%s x=%d", r.name, degrees) << r.routine << degrees;
    }
}

void TriDrawingTest::tracesFollowThePointRule()
{
    QFETCH(Routine, routine);
    QFETCH(int, degrees);
    SharedState ep = stateFor(degrees);
    // Preset to 999 so that the OrigineX check below sees the routine's own value.
    ep.OrigineX = 999; // whatever an earlier drawing left
    RecordingCanvas canvas;
    run(routine, canvas, ep);

    // Two labels, then Ud in green, then Uc in dark red, and nothing else.
    const std::vector<DrawOp> ud = linesIn(canvas, Palette::Green);
    const std::vector<DrawOp> uc = linesIn(canvas, Palette::Maroon);
    const std::vector<DrawOp> &ops = canvas.operations();
    // Only the two labels and the lines of the two colours may be drawn, and every green line must
    // come before the first maroon one.
    QCOMPARE(2 + ud.size() + uc.size(), ops.size());
    QVERIFY(!ud.empty() && !uc.empty());
    QVERIFY(ops[2 + ud.size() - 1].colour == Palette::Green);
    QVERIFY(ops[2 + ud.size()].colour == Palette::Maroon);

    double udOrigin = 0;
    double ucOrigin = 0;
    // Both expected traces are built from the AnglePixel and Reglage found in the state after the
    // routine has run.
    const ExpectedTrace expectedSwitch = expectedUd(routine, ep.AnglePixel, &udOrigin);
    const ExpectedTrace expectedOutput = expectedUc(routine, ep.AnglePixel, ep.Reglage, &ucOrigin);

    QString broken;
    const std::vector<Point> udPoints = polyline(ud, &broken);
    // A gap between consecutive lines of one colour fails here, before the points are compared.
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    const QString udDiff = firstDifference(udPoints, expectedSwitch.points);
    QVERIFY2(udDiff.isEmpty(), qPrintable("Ud: " + udDiff));

    const std::vector<Point> ucPoints = polyline(uc, &broken);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    const QString ucDiff = firstDifference(ucPoints, expectedOutput.points);
    QVERIFY2(ucDiff.isEmpty(), qPrintable("Uc: " + ucDiff));

    // OrigineX is left at the origin of the cell where Uc ended.
    QCOMPARE(ep.OrigineX, ucOrigin);
    // AnglePixel is only read by the routine and keeps the value pixelsOf gave it.
    QCOMPARE(ep.AnglePixel, pixelsOf(degrees));
}

void TriDrawingTest::halfWaveAtZeroDelay()
{
    SharedState ep = stateFor(0);
    RecordingCanvas canvas;
    TriDrawing::GrapheTriphaseSimple(canvas, ep);

    // Ud: zero from 300 to 353, U12 to 405, U13 to 456, then zero again.
    const std::vector<DrawOp> ud = linesIn(canvas, Palette::Green);
    // The first zero piece, from 300 to 353 on the axis. At ap = 0 it follows a single vertical
    // line at x = 300, the drop from the last skipped point.
    const auto zero = std::find_if(ud.begin(), ud.end(), [](const DrawOp &op) {
        return op.x1 == 300 && op.y1 == 190 && op.x2 == 353 && op.y2 == 190;
    });
    QVERIFY(zero != ud.end());
    QVERIFY(zero == ud.begin() + 1);
    QCOMPARE(ud[0].x1, 300.0f);
    QCOMPARE(ud[0].x2, 300.0f);
    std::size_t k = zero - ud.begin() + 1;
    // Piece A runs from 353 to 405 with its index at x − 301, then piece B from 405 to 456 at x −
    // 300, matching the half-wave's cA and cB.
    for (int x = 353; x <= 405; ++x, ++k) {
        QCOMPARE(double(ud[k].x2), double(x));
        QCOMPARE(double(ud[k].y2), 190 - std::trunc(52 * std::sin(0.04 * (x - 301) + 7 * Pi / 3)));
    }
    for (int x = 405; x <= 456; ++x, ++k) {
        QCOMPARE(double(ud[k].x2), double(x));
        QCOMPARE(double(ud[k].y2), 190 + std::trunc(52 * std::sin(0.04 * (x - 300) + 9 * Pi / 3)));
    }
    // Then come the drop at 456 and the zero piece to 509.
    QCOMPARE(ud[k].x2, 456.0f);
    QCOMPARE(ud[k].y2, 190.0f);
    QCOMPARE(ud[k + 1].x2, 509.0f);
    QCOMPARE(ud[k + 1].y2, 190.0f);

    // Uc: equal arcs from 15 pixels above the axis up to 29 and back to 15,
    // joined without a step.
    QString broken;
    const std::vector<Point> uc = polyline(linesIn(canvas, Palette::Maroon), &broken);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    // v1 at offset 0 is trunc(30 · sin(π/6)) = 15, so the chain starts at 300 − 15. The top is 29
    // because 30 · sin never quite reaches 30 at a whole pixel.
    QCOMPARE(uc.front(), (Point{300, 285}));
    const auto [lowest, highest] = std::minmax_element(
        uc.begin(), uc.end(), [](const Point &a, const Point &b) { return a.y > b.y; });
    QCOMPARE(lowest->y, 285.0);
    QCOMPARE(highest->y, 271.0);
    for (std::size_t n = 1; n < uc.size(); ++n) {
        // Where two points share an x (a cell boundary) their values must agree: at ap = 0, v1(0)
        // and v1(52) both truncate to 15.
        if (uc[n].x == uc[n - 1].x)
            QCOMPARE(uc[n].y, uc[n - 1].y);
        // Every 52 pixels from 300 a cell boundary sits at 285.
        if (std::fmod(uc[n].x - 300, 52) == 0)
            QCOMPARE(uc[n].y, 285.0);
    }
}

void TriDrawingTest::halfWaveLastZeroPieceGoesPastTheAxis_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<double>("ap");
    // pixelsOf gives 0, 1 and 2 pixels for these delays.
    QTest::newRow("x=0") << 0 << 0.0;
    QTest::newRow("x=3") << 3 << 1.0;
    QTest::newRow("x=6") << 6 << 2.0;
}

void TriDrawingTest::halfWaveLastZeroPieceGoesPastTheAxis()
{
    QFETCH(int, degrees);
    QFETCH(double, ap);
    SharedState ep = stateFor(degrees);
    QCOMPARE(ep.AnglePixel, ap);
    RecordingCanvas canvas;
    TriDrawing::GrapheTriphaseSimple(canvas, ep);

    // The zero piece is 53 pixels long and ends at 665 + AP, past the axis end.
    const std::vector<DrawOp> ud = linesIn(canvas, Palette::Green);
    // At ap = 0 the last cycle's drop is at d = 313 (x = 612). Its zero piece reaches 313 + 352 =
    // 665, past the 620 axis end, because lineTo ignores the 314 limit.
    QCOMPARE(double(ud.back().x2), 665 + ap);
    QCOMPARE(double(ud.back().x1), 665 + ap - 53);
    QCOMPARE(ud.back().y1, 190.0f);
    QCOMPARE(ud.back().y2, 190.0f);
}

void TriDrawingTest::bridgesSkipTheFirstZeroPieceAtZeroDelay_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::newRow("tout") << Routine::Tout;
    QTest::newRow("mixte") << Routine::Mixte;
}

void TriDrawingTest::bridgesSkipTheFirstZeroPieceAtZeroDelay()
{
    QFETCH(Routine, routine);
    SharedState ep = stateFor(0);
    RecordingCanvas canvas;
    run(routine, canvas, ep);

    // The first visible line goes from the last skipped point, on the axis
    // at d = -1, to the first point of piece A at d = 52.
    const std::vector<DrawOp> ud = linesIn(canvas, Palette::Green);
    // The last skipped point is at d = −1 in piece B, at x = −1 + 299.
    QCOMPARE(ud.front().x1, 298.0f);
    QCOMPARE(ud.front().y1, 190.0f);
    QCOMPARE(ud.front().x2, 352.0f);
    QCOMPARE(double(ud.front().y2), 190 - std::trunc(52 * std::sin(0.04 * 52 + 7 * Pi / 3)));
    // At ap = 0 the first value of piece A truncates to 0, so this line stays on the axis.
    QCOMPARE(ud.front().y2, 190.0f);
}

void TriDrawingTest::mixteModelChangesAbove60Degrees_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<bool>("twoPieces");
    QTest::newRow("x=60") << 60 << true;
    QTest::newRow("x=61") << 61 << false;
}

void TriDrawingTest::mixteModelChangesAbove60Degrees()
{
    QFETCH(int, degrees);
    QFETCH(bool, twoPieces);
    SharedState ep = stateFor(degrees);
    QCOMPARE(ep.AnglePixel, 26.0); // the same delay in pixels for both
    RecordingCanvas canvas;
    TriDrawing::GrapheTriphaseMixte(canvas, ep);
    QString broken;
    const std::vector<Point> uc = polyline(linesIn(canvas, Palette::Maroon), &broken);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));

    // At x = 326 (offset 26) the previous cell ends with U13 at index 78; with
    // the two-piece model the first piece is the single point of U12 at index
    // 26, then U13 starts at index 26.
    std::vector<double> expected{300 - u13(78)};
    if (twoPieces)
        expected.push_back(300 - u12(26));
    expected.push_back(300 - u13(26));

    // All points at x = 326, in order: the end of one cell, then the start of the next.
    std::vector<double> atBoundary;
    for (const Point &p : uc) {
        if (p.x == 326)
            atBoundary.push_back(p.y);
    }
    QCOMPARE(atBoundary, expected);
    // Makes sure the two models differ at the boundary, so the check above can tell them apart.
    QVERIFY(u12(26) != u13(26));
}

void TriDrawingTest::mixteOutputNeverGoesBelowTheAxis()
{
    // At 90 degrees ap = 39, which is above 60, so each cell is U13 alone from index 39 to 91.
    SharedState ep = stateFor(90);
    RecordingCanvas canvas;
    TriDrawing::GrapheTriphaseMixte(canvas, ep);
    QString broken;
    const std::vector<Point> uc = polyline(linesIn(canvas, Palette::Maroon), &broken);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));

    for (const Point &p : uc)
        QVERIFY2(p.y <= 300, qPrintable(QStringLiteral("(%1, %2)").arg(p.x).arg(p.y)));

    // Each cell falls to the axis and stays there until the next firing point,
    // where the output jumps up: the cells start at x = AP + 196 + 52 k.
    int jumps = 0;
    for (std::size_t n = 1; n < uc.size(); ++n) {
        // A jump is two points at one x: the end of one cell and the start of the next.
        if (uc[n].x != uc[n - 1].x)
            continue;
        ++jumps;
        QCOMPARE(std::fmod(uc[n].x - (39 + 196), 52), 0.0);
        QCOMPARE(uc[n - 1].y, 300.0);
        QCOMPARE(uc[n - 2].y, 300.0);
        // The next cell starts at U13 index 39, trunc(52 · sin(1.56 + 2π)) = 51 above the axis.
        // The end of the cell before, at index 91, is negative and clamped to the axis.
        QCOMPARE(uc[n].y, 300 - u13(39));
    }
    // x = 235 + 52 k gives 339, 391, 443, 495, 547 and 599 inside the drawn range.
    QVERIFY(jumps >= 5);
}

void TriDrawingTest::toutAt120DegreesIsBelowTheAxis()
{
    SharedState ep = stateFor(120);
    // At 120 degrees each full-bridge cell is U12 from index 52 to 78, where the sine has turned
    // negative: u12(52) = 0 and u12(78) = −44.
    QCOMPARE(ep.AnglePixel, 52.0);
    RecordingCanvas canvas;
    TriDrawing::GrapheTriphaseTout(canvas, ep);
    QString broken;
    const std::vector<Point> uc = polyline(linesIn(canvas, Palette::Maroon), &broken);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));

    double deepest = 300;
    for (const Point &p : uc) {
        QVERIFY2(p.y >= 300, qPrintable(QStringLiteral("(%1, %2)").arg(p.x).arg(p.y)));
        deepest = std::max(deepest, p.y);
    }
    // The deepest point is each cell's end, 300 + 44 = 344.
    QCOMPARE(deepest, 300 - u12(52 + 26));
    QVERIFY(deepest > 300);
}

void TriDrawingTest::lastDrawnPointIsAtOffset314_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<double>("udLastX");

    // Ud ends inside piece A (x = 314 + cA) or piece B (x = 314 + cB).
    QTest::newRow("simple x=7, in B") << Routine::Simple << 7 << 614.0;
    QTest::newRow("simple x=90, in B") << Routine::Simple << 90 << 614.0;
    QTest::newRow("simple x=170, in A") << Routine::Simple << 170 << 615.0;
    QTest::newRow("tout x=0, in B") << Routine::Tout << 0 << 613.0;
    QTest::newRow("tout x=170, in A") << Routine::Tout << 170 << 614.0;
    QTest::newRow("mixte x=90, in B") << Routine::Mixte << 90 << 613.0;
    QTest::newRow("mixte x=30, in B") << Routine::Mixte << 30 << 613.0;
}

void TriDrawingTest::lastDrawnPointIsAtOffset314()
{
    QFETCH(Routine, routine);
    QFETCH(int, degrees);
    QFETCH(double, udLastX);
    SharedState ep = stateFor(degrees);
    RecordingCanvas canvas;
    run(routine, canvas, ep);

    const std::vector<DrawOp> ud = linesIn(canvas, Palette::Green);
    QCOMPARE(double(ud.back().x2), udLastX);
    // A last line one pixel wide means Ud ends inside piece A or B, not on a drop or a zero piece.
    QCOMPARE(ud.back().x2 - ud.back().x1, 1.0f);

    // Uc is drawn at d + 300, so its last point is at 614.
    const std::vector<DrawOp> uc = linesIn(canvas, Palette::Maroon);
    QCOMPARE(uc.back().x2, 614.0f);
    // No Uc line goes past 614.
    for (const DrawOp &op : uc)
        QVERIFY(op.x2 <= 614);
}

QTEST_GUILESS_MAIN(TriDrawingTest)
#include "tridrawing_test.moc"

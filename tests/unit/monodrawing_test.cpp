// The oscillograms of the single-phase bridges, checked operation by operation
// on a recording canvas: the supply curve and labels, the voltage Ud with its
// drop at the firing point, the output voltage Uc, and the cell origin left
// behind.
#include "core/colour.h"
#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "traces.h"
#include "rectifiers/monodrawing.h"

#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

enum class Routine { Asymmetrical, Symmetrical, FullyControlled };

// Height of the supply sine at pixel index i: 30 pixels, 0.04 rad per pixel,
// rounded toward minus infinity.
double s(double i)
{
    return std::floor(std::sin(0.04 * i) * 30);
}

void run(Routine routine, RecordingCanvas &canvas, SharedState &ep)
{
    switch (routine) {
    case Routine::Asymmetrical:
        MonoDrawing::GrapheMonoMixteAsymetrique(canvas, ep);
        break;
    case Routine::Symmetrical:
        MonoDrawing::GrapheMonoMixteSymetrique(canvas, ep);
        break;
    case Routine::FullyControlled:
        MonoDrawing::GrapheMonoTout(canvas, ep);
        break;
    }
}

// Ud of two periods: per period, the supply up to the firing point,
// the drop to the axis, zero up to the end of the half-period (asymmetrical) or
// for 78 pixels, then the supply to the end of the period.
std::vector<Point> expectedUd(Routine routine, double a)
{
    std::vector<Point> points{{300, 190}};
    for (double X : {0.0, 158.0}) {
        for (double i = 0; i <= a; ++i)
            points.push_back({X + 300 + i, 190 - s(i)});
        points.push_back({X + 300 + a, 190});
        double resume = 78;
        if (routine != Routine::Asymmetrical) {
            points.push_back({X + 378 + a, 190});
            resume = a + 78;
        }
        for (double i = resume; i <= 157; ++i)
            points.push_back({X + 300 + i, 190 - s(i)});
    }
    return points;
}

// Uc over four half-periods.
std::vector<Point> expectedUc(Routine routine, double a)
{
    std::vector<Point> points{{300, 300}};
    for (double X : {0.0, 79.0, 158.0, 237.0}) {
        if (routine == Routine::FullyControlled) {
            for (double i = 0; i <= a; ++i)
                points.push_back({X + 300 + i, 300 + s(i)});
        } else {
            points.push_back({300 + X + a, 300});
        }
        for (double i = a; i <= 78; ++i)
            points.push_back({X + 300 + i, 300 - s(i)});
        if (routine != Routine::FullyControlled)
            points.push_back({X + 378, 300});
    }
    return points;
}

// Index of the first line of `lines` that starts at (x, y), or -1.
int lineStartingAt(const std::vector<DrawOp> &lines, double x, double y)
{
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].x1 == x && lines[k].y1 == y)
            return int(k);
    }
    return -1;
}

} // namespace

Q_DECLARE_METATYPE(Routine)

class MonoDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void sinusDrawsAxesSupplyAndLabels();

    void tracesFollowTheirSteps_data();
    void tracesFollowTheirSteps();

    void udDropsToTheAxisAtTheFiringPoint_data();
    void udDropsToTheAxisAtTheFiringPoint();

    void udFlatPartAndResumption_data();
    void udFlatPartAndResumption();

    void zeroDelayGivesSinglePointAndFullRectifiedSine_data();
    void zeroDelayGivesSinglePointAndFullRectifiedSine();

    void halfControlledUcIsZeroUpToFiring_data();
    void halfControlledUcIsZeroUpToFiring();

    void fullyControlledUcJumpsFromNegativeLobe();

    void tracesEndAt615AndLeaveOrigin237_data();
    void tracesEndAt615AndLeaveOrigin237();
};

void MonoDrawingTest::sinusDrawsAxesSupplyAndLabels()
{
    RecordingCanvas canvas;
    MonoDrawing::Sinus(canvas);
    const std::vector<DrawOp> &ops = canvas.operations();
    QCOMPARE(ops.size(), std::size_t(3 + 316 + 3));

    const float axes[] = {80, 190, 300};
    for (int k = 0; k < 3; ++k) {
        const DrawOp &op = ops[k];
        QCOMPARE(op.kind, DrawOp::Kind::Line);
        QVERIFY(op.colour == Palette::Axis);
        QCOMPARE(op.x1, 300.0f);
        QCOMPARE(op.x2, 620.0f);
        QCOMPARE(op.y1, axes[k]);
        QCOMPARE(op.y2, axes[k]);
    }

    // Two periods of the supply from (300, 80), one line per pixel.
    QCOMPARE(ops[3].x1, 300.0f);
    QCOMPARE(ops[3].y1, 80.0f);
    for (int i = 0; i <= 315; ++i) {
        const DrawOp &op = ops[3 + i];
        QCOMPARE(op.kind, DrawOp::Kind::Line);
        QVERIFY(op.colour == Palette::Navy);
        if (i > 0) {
            QCOMPARE(op.x1, ops[2 + i].x2);
            QCOMPARE(op.y1, ops[2 + i].y2);
        }
        QCOMPARE(double(op.x2), 300.0 + i);
        QCOMPARE(double(op.y2), 80 - std::floor(std::sin(0.04 * i) * 30));
    }
    // The trough of a period lies 30 pixels below the axis, not 29.
    QCOMPARE(ops[3 + 118].y2, 110.0f);

    struct Label {
        const char *text;
        float x, y;
        Rgb colour;
    };
    const Label labels[] = {{"V", 300, 40, Palette::Navy},
                            {"Ud", 300, 150, Palette::Green},
                            {"Uc", 300, 260, Palette::Maroon}};
    for (int k = 0; k < 3; ++k) {
        const DrawOp &op = ops[319 + k];
        QCOMPARE(op.kind, DrawOp::Kind::Text);
        QCOMPARE(op.text, std::string(labels[k].text));
        QCOMPARE(op.x1, labels[k].x);
        QCOMPARE(op.y1, labels[k].y);
        QVERIFY(op.colour == labels[k].colour);
    }
}

void MonoDrawingTest::tracesFollowTheirSteps_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<int>("degrees");

    const struct {
        const char *name;
        Routine routine;
    } routines[] = {{"asymmetrical", Routine::Asymmetrical},
                    {"symmetrical", Routine::Symmetrical},
                    {"fully controlled", Routine::FullyControlled}};
    for (const auto &r : routines) {
        for (int degrees : {0, 2, 3, 10, 45, 90, 120, 150, 170})
            QTest::addRow("%s x=%d", r.name, degrees) << r.routine << degrees;
    }
}

void MonoDrawingTest::tracesFollowTheirSteps()
{
    QFETCH(Routine, routine);
    QFETCH(int, degrees);
    SharedState ep;
    ep.Pi = ProgramPi;
    ep.Reglage = degrees;
    ep.AnglePixel = pixelsOf(degrees);
    RecordingCanvas canvas;
    run(routine, canvas, ep);

    // Only the two traces are drawn, Ud first, and nothing else.
    const std::vector<DrawOp> ud = linesIn(canvas, Palette::Green);
    const std::vector<DrawOp> uc = linesIn(canvas, Palette::Maroon);
    QCOMPARE(ud.size() + uc.size(), canvas.operations().size());
    QVERIFY(!ud.empty() && !uc.empty());
    QVERIFY(canvas.operations()[ud.size() - 1].colour == Palette::Green);
    QVERIFY(canvas.operations()[ud.size()].colour == Palette::Maroon);

    QString broken;
    const std::vector<Point> udPoints = polyline(ud, &broken);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    const QString udDiff = firstDifference(udPoints, expectedUd(routine, ep.AnglePixel));
    QVERIFY2(udDiff.isEmpty(), qPrintable("Ud: " + udDiff));

    const std::vector<Point> ucPoints = polyline(uc, &broken);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    const QString ucDiff = firstDifference(ucPoints, expectedUc(routine, ep.AnglePixel));
    QVERIFY2(ucDiff.isEmpty(), qPrintable("Uc: " + ucDiff));

    // The routines read the delay but never change it.
    QCOMPARE(ep.AnglePixel, pixelsOf(degrees));
}

void MonoDrawingTest::udDropsToTheAxisAtTheFiringPoint_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<double>("firstDrop");
    QTest::addColumn<double>("secondDrop");

    // 90 degrees is 39 pixels, 170 degrees 73 and 10 degrees 4, counted from
    // the start of each period (x = 300 and 458).
    QTest::newRow("asymmetrical x=90") << Routine::Asymmetrical << 90 << 339.0 << 497.0;
    QTest::newRow("symmetrical x=90") << Routine::Symmetrical << 90 << 339.0 << 497.0;
    QTest::newRow("fully controlled x=90") << Routine::FullyControlled << 90 << 339.0 << 497.0;
    QTest::newRow("asymmetrical x=10") << Routine::Asymmetrical << 10 << 304.0 << 462.0;
    QTest::newRow("fully controlled x=170") << Routine::FullyControlled << 170 << 373.0 << 531.0;
}

void MonoDrawingTest::udDropsToTheAxisAtTheFiringPoint()
{
    QFETCH(Routine, routine);
    QFETCH(int, degrees);
    QFETCH(double, firstDrop);
    QFETCH(double, secondDrop);
    SharedState ep;
    ep.AnglePixel = pixelsOf(degrees);
    RecordingCanvas canvas;
    run(routine, canvas, ep);
    const std::vector<DrawOp> ud = linesIn(canvas, Palette::Green);

    const double top = 190 - s(ep.AnglePixel);
    QVERIFY(top < 190);
    for (double x : {firstDrop, secondDrop}) {
        const int k = lineStartingAt(ud, x, top);
        QVERIFY2(k >= 0, qPrintable(QStringLiteral("no drop at x = %1").arg(x)));
        QCOMPARE(double(ud[k].x2), x);
        QCOMPARE(double(ud[k].y2), 190.0);
        // The supply is followed up to the drop.
        QVERIFY(k > 0);
        QCOMPARE(double(ud[k - 1].x2), x);
        QCOMPARE(double(ud[k - 1].x1), x - 1);
    }
}

void MonoDrawingTest::udFlatPartAndResumption_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<double>("flatFrom");
    QTest::addColumn<double>("flatTo");
    QTest::addColumn<double>("resumeIndex");

    // Symmetrical and fully controlled: zero for exactly 78 pixels after the
    // firing point; asymmetrical: zero up to the end of the half-period, the
    // supply resuming after index 78.
    QTest::newRow("symmetrical x=170") << Routine::Symmetrical << 170 << 373.0 << 451.0 << 151.0;
    QTest::newRow("fully controlled x=170")
        << Routine::FullyControlled << 170 << 373.0 << 451.0 << 151.0;
    QTest::newRow("symmetrical x=90") << Routine::Symmetrical << 90 << 339.0 << 417.0 << 117.0;
    QTest::newRow("asymmetrical x=170") << Routine::Asymmetrical << 170 << 373.0 << 378.0 << 79.0;
    QTest::newRow("asymmetrical x=90") << Routine::Asymmetrical << 90 << 339.0 << 378.0 << 79.0;
}

void MonoDrawingTest::udFlatPartAndResumption()
{
    QFETCH(Routine, routine);
    QFETCH(int, degrees);
    QFETCH(double, flatFrom);
    QFETCH(double, flatTo);
    QFETCH(double, resumeIndex);
    SharedState ep;
    ep.AnglePixel = pixelsOf(degrees);
    RecordingCanvas canvas;
    run(routine, canvas, ep);
    const std::vector<DrawOp> ud = linesIn(canvas, Palette::Green);

    for (double period : {0.0, 158.0}) {
        const int k = lineStartingAt(ud, flatFrom + period, 190);
        QVERIFY(k >= 0 && k + 1 < int(ud.size()));
        QCOMPARE(double(ud[k].x2), flatTo + period);
        QCOMPARE(double(ud[k].y2), 190.0);
        // The next line goes to the supply at the resumption index.
        QCOMPARE(double(ud[k + 1].x2), 300 + period + resumeIndex);
        QCOMPARE(double(ud[k + 1].y2), 190 - s(resumeIndex));
    }
}

void MonoDrawingTest::zeroDelayGivesSinglePointAndFullRectifiedSine_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<int>("degrees");

    // Below 3 degrees the delay is 0 pixels, as for the diode bridge.
    QTest::newRow("asymmetrical x=0") << Routine::Asymmetrical << 0;
    QTest::newRow("asymmetrical x=2") << Routine::Asymmetrical << 2;
    QTest::newRow("symmetrical x=2") << Routine::Symmetrical << 2;
    QTest::newRow("fully controlled x=0") << Routine::FullyControlled << 0;
}

void MonoDrawingTest::zeroDelayGivesSinglePointAndFullRectifiedSine()
{
    QFETCH(Routine, routine);
    QFETCH(int, degrees);
    SharedState ep;
    ep.AnglePixel = pixelsOf(degrees);
    QCOMPARE(ep.AnglePixel, 0.0);
    RecordingCanvas canvas;
    run(routine, canvas, ep);

    // Ud: a single point at the cell start, then a drop of no length.
    const std::vector<DrawOp> ud = linesIn(canvas, Palette::Green);
    QVERIFY(ud.size() > 2);
    for (int k = 0; k < 2; ++k) {
        QCOMPARE(ud[k].x1, 300.0f);
        QCOMPARE(ud[k].y1, 190.0f);
        QCOMPARE(ud[k].x2, 300.0f);
        QCOMPARE(ud[k].y2, 190.0f);
    }

    // Uc: the rectified sine with no zero part and nothing below the axis.
    QString broken;
    const std::vector<Point> uc = polyline(linesIn(canvas, Palette::Maroon), &broken);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    for (const Point &p : uc) {
        const double local = std::fmod(p.x - 300, 79);
        QCOMPARE(p.y, 300 - s(local));
    }
    QVERIFY(std::any_of(uc.begin(), uc.end(), [](const Point &p) { return p.y == 300 - 29; }));
}

void MonoDrawingTest::halfControlledUcIsZeroUpToFiring_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::newRow("asymmetrical") << Routine::Asymmetrical;
    QTest::newRow("symmetrical") << Routine::Symmetrical;
}

void MonoDrawingTest::halfControlledUcIsZeroUpToFiring()
{
    QFETCH(Routine, routine);
    SharedState ep;
    ep.AnglePixel = pixelsOf(90);
    RecordingCanvas canvas;
    run(routine, canvas, ep);
    const std::vector<DrawOp> uc = linesIn(canvas, Palette::Maroon);

    // Each half-period runs on the axis up to its firing point, 39 pixels in,
    // then follows the sine from index 39. The first starts at x = 300; each
    // later one from where the previous ended, index 78 of the previous cell.
    for (double X : {0.0, 79.0, 158.0, 237.0}) {
        const double start = X == 0 ? 300 : X + 300 - 1;
        const auto flat = std::find_if(uc.begin(), uc.end(), [&](const DrawOp &op) {
            return op.x1 == start && op.x2 > op.x1;
        });
        QVERIFY2(flat != uc.end(), qPrintable(QStringLiteral("no flat part from %1").arg(start)));
        const auto k = flat - uc.begin();
        QCOMPARE(double(uc[k].y1), 300.0);
        QCOMPARE(double(uc[k].x2), X + 339);
        QCOMPARE(double(uc[k].y2), 300.0);
        QCOMPARE(double(uc[k + 1].x2), X + 339);
        QCOMPARE(double(uc[k + 1].y2), 300 - s(39));
    }
}

void MonoDrawingTest::fullyControlledUcJumpsFromNegativeLobe()
{
    SharedState ep;
    ep.AnglePixel = pixelsOf(90);
    RecordingCanvas canvas;
    MonoDrawing::GrapheMonoTout(canvas, ep);
    const std::vector<DrawOp> uc = linesIn(canvas, Palette::Maroon);

    // The negative lobe lies below the axis, at 300 + s(i), and the firing
    // point is a vertical jump to the positive sine.
    const double below = 300 + s(39);
    const double above = 300 - s(39);
    QCOMPARE(below, 329.0);
    for (double X : {0.0, 79.0, 158.0, 237.0}) {
        const int k = lineStartingAt(uc, X + 339, below);
        QVERIFY2(k >= 0, qPrintable(QStringLiteral("no jump at %1").arg(X + 339)));
        QCOMPARE(double(uc[k].x2), X + 339);
        QCOMPARE(double(uc[k].y2), above);
        QCOMPARE(double(uc[k - 1].x1), X + 338);
        QCOMPARE(double(uc[k - 1].y1), 300 + s(38));
    }
}

void MonoDrawingTest::tracesEndAt615AndLeaveOrigin237_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<int>("degrees");
    QTest::newRow("asymmetrical x=0") << Routine::Asymmetrical << 0;
    QTest::newRow("symmetrical x=90") << Routine::Symmetrical << 90;
    QTest::newRow("fully controlled x=170") << Routine::FullyControlled << 170;
    QTest::newRow("fully controlled x=30") << Routine::FullyControlled << 30;
}

void MonoDrawingTest::tracesEndAt615AndLeaveOrigin237()
{
    QFETCH(Routine, routine);
    QFETCH(int, degrees);
    SharedState ep;
    ep.AnglePixel = pixelsOf(degrees);
    ep.OrigineX = -50; // whatever an earlier drawing left
    RecordingCanvas canvas;
    run(routine, canvas, ep);

    const std::vector<DrawOp> ud = linesIn(canvas, Palette::Green);
    QCOMPARE(ud.back().x2, 615.0f);
    QCOMPARE(double(ud.back().y2), 190 - s(157));
    const std::vector<DrawOp> uc = linesIn(canvas, Palette::Maroon);
    QCOMPARE(uc.back().x2, 615.0f);
    QCOMPARE(uc.back().y2, 300.0f);
    for (const DrawOp &op : canvas.operations()) {
        QVERIFY(op.x1 >= 300 && op.x2 <= 615);
    }
    QCOMPARE(ep.OrigineX, 237.0);
}

QTEST_GUILESS_MAIN(MonoDrawingTest)
#include "monodrawing_test.moc"

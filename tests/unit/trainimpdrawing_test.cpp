// The oscillograms of the burst-firing controller and of the cycloconverter,
// checked on a recording canvas.
#include "core/colour.h"
#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "controllers/trainimpdrawing.h"
#include "traces.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The value put into the state's Pi and used by the expected curves below, so both sides compute
// with the same rounded π.
constexpr double Pi = 3.141592654;

// OrigineX is set to 0.5, which cycloRuns checks is left unchanged.
SharedState stateFor(double reglage)
{
    SharedState ep;
    ep.Pi = Pi;
    ep.Reglage = reglage;
    ep.OrigineX = 0.5;
    return ep;
}

// One burst sample, i pixels into a cell. floor rounds toward minus infinity, so burstSine(26) is
// floor(50 · sin 6.24) = floor(−2.16) = −3.
double burstSine(double i) { return std::floor(50 * std::sin(0.24 * i)); }

// A burst trace from its cells: 'S' a period of the supply, 'F' a flat
// period, 26 pixels each from x = 190; nothing beyond x = 620.
std::vector<Point> expectedBurst(const QString &cells, double base)
{
    // The chain starts at the cell origin on the axis, before the first sample.
    std::vector<Point> points{{190, base}};
    double offset = 0;
    for (QChar cell : cells) {
        // Fourteen samples per cell, i = 0, 2, …, 26. The last sample of one cell and the first of
        // the next share an x, so an 'S' cell ends with a step from base + 3 back to the next
        // cell's first value.
        for (int i = 0; i <= 26; i += 2) {
            // Nothing is drawn beyond offset 430 (x = 620). The seventeenth cell, at offset 416,
            // keeps i up to 14, and later cells add no point.
            if (offset + i > 430)
                break;
            points.push_back({190 + offset + i, cell == 'S' ? base - burstSine(i) : base});
        }
        offset += 26;
    }
    return points;
}

std::vector<Point> chainOf(const RecordingCanvas &canvas, Rgb colour)
{
    QString broken;
    // Breaks in the chain only raise a warning; the point comparisons that follow then fail on the
    // first wrong point.
    std::vector<Point> chain = polyline(linesIn(canvas, colour), &broken);
    if (!broken.isEmpty())
        qWarning("%s", qPrintable(broken));
    return chain;
}

} // namespace

class TrainImpDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void grapheAxesLabelsAndSupply();
    void burst_data();
    void burst();

    void sinusDrawsTheLineVoltages();
    void cycloRuns_data();
    void cycloRuns();
};

void TrainImpDrawingTest::grapheAxesLabelsAndSupply()
{
    SharedState ep = stateFor(50);
    RecordingCanvas canvas;
    TrainImpDrawing::Graphe(canvas, ep);
    const std::vector<DrawOp> &ops = canvas.operations();
    const float axes[] = {70, 190, 310};
    // The three axes come first, at y = 70, 190 and 310, all from x = 190 to 620.
    for (int k = 0; k < 3; ++k)
        QVERIFY(ops[std::size_t(k)] == (DrawOp{DrawOp::Kind::Line, 190, axes[k], 620, axes[k], Palette::Axis, {}}));
    QVERIFY(ops[3] == (DrawOp{DrawOp::Kind::Text, 205, 20, 205, 20, Palette::Navy, "V"}));
    QVERIFY(ops[4] == (DrawOp{DrawOp::Kind::Text, 203, 140, 203, 140, Palette::Green, "Ud"}));
    QVERIFY(ops[5] == (DrawOp{DrawOp::Kind::Text, 203, 260, 203, 260, Palette::Maroon, "Uc"}));

    // 216 points, one every 2 pixels from 190 to 620, after the start point.
    const std::vector<Point> supply = chainOf(canvas, Palette::Navy);
    QCOMPARE(supply.size(), std::size_t(1 + 216));
    for (int k = 0; k < 216; ++k)
        QCOMPARE(supply[std::size_t(k) + 1], (Point{190.0 + 2 * k, 70 - burstSine(2 * k)}));
    // A cell of 26 pixels ends 3 pixels below its axis.
    QCOMPARE(burstSine(26), -3.0);
}

void TrainImpDrawingTest::burst_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("udCells");
    QTest::addColumn<QString>("ucCells");
    // Uc carries the supply in percent/10 cells out of every ten, and Ud in the others. At 30 % Uc
    // has three 'S' cells and Ud three 'F' cells.
    QTest::newRow("0 %") << 0.0 << QString(20, 'S') << QString(20, 'F');
    QTest::newRow("50 %") << 50.0 << "FFFFFSSSSSFFFFFSSSSS" << "SSSSSFFFFFSSSSSFFFFF";
    QTest::newRow("100 %") << 100.0 << QString(20, 'F') << QString(20, 'S');
    QTest::newRow("30 %") << 30.0 << "FFFSSSSSSSFFFSSSSSSS" << "SSSFFFFFFFSSSFFFFFFF";
}

void TrainImpDrawingTest::burst()
{
    QFETCH(double, percent);
    QFETCH(QString, udCells);
    QFETCH(QString, ucCells);
    SharedState ep = stateFor(percent);
    RecordingCanvas canvas;
    TrainImpDrawing::Graphe(canvas, ep);

    const std::vector<Point> ud = chainOf(canvas, Palette::Green);
    const std::vector<Point> uc = chainOf(canvas, Palette::Maroon);
    QCOMPARE(firstDifference(ud, expectedBurst(udCells, 190)), QString());
    QCOMPARE(firstDifference(uc, expectedBurst(ucCells, 310)), QString());
    // Each trace ends at x = 620, the first 14 pixels of its seventeenth cell.
    QCOMPARE(ud.back().x, 620.0);
    QCOMPARE(uc.back().x, 620.0);
    // DecalageTrain is the width of twenty cells, 520 pixels, whatever the setting.
    QCOMPARE(ep.DecalageTrain, 20 * 26.0);
    if (percent == 50) {
        // Flat from 190 to 320, a sine from 320 to 450, flat again to 580.
        for (const Point &point : ud) {
            // x = 450 is left out because it is the last sample of an 'S' cell, drawn at 190 + 3.
            // x = 320 passes because the next cell's i = 0 sample lies on the axis.
            if ((point.x >= 190 && point.x <= 320) || (point.x > 450 && point.x <= 580))
                QCOMPARE(point.y, 190.0);
        }
        // x = 330 is i = 10 in the first 'S' cell: floor(50 · sin 2.4) = 33, so y = 157.
        QVERIFY(std::find(ud.begin(), ud.end(), Point{330, 190 - burstSine(10)}) != ud.end());
    }
}

void TrainImpDrawingTest::sinusDrawsTheLineVoltages()
{
    const SharedState ep = stateFor(2);
    RecordingCanvas canvas;
    TrainImpDrawing::Sinus(canvas, ep);
    const std::vector<DrawOp> &ops = canvas.operations();
    // Two axes, then 431 lines and a label for each of three curves, then the closing Uc label.
    QCOMPARE(ops.size(), std::size_t(2 + 3 * (431 + 1) + 1));
    QVERIFY(ops[0] == (DrawOp{DrawOp::Kind::Line, 190, 80, 620, 80, Palette::Axis, {}}));
    QVERIFY(ops[1] == (DrawOp{DrawOp::Kind::Line, 190, 300, 620, 300, Palette::Axis, {}}));
    struct Curve {
        const char *name;
        Point start;
        double phase;
        Rgb colour;
        Point label;
    };
    const Curve curves[] = {
        {"U12", {190, 55}, Pi / 6, Palette::Teal, {190, 15}},
        {"U23", {190, 132}, 3 * Pi / 2, Palette::Red, {215, 15}},
        {"U31", {190, 55}, 5 * Pi / 6, Palette::Navy, {245, 15}},
    };
    std::size_t at = 2;
    for (const Curve &curve : curves) {
        // The first line of each curve runs from a fixed start point to sample 0, not from one
        // sample to the next.
        Point from = curve.start;
        for (int i = 0; i <= 430; ++i, ++at) {
            // Amplitude 52 around y = 80, at 0.16 radian per pixel, floored.
            const Point to{190.0 + i, 80 - std::floor(52 * std::sin(0.16 * i + curve.phase))};
            QVERIFY2(ops[at] == (DrawOp{DrawOp::Kind::Line, float(from.x), float(from.y), float(to.x), float(to.y),
                                       curve.colour, {}}),
                     qPrintable(QStringLiteral("%1 sample %2").arg(curve.name).arg(i)));
            from = to;
        }
        QVERIFY(ops[at++] == (DrawOp{DrawOp::Kind::Text, float(curve.label.x), float(curve.label.y),
                                     float(curve.label.x), float(curve.label.y), curve.colour, curve.name}));
    }
    QVERIFY(ops[at] == (DrawOp{DrawOp::Kind::Text, 200, 220, 200, 220, Palette::Maroon, "Uc"}));
}

void TrainImpDrawingTest::cycloRuns_data()
{
    // Samples in runs 1, 2, 3 (U12, U23, U31): Int(12.9 - (k - 1) r) + 1.
    QTest::addColumn<double>("setting");
    // With setting 2, 12.9 gives 13, 10.9 gives 11 and 8.9 gives 9 samples.
    QTest::addColumn<QList<int>>("runs");
    QTest::newRow("1") << 1.0 << QList<int>{13, 12, 11};
    QTest::newRow("1.5") << 1.5 << QList<int>{13, 12, 10};
    QTest::newRow("2") << 2.0 << QList<int>{13, 11, 9};
    QTest::newRow("2.5") << 2.5 << QList<int>{13, 11, 8};
    QTest::newRow("3") << 3.0 << QList<int>{13, 10, 7};
    QTest::newRow("3.5") << 3.5 << QList<int>{13, 10, 6};
    QTest::newRow("4") << 4.0 << QList<int>{13, 9, 5};
}

void TrainImpDrawingTest::cycloRuns()
{
    QFETCH(double, setting);
    QFETCH(QList<int>, runs);
    SharedState ep = stateFor(setting);
    // Set to another value so that the 12.9 checked below can only come from CycloGraphe.
    ep.AnglePixel = 39; // left by another study
    RecordingCanvas canvas;
    TrainImpDrawing::CycloGraphe(canvas, ep);
    QCOMPARE(ep.AnglePixel, 12.9);
    QCOMPARE(ep.Reglage, setting);
    QCOMPARE(ep.OrigineX, 0.5);

    const double phases[3] = {Pi / 6, 3 * Pi / 2, 5 * Pi / 6};
    // Uc starts from a fixed point on the left edge, before sample 0 at x = 190.
    std::vector<Point> expected{{190, 275}};
    int run = 0;
    int left = runs[0];
    // The sine index runs on across runs and only the phase changes. At each change of run, the
    // next sample therefore jumps onto the next line voltage.
    for (int i = 0; i <= 425; ++i) {
        expected.push_back({190.0 + i, 300 - std::floor(52 * std::sin(0.16 * i + phases[run]))});
        if (--left == 0) {
            run = (run + 1) % 3;
            left = runs[run];
        }
    }
    const std::vector<Point> uc = chainOf(canvas, Palette::Maroon);
    QCOMPARE(firstDifference(uc, expected), QString());
    // The last sample is at x = 615, whatever the setting.
    QCOMPARE(uc.back().x, 615.0);
    // One start point and 426 samples give 426 lines, so CycloGraphe draws only the Uc chain, with
    // no axes or labels.
    QCOMPARE(canvas.operations().size(), std::size_t(426));
}

QTEST_GUILESS_MAIN(TrainImpDrawingTest)
#include "trainimpdrawing_test.moc"

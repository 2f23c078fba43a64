// The oscillograms of the inverters, checked on a recording canvas: the
// six-step line voltages and currents (breakpoints, levels, the end of the
// axis, the stopped motor, both directions) and the PWM phase voltage V1 with
// its reference (pass order, switching edges, label, amplitude and period).
#include "core/colour.h"
#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "inverters/onduldrawing.h"
#include "traces.h"

#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

enum class Routine { Tension, Courant };

// The state a set-up gives, in direction 1 or 2, at a speed.
SharedState stateFor(double reglage, int direction)
{
    SharedState ep;
    ep.Pi = 3.141592654;
    ep.Reglage = reglage;
    ep.AmplitudeTension = 40;
    ep.AmplitudeCourant = 15;
    ep.Couleur1 = Palette::Navy;
    if (direction == 1) {
        ep.Ordonnee1 = 190;
        ep.Ordonnee2 = 310;
        ep.Couleur2 = Palette::Green;
        ep.Couleur3 = Palette::Maroon;
    } else {
        ep.SensRotation = true;
        ep.Ordonnee1 = 310;
        ep.Ordonnee2 = 190;
        ep.Couleur2 = Palette::Maroon;
        ep.Couleur3 = Palette::Green;
    }
    return ep;
}

void run(Routine routine, RecordingCanvas &canvas, SharedState &ep)
{
    if (routine == Routine::Tension)
        OndulDrawing::GrapheTension(canvas, ep);
    else
        OndulDrawing::GrapheCourant(canvas, ep);
}

// The level of a six-step trace (+1, 0, -1) at a phase p in [0, 3) periods
// of T, counted from x = 200: each non-zero level lasts T, each zero T/2.
int levelAt(int trace, double p)
{
    switch (trace) {
    case 0: // u12
        return p < 1 ? +1 : p < 1.5 ? 0 : p < 2.5 ? -1 : 0;
    case 1: // u23
        return p < 0.5 ? 0 : p < 1.5 ? -1 : p < 2 ? 0 : +1;
    default: // u31
        return p < 0.5 ? -1 : p < 1 ? 0 : p < 2 ? +1 : p < 2.5 ? 0 : -1;
    }
}

// The points of a trace, built from its levels: every level change before
// x = 615 is a horizontal line then a vertical one; the trace ends with a
// horizontal line to 615 at the level in force there.
std::vector<Point> expectedTrace(int trace, double t, double axis, double amplitude)
{
    auto y = [&](int level) { return double(float(axis - level * amplitude)); };
    int level = levelAt(trace, 5 / t);
    std::vector<Point> points = {{205, y(level)}};
    for (int m = 1;; ++m) {
        const double x = 200 + m * t / 2;
        if (x >= 615)
            break;
        const double p = std::fmod(m * 0.5, 3.0);
        const int next = levelAt(trace, p);
        if (next == level)
            continue;
        points.push_back({x, y(level)});
        points.push_back({x, y(next)});
        level = next;
    }
    points.push_back({615, y(level)});
    return points;
}

// The lines of one colour after the three grey axes.
std::vector<Point> traceIn(const RecordingCanvas &canvas, Rgb colour, QString *broken)
{
    return polyline(linesIn(canvas, colour), broken);
}

int countLines(const RecordingCanvas &canvas, Rgb colour, float y2)
{
    int n = 0;
    for (const DrawOp &op : linesIn(canvas, colour))
        n += op.y2 == y2;
    return n;
}

std::vector<DrawOp> pixelsIn(const RecordingCanvas &canvas, Rgb colour)
{
    std::vector<DrawOp> pixels;
    for (const DrawOp &op : canvas.operations())
        if (op.kind == DrawOp::Kind::Pixel && op.colour == colour)
            pixels.push_back(op);
    return pixels;
}

const DrawOp *textOp(const RecordingCanvas &canvas, const std::string &text)
{
    for (const DrawOp &op : canvas.operations())
        if (op.kind == DrawOp::Kind::Text && op.text == text)
            return &op;
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Routine)

class OndulDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void labelsOfCommentaire_data();
    void labelsOfCommentaire();

    void sixStepTraces_data();
    void sixStepTraces();
    void breakpointTables_data();
    void breakpointTables();
    void breakpointAt615EndsTheTrace_data();
    void breakpointAt615EndsTheTrace();
    void tracesSumToZero();
    void stoppedMotorDrawsFlatLines_data();
    void stoppedMotorDrawsFlatLines();
    void settingsBeyondTheButtonsStillEnd();
    void currentBlocksFollowTheTorqueOnly();

    void pwmRisingEdges_data();
    void pwmRisingEdges();
    void pwmFirstPass_data();
    void pwmFirstPass();
    void pwmLabels_data();
    void pwmLabels();
    void pwmReferenceAmplitudeAndPeriod_data();
    void pwmReferenceAmplitudeAndPeriod();
    void pwmStoppedMotor();
};

void OndulDrawingTest::labelsOfCommentaire_data()
{
    QTest::addColumn<bool>("voltage");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<float>("nameX");
    QTest::newRow("voltage") << true << QStringList{"u12", "u23", "u31", "+E", "-E", "+E", "-E", "+E", "-E"}
                             << 186.0f;
    QTest::newRow("current") << false << QStringList{"i1", "i2", "i3", "+i", "-i", "+i", "-i", "+i", "-i"}
                             << 190.0f;
}

void OndulDrawingTest::labelsOfCommentaire()
{
    QFETCH(bool, voltage);
    QFETCH(QStringList, texts);
    QFETCH(float, nameX);
    RecordingCanvas canvas;
    if (voltage)
        OndulDrawing::VoltageLabels(canvas);
    else
        OndulDrawing::CurrentLabels(canvas);
    const std::vector<DrawOp> &ops = canvas.operations();
    QCOMPARE(ops.size(), std::size_t(9));
    const float xs[] = {nameX, nameX, nameX, 190, 190, 190, 190, 190, 190};
    const float ys[] = {20, 140, 260, 35, 90, 155, 210, 275, 330};
    const Rgb colours[] = {Palette::Navy, Palette::Green, Palette::Maroon, Palette::Black, Palette::Black,
                           Palette::Black, Palette::Black, Palette::Black, Palette::Black};
    for (int k = 0; k < 9; ++k) {
        QCOMPARE(ops[k].kind, DrawOp::Kind::Text);
        QCOMPARE(QString::fromStdString(ops[k].text), texts[k]);
        QCOMPARE(ops[k].x1, xs[k]);
        QCOMPARE(ops[k].y1, ys[k]);
        QVERIFY(ops[k].colour == colours[k]);
    }
}

void OndulDrawingTest::sixStepTraces_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<double>("reglage");
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("t");
    for (Routine routine : {Routine::Tension, Routine::Courant}) {
        const char *name = routine == Routine::Tension ? "tension" : "courant";
        const std::pair<double, double> speeds[] = {{10, 200}, {20, 100}, {30, 66}, {40, 50}, {50, 40},
                                                    {60, 33},  {70, 28},  {80, 25}, {90, 22}, {100, 20}};
        for (auto [reglage, t] : speeds)
            for (int direction : {1, 2})
                QTest::addRow("%s %g%% direction %d", name, reglage, direction) << routine << reglage << direction
                                                                                << t;
    }
}

void OndulDrawingTest::sixStepTraces()
{
    QFETCH(Routine, routine);
    QFETCH(double, reglage);
    QFETCH(int, direction);
    QFETCH(double, t);
    SharedState ep = stateFor(reglage, direction);
    RecordingCanvas canvas;
    run(routine, canvas, ep);
    QCOMPARE(ep.OrigineX, t);

    const std::vector<DrawOp> &ops = canvas.operations();
    QVERIFY(ops.size() > 3);
    for (int k = 0; k < 3; ++k) {
        const float y = float(70 + 120 * k);
        QVERIFY(ops[k] == (DrawOp{DrawOp::Kind::Line, 190, y, 620, y, Palette::Axis, {}}));
    }
    // Only lines: three axes, then three continuous traces one after the other.
    QVERIFY(std::all_of(ops.begin(), ops.end(), [](const DrawOp &op) { return op.kind == DrawOp::Kind::Line; }));

    const double amplitude = routine == Routine::Tension ? ep.AmplitudeTension : ep.AmplitudeCourant;
    // Direction 2 puts the second trace on the bottom axis in dark red and
    // the third on the middle axis in green.
    const double axes[] = {70, direction == 1 ? 190.0 : 310.0, direction == 1 ? 310.0 : 190.0};
    const Rgb colours[] = {Palette::Navy, direction == 1 ? Palette::Green : Palette::Maroon,
                           direction == 1 ? Palette::Maroon : Palette::Green};
    for (int trace = 0; trace < 3; ++trace) {
        QString broken;
        const std::vector<Point> actual = traceIn(canvas, colours[trace], &broken);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        const QString difference = firstDifference(actual, expectedTrace(trace, t, axes[trace], amplitude));
        QVERIFY2(difference.isEmpty(), qPrintable(QString("trace %1: %2").arg(trace + 1).arg(difference)));
    }
    // The traces come in order: u12, u23, u31.
    QVERIFY(ops[3].colour == colours[0]);
    QVERIFY(ops.back().colour == colours[2]);
}

void OndulDrawingTest::breakpointTables_data()
{
    // The x of every vertical line of trace 1 (u12), and the level it ends on.
    QTest::addColumn<double>("reglage");
    QTest::addColumn<QList<double>>("breakpoints");
    QTest::addColumn<int>("lastLevel");
    QTest::newRow("10%") << 10.0 << QList<double>{400, 500} << -1;
    QTest::newRow("50%") << 50.0
                         << QList<double>{240, 260, 300, 320, 360, 380, 420, 440, 480, 500, 540, 560, 600} << 0;
    QTest::newRow("60%: half pixels")
        << 60.0
        << QList<double>{233, 249.5, 282.5, 299, 332, 348.5, 381.5, 398, 431, 447.5, 480.5, 497, 530, 546.5, 579.5,
                         596}
        << +1;
    QTest::newRow("80%: half pixels")
        << 80.0
        << QList<double>{225, 237.5, 262.5, 275, 300, 312.5, 337.5, 350, 375, 387.5, 412.5, 425, 450, 462.5, 487.5,
                         500, 525, 537.5, 562.5, 575, 600, 612.5}
        << -1;
    QTest::newRow("100%") << 100.0
                          << QList<double>{220, 230, 250, 260, 280, 290, 310, 320, 340, 350, 370, 380, 400, 410, 430,
                                           440, 460, 470, 490, 500, 520, 530, 550, 560, 580, 590, 610}
                          << 0;
}

void OndulDrawingTest::breakpointTables()
{
    QFETCH(double, reglage);
    QFETCH(QList<double>, breakpoints);
    QFETCH(int, lastLevel);
    SharedState ep = stateFor(reglage, 1);
    RecordingCanvas canvas;
    OndulDrawing::GrapheTension(canvas, ep);
    QList<double> verticals;
    const std::vector<DrawOp> u12 = linesIn(canvas, Palette::Navy);
    for (const DrawOp &op : u12)
        if (op.x1 == op.x2)
            verticals << op.x1;
    QCOMPARE(verticals, breakpoints);
    QCOMPARE(u12.front().x1, 205.0f);
    QCOMPARE(u12.front().y1, 30.0f); // +E
    QCOMPARE(u12.back().x2, 615.0f);
    QCOMPARE(u12.back().y2, float(70 - lastLevel * 40));
}

void OndulDrawingTest::breakpointAt615EndsTheTrace_data()
{
    // Settings the buttons do not give, chosen so that a breakpoint falls on
    // x = 615 exactly: T = 83 (5T = 415) and T = 166 (5T/2 = 415).
    QTest::addColumn<double>("reglage");
    QTest::addColumn<QList<int>>("tracesEndingThere"); // traces with a breakpoint at 615
    QTest::newRow("T = 83") << 24.0 << QList<int>{1, 2};
    QTest::newRow("T = 166") << 12.0 << QList<int>{0, 2};
}

void OndulDrawingTest::breakpointAt615EndsTheTrace()
{
    QFETCH(double, reglage);
    QFETCH(QList<int>, tracesEndingThere);
    SharedState ep = stateFor(reglage, 1);
    RecordingCanvas canvas;
    OndulDrawing::GrapheTension(canvas, ep);
    const Rgb colours[] = {Palette::Navy, Palette::Green, Palette::Maroon};
    for (int trace = 0; trace < 3; ++trace) {
        const std::vector<DrawOp> lines = linesIn(canvas, colours[trace]);
        // The last line is horizontal and ends at 615; nothing vertical at 615.
        QCOMPARE(lines.back().x2, 615.0f);
        QCOMPARE(lines.back().y1, lines.back().y2);
        for (const DrawOp &op : lines)
            QVERIFY(!(op.x1 == 615 && op.x2 == 615));
        // The level drawn up to 615 is the one before the breakpoint there.
        const double t = ep.OrigineX;
        const int levelBefore = levelAt(trace, std::fmod(415 / t - 0.25, 3.0));
        if (tracesEndingThere.contains(trace)) {
            const int levelAfter = levelAt(trace, std::fmod(415 / t, 3.0));
            QVERIFY(levelAfter != levelBefore);
        }
        QCOMPARE(lines.back().y2, float(70 + 120 * trace - levelBefore * 40));
    }
}

void OndulDrawingTest::tracesSumToZero()
{
    // At every x between breakpoints the three line voltages sum to zero.
    for (double reglage : {10.0, 50.0, 60.0, 80.0, 100.0}) {
        SharedState ep = stateFor(reglage, 2);
        RecordingCanvas canvas;
        OndulDrawing::GrapheTension(canvas, ep);
        const double axes[] = {70, 310, 190};
        const Rgb colours[] = {Palette::Navy, Palette::Maroon, Palette::Green};
        for (double x = 205.25; x < 615; x += 0.5) {
            double sum = 0;
            for (int trace = 0; trace < 3; ++trace)
                for (const DrawOp &op : linesIn(canvas, colours[trace]))
                    if (op.y1 == op.y2 && op.x1 < x && x < op.x2)
                        sum += axes[trace] - op.y1;
            QVERIFY2(sum == 0, qPrintable(QString("%1%% at x = %2").arg(reglage).arg(x)));
        }
    }
}

void OndulDrawingTest::stoppedMotorDrawsFlatLines_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<int>("direction");
    QTest::newRow("tension, direction 1") << Routine::Tension << 1;
    QTest::newRow("tension, direction 2") << Routine::Tension << 2;
    QTest::newRow("courant, direction 2") << Routine::Courant << 2;
}

void OndulDrawingTest::stoppedMotorDrawsFlatLines()
{
    QFETCH(Routine, routine);
    QFETCH(int, direction);
    SharedState ep = stateFor(0, direction);
    ep.OrigineX = 33;
    RecordingCanvas canvas;
    run(routine, canvas, ep);
    const std::vector<DrawOp> expected = {
        {DrawOp::Kind::Line, 190, 70, 620, 70, Palette::Axis, {}},
        {DrawOp::Kind::Line, 190, 190, 620, 190, Palette::Axis, {}},
        {DrawOp::Kind::Line, 190, 310, 620, 310, Palette::Axis, {}},
        {DrawOp::Kind::Line, 205, 70, 615, 70, Palette::Navy, {}},
        {DrawOp::Kind::Line, 205, 190, 615, 190, Palette::Green, {}},
        {DrawOp::Kind::Line, 205, 310, 615, 310, Palette::Maroon, {}},
    };
    QVERIFY(canvas.operations() == expected);
    QCOMPARE(ep.OrigineX, 33.0);
}

void OndulDrawingTest::settingsBeyondTheButtonsStillEnd()
{
    // Speeds the buttons never give: a step narrower than a pixel, or
    // negative, would never reach the end of the axis. The drawing ends
    // with the flat lines of a motor at rest.
    for (double reglage : {2500.0, -10.0, std::nan("")}) {
        SharedState ep = stateFor(reglage, 1);
        RecordingCanvas canvas;
        OndulDrawing::GrapheCourant(canvas, ep);
        QCOMPARE(canvas.operations().size(), std::size_t(6));
        QVERIFY(canvas.operations()[3].colour == Palette::Navy);
    }
}

void OndulDrawingTest::currentBlocksFollowTheTorqueOnly()
{
    // The current's levels are AmplitudeCourant whatever AmplitudeTension;
    // the speed changes only the period.
    for (int torque : {5, 25, 50}) {
        for (double reglage : {10.0, 50.0, 100.0}) {
            for (int voltage : {0, 50}) {
                SharedState ep = stateFor(reglage, 1);
                ep.AmplitudeCourant = torque;
                ep.AmplitudeTension = voltage;
                RecordingCanvas canvas;
                OndulDrawing::GrapheCourant(canvas, ep);
                const Rgb colours[] = {Palette::Navy, Palette::Green, Palette::Maroon};
                for (int trace = 0; trace < 3; ++trace) {
                    const float axis = float(70 + 120 * trace);
                    float top = axis, bottom = axis;
                    for (const DrawOp &op : linesIn(canvas, colours[trace])) {
                        top = std::min({top, op.y1, op.y2});
                        bottom = std::max({bottom, op.y1, op.y2});
                    }
                    QCOMPARE(top, axis - torque);
                    QCOMPARE(bottom, axis + torque);
                }
                // The same drawing as the voltage's with the torque as its amplitude.
                SharedState asVoltage = ep;
                asVoltage.AmplitudeTension = torque;
                RecordingCanvas voltageCanvas;
                OndulDrawing::GrapheTension(voltageCanvas, asVoltage);
                QVERIFY(canvas.operations() == voltageCanvas.operations());
            }
        }
    }
}

void OndulDrawingTest::pwmRisingEdges_data()
{
    QTest::addColumn<double>("reglage");
    QTest::addColumn<int>("rising");
    QTest::newRow("0%") << 0.0 << 3;
    QTest::newRow("10%") << 10.0 << 6;
    QTest::newRow("50%") << 50.0 << 31;
    QTest::newRow("100%") << 100.0 << 60;
}

void OndulDrawingTest::pwmRisingEdges()
{
    QFETCH(double, reglage);
    QFETCH(int, rising);
    SharedState ep = stateFor(reglage, 1);
    RecordingCanvas canvas;
    OndulDrawing::GrapheMLI(canvas, ep);
    QCOMPARE(countLines(canvas, Palette::Navy, 161), rising);

    // Edges alternate, rising first, each a vertical line from y = 60 at the
    // x of its pass; rising ones end at 161, falling ones at 160.
    const std::vector<DrawOp> edges = linesIn(canvas, Palette::Navy);
    for (std::size_t k = 0; k < edges.size(); ++k) {
        QCOMPARE(edges[k].x1, edges[k].x2);
        QCOMPARE(edges[k].y1, 60.0f);
        QCOMPARE(edges[k].y2, k % 2 == 0 ? 161.0f : 160.0f);
        QVERIFY(edges[k].x1 > 200 && edges[k].x1 < 610);
    }
    QVERIFY(int(edges.size()) == 2 * rising || int(edges.size()) == 2 * rising - 1);

    // Every pass leaves V1 high (y = 60) or low (y = 160), never both; the
    // state follows the edges: high right after a rising edge.
    const std::vector<DrawOp> levels = pixelsIn(canvas, Palette::Navy);
    QVERIFY(levels.size() <= 4100 && levels.size() > 4000);
    for (const DrawOp &op : levels)
        QVERIFY(op.y1 == 60 || op.y1 == 160);
    const auto &ops = canvas.operations();
    for (std::size_t k = 0; k + 1 < ops.size(); ++k)
        if (ops[k].kind == DrawOp::Kind::Line && ops[k].colour == Palette::Navy) {
            QVERIFY(ops[k + 1].kind == DrawOp::Kind::Pixel);
            QCOMPARE(ops[k + 1].x1, ops[k].x1);
            QCOMPARE(ops[k + 1].y1, ops[k].y2 == 161 ? 60.0f : 160.0f);
        }
}

void OndulDrawingTest::pwmFirstPass_data()
{
    QTest::addColumn<double>("reglage");
    QTest::newRow("0%") << 0.0;
    QTest::newRow("50%") << 50.0;
    QTest::newRow("100%") << 100.0;
}

void OndulDrawingTest::pwmFirstPass()
{
    QFETCH(double, reglage);
    SharedState ep = stateFor(reglage, 1);
    RecordingCanvas canvas;
    OndulDrawing::GrapheMLI(canvas, ep);
    const std::vector<DrawOp> &ops = canvas.operations();
    // Two axes, "+E/2", "-E/2", "V1", then the label of the fundamental.
    const std::vector<DrawOp> head = {
        {DrawOp::Kind::Line, 190, 110, 620, 110, Palette::Axis, {}},
        {DrawOp::Kind::Line, 190, 270, 620, 270, Palette::Axis, {}},
        {DrawOp::Kind::Text, 187, 45, 187, 45, Palette::Black, "+E/2"},
        {DrawOp::Kind::Text, 187, 160, 187, 160, Palette::Black, "-E/2"},
        {DrawOp::Kind::Text, 210, 30, 210, 30, Palette::Navy, "V1"},
    };
    QVERIFY(ops.size() > 8);
    QVERIFY(std::equal(head.begin(), head.end(), ops.begin()));
    QCOMPARE(ops[5].text, std::string("Fondamental de V1"));
    // The first pass: the reference on the axis, no edge, V1 low at x = 200.
    const DrawOp reference = reglage == 0 ? DrawOp{DrawOp::Kind::Line, 200, 270, 615, 270, Palette::Maroon, {}}
                                          : DrawOp{DrawOp::Kind::Pixel, 200, 270, 200, 270, Palette::Maroon, {}};
    QVERIFY(ops[6] == reference);
    QVERIFY(ops[7] == (DrawOp{DrawOp::Kind::Pixel, 200, 160, 200, 160, Palette::Navy, {}}));
    // The second pass starts right after.
    QVERIFY(ops[8].colour == Palette::Maroon);
    QCOMPARE(ops[8].x1, reglage == 0 ? 200.0f : float(200 + 0.1));
}

void OndulDrawingTest::pwmLabels_data()
{
    QTest::addColumn<double>("reglage");
    QTest::addColumn<float>("y");
    QTest::newRow("0%") << 0.0 << 257.0f;
    QTest::newRow("50%") << 50.0 << float(257 - 15 * (50.0 / 18));
    QTest::newRow("100%") << 100.0 << float(257 - 15 * (100.0 / 18));
}

void OndulDrawingTest::pwmLabels()
{
    QFETCH(double, reglage);
    QFETCH(float, y);
    SharedState ep = stateFor(reglage, 1);
    RecordingCanvas canvas;
    OndulDrawing::GrapheMLI(canvas, ep);
    const DrawOp *label = textOp(canvas, "Fondamental de V1");
    QVERIFY(label);
    QCOMPARE(label->x1, 190.0f);
    QCOMPARE(label->y1, y);
    QVERIFY(label->colour == Palette::Maroon);
    QVERIFY(std::abs(label->y1 - (reglage == 50 ? 215.3f : reglage == 100 ? 173.7f : 257.0f)) < 0.05f);
}

void OndulDrawingTest::pwmReferenceAmplitudeAndPeriod_data()
{
    QTest::addColumn<double>("reglage");
    QTest::addColumn<float>("amplitude");
    QTest::addColumn<float>("below"); // how far below the axis the drawn part goes
    QTest::addColumn<double>("period");
    QTest::newRow("50%") << 50.0 << 41.0f << 41.0f << 2 * 3.141592654 * 98 / (50.0 / 18);
    QTest::newRow("100%") << 100.0 << 83.0f << 83.0f << 2 * 3.141592654 * 98 / (100.0 / 18);
    // Less than half a period fits: the reference never goes below the axis.
    QTest::newRow("10%") << 10.0 << 8.0f << 0.0f << 2 * 3.141592654 * 98 / (10.0 / 18);
}

void OndulDrawingTest::pwmReferenceAmplitudeAndPeriod()
{
    QFETCH(double, reglage);
    QFETCH(float, amplitude);
    QFETCH(float, below);
    QFETCH(double, period);
    SharedState ep = stateFor(reglage, 1);
    RecordingCanvas canvas;
    OndulDrawing::GrapheMLI(canvas, ep);
    const std::vector<DrawOp> reference = pixelsIn(canvas, Palette::Maroon);
    // One pixel per pass, 4100 passes in tenths of a pixel from x = 200.
    QCOMPARE(reference.size(), std::size_t(4100));
    QCOMPARE(reference.front().x1, 200.0f);
    QVERIFY(std::abs(reference.back().x1 - 609.9f) < 0.001f);
    float top = 270, bottom = 270;
    for (const DrawOp &op : reference) {
        top = std::min(top, op.y1);
        bottom = std::max(bottom, op.y1);
    }
    QCOMPARE(270 - top, amplitude);
    QCOMPARE(bottom - 270, below);

    // Upward crossings of the axis (on screen, y falling through 270): their
    // distance is the reference's period.
    std::vector<double> crossings;
    for (std::size_t k = 1; k < reference.size(); ++k)
        if (reference[k - 1].y1 >= 270 && reference[k].y1 < 270)
            crossings.push_back(reference[k].x1);
    if (period < 410) {
        QVERIFY(crossings.size() >= 2);
        QVERIFY2(std::abs((crossings[1] - crossings[0]) - period) < 1.5,
                 qPrintable(QString::number(crossings[1] - crossings[0])));
    } else {
        QCOMPARE(crossings.size(), std::size_t(1)); // at 10% not even one period
    }
}

void OndulDrawingTest::pwmStoppedMotor()
{
    SharedState ep = stateFor(0, 1);
    RecordingCanvas canvas;
    OndulDrawing::GrapheMLI(canvas, ep);
    // The reference is the flat line on the axis, drawn on every pass; no pixel.
    const std::vector<DrawOp> reference = linesIn(canvas, Palette::Maroon);
    QCOMPARE(reference.size(), std::size_t(4100));
    for (const DrawOp &op : reference)
        QVERIFY(op == (DrawOp{DrawOp::Kind::Line, 200, 270, 615, 270, Palette::Maroon, {}}));
    QVERIFY(pixelsIn(canvas, Palette::Maroon).empty());

    // V1 is a square wave of about 120 pixels' period, high and low for
    // nearly equal times.
    const std::vector<DrawOp> edges = linesIn(canvas, Palette::Navy);
    std::vector<double> rising;
    for (const DrawOp &op : edges)
        if (op.y2 == 161)
            rising.push_back(op.x1);
    QCOMPARE(rising.size(), std::size_t(3));
    for (std::size_t k = 1; k < rising.size(); ++k)
        QVERIFY2(std::abs(rising[k] - rising[k - 1] - 120) < 3, qPrintable(QString::number(rising[k] - rising[k - 1])));
    // Over the two whole periods between the first and the last rising edge.
    int high = 0, low = 0;
    for (const DrawOp &op : pixelsIn(canvas, Palette::Navy))
        if (op.x1 >= rising.front() && op.x1 < rising.back())
            (op.y1 == 60 ? high : low) += 1;
    QVERIFY(high + low > 2300);
    QVERIFY2(std::abs(high - low) < 50, qPrintable(QString("%1 high, %2 low").arg(high).arg(low)));
}

QTEST_MAIN(OndulDrawingTest)
#include "onduldrawing_test.moc"

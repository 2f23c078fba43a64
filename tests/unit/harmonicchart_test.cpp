// The harmonic bar chart on the recording canvas: one bar a harmonic, its
// height proportional to the harmonic's amplitude over the fundamental's, the
// fundamental at the top of a 100 % scale unless a harmonic is larger, the
// THD in the title, everything inside the frame, and a sentence instead of
// bars for a trace without a fundamental.
#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "measures/harmonicchart.h"
#include "measures/studymeasures.h"

#include <QtTest>

#include <algorithm>
#include <map>

namespace {

// The frame every chart in these tests is drawn into; barsAreProportional later requires every
// drawn coordinate to stay within its left and width horizontally, and between its top and its
// bottom less textHeight vertically.
const HarmonicChart::Frame TestFrame{20, 30, 800, 420, 20};

// Builds a fresh SharedState with only these fields set, measures the study and returns the trace
// with the given name, so each test row reads one trace of one study at one setting.
TraceMeasures traceOf(const char *item, double setting, const char *name)
{
    SharedState state;
    state.Pi = ProgramPi;
    state.Reglage = setting;
    const std::optional<StudyMeasures> measures = measureStudy(item, state);
    if (measures)
        for (const TraceMeasures &trace : measures->traces)
            if (trace.name == name)
                return trace;
    // qFatal ends the whole run and does not return, which is why the function needs no return
    // after it; a misspelt item or trace name fails loudly instead of yielding an empty trace.
    qFatal("no trace %s in %s", name, item);
}

// Collects one bar from its vertical lines: columns counts them, height keeps the last line's
// length (-1 before any line), and even is cleared once a line differs in height from the one
// before or does not stand on the baseline.
struct Bar {
    int columns = 0;
    float height = -1;
    bool even = true; // every column of the same height
    Rgb colour;
};

// The bars drawn, by rank: the vertical lines of the bars' colours that stand
// on the baseline, each given to the rank whose bar spans its column.
std::map<int, Bar> barsOf(const RecordingCanvas &canvas, const HarmonicChart::Geometry &g)
{
    std::map<int, Bar> bars;
    for (const DrawOp &op : canvas.operations()) {
        // Only vertical lines in one of the two bar colours count; text, slanted lines and lines
        // of any other colour are skipped.
        if (op.kind != DrawOp::Kind::Line || op.x1 != op.x2 ||
            (op.colour != HarmonicChart::FundamentalColour && op.colour != HarmonicChart::HarmonicColour))
            continue;
        int rank = 0;
        // The rank is the last r whose half-open span from barLeft(r) to barLeft(r) + barWidth
        // holds the line's x; when the spans do not overlap, at most one matches.
        for (int r = 1; r <= 50; ++r)
            if (op.x1 >= float(g.barLeft(r)) && op.x1 < float(g.barLeft(r) + g.barWidth))
                rank = r;
        // A bar-coloured line outside every span is tallied under rank 0, which
        // barsAreProportional rejects.
        if (rank == 0) {
            qWarning("a bar's line at x = %g is in no bar's span", double(op.x1));
            bars[0].columns++;
            continue;
        }
        Bar &bar = bars[rank];
        // Taken as a distance, so a line drawn top-down measures the same as one drawn bottom-up.
        const float height = std::max(op.y1, op.y2) - std::min(op.y1, op.y2);
        if (bar.columns > 0 && height != bar.height)
            bar.even = false;
        // The end with the larger y must lie exactly on the baseline.
        if (std::max(op.y1, op.y2) != g.baseline())
            bar.even = false;
        bar.height = height;
        bar.colour = op.colour;
        bar.columns++;
    }
    return bars;
}

// A substring match on any text operation, so "50" is also found inside "250 %"; the checks prove
// a label is present, not that it stands alone.
bool hasText(const RecordingCanvas &canvas, const QString &wanted)
{
    for (const DrawOp &op : canvas.operations())
        if (op.kind == DrawOp::Kind::Text && QString::fromStdString(op.text).contains(wanted))
            return true;
    return false;
}

} // namespace

class HarmonicChartTest : public QObject {
    Q_OBJECT
private slots:
    void barsAreProportional_data();
    void barsAreProportional();
    void titleGivesTheThd();
    void aHarmonicLargerThanTheFundamentalRaisesTheScale();
    void traceWithoutFundamental();
};

void HarmonicChartTest::barsAreProportional_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("setting");
    QTest::addColumn<QString>("trace");
    QTest::newRow("diode bridge line current") << "MonoDoubleNonCommande" << 0.0 << "i";
    QTest::newRow("thyristor bridge output") << "MonoToutThyristors" << 60.0 << "Uc";
    QTest::newRow("six-pulse line current") << "TriToutThyristors" << 30.0 << "i1";
    QTest::newRow("AC controller current") << "Monophase" << 120.0 << "i";
    QTest::newRow("PWM phase voltage") << "MLI" << 50.0 << "V1";
    QTest::newRow("six-step line voltage") << "Tension" << 100.0 << "u12";
}

void HarmonicChartTest::barsAreProportional()
{
    QFETCH(QString, item);
    QFETCH(double, setting);
    QFETCH(QString, trace);
    // The UTF-8 arrays are temporaries that live until the end of this full expression, so the
    // pointers stay valid for the whole traceOf call.
    const TraceMeasures measures = traceOf(item.toUtf8().constData(), setting, trace.toUtf8().constData());
    const TraceQuantities &q = measures.quantities;
    RecordingCanvas canvas;
    HarmonicChart::draw(canvas, measures, TestFrame);
    // Recomputes the geometry the chart used from the same frame and largest ratio, so the spans
    // and heights checked here match the drawing.
    const HarmonicChart::Geometry g = HarmonicChart::geometry(TestFrame, HarmonicChart::largestRatio(q));
    const std::map<int, Bar> bars = barsOf(canvas, g);
    QVERIFY(!bars.count(0));

    // The scale reaches the largest bar, the fundamental's 100 % at least,
    // and no further than one grid step above it.
    const double largest = *std::max_element(q.harmonics.begin(), q.harmonics.end()) / q.fundamental;
    QVERIFY(g.scaleTop >= std::max(1.0, largest));
    QVERIFY(g.scaleTop < std::max(1.0, largest) + g.scaleStep);
    QVERIFY(hasText(canvas, QString::number(g.scaleTop * 100) + " %"));
    QVERIFY(bars.count(1));
    const Bar &first = bars.at(1);
    QCOMPARE(first.colour, HarmonicChart::FundamentalColour);
    // The fundamental's bar fills plotHeight / scaleTop: the whole plot at scaleTop 1, 40 % of it
    // at 2.5, within a pixel of rounding.
    QVERIFY(std::abs(first.height - g.plotHeight / g.scaleTop) <= 1);
    for (int rank = 1; rank <= 50; ++rank) {
        const double ratio = q.harmonics[std::size_t(rank - 1)] / q.fundamental;
        // Expected heights are scaled from the drawn fundamental bar rather than from plotHeight,
        // so its own rounding does not add to theirs.
        const double expected = ratio * first.height;
        const QByteArray where = "rank " + QByteArray::number(rank);
        if (!bars.count(rank)) {
            // A rank may have no bar only when its bar would be under one pixel tall.
            QVERIFY2(expected < 1, where);
            continue;
        }
        const Bar &bar = bars.at(rank);
        QVERIFY2(bar.even, where);
        // One vertical line per pixel column, so a bar has exactly barWidth lines.
        QCOMPARE(bar.columns, g.barWidth);
        if (rank > 1)
            QCOMPARE(bar.colour, HarmonicChart::HarmonicColour);
        QVERIFY(bar.height <= g.plotHeight);
        QVERIFY2(std::abs(bar.height - expected) <= 1, where + ": " + QByteArray::number(bar.height) + " against " +
                                                           QByteArray::number(expected));
    }
    // Wide enough to see and to tell apart on a projector, and inside the frame.
    QVERIFY(g.barWidth >= 8);
    QVERIFY(g.barLeft(2) - (g.barLeft(1) + g.barWidth) >= 2);
    for (const DrawOp &op : canvas.operations()) {
        for (float x : {op.x1, op.x2})
            QVERIFY(x >= TestFrame.left && x <= TestFrame.left + TestFrame.width);
        for (float y : {op.y1, op.y2})
            QVERIFY(y >= TestFrame.top && y <= TestFrame.top + TestFrame.height - TestFrame.textHeight);
    }
    QVERIFY(hasText(canvas, "0 %"));
    QVERIFY(hasText(canvas, "50"));
    QVERIFY(hasText(canvas, "rang"));
}

void HarmonicChartTest::titleGivesTheThd()
{
    // The single-phase diode bridge's smooth line current: THD 48.34 %.
    RecordingCanvas canvas;
    HarmonicChart::draw(canvas, traceOf("MonoDoubleNonCommande", 0, "i"), TestFrame);
    QVERIFY(hasText(canvas, "Harmoniques de i "));
    QVERIFY(hasText(canvas, "THD = 48.3 %"));
}

void HarmonicChartTest::aHarmonicLargerThanTheFundamentalRaisesTheScale()
{
    // Rank 1 equals the fundamental (100 %), rank 3 is 0.5 / 0.2 = 250 % and rank 5 is 0.05 / 0.2
    // = 25 %; every other rank stays zero, hence exactly three bars below.
    TraceMeasures trace{"x", "V", 20, {}};
    trace.quantities.fundamental = 0.2;
    trace.quantities.harmonics[0] = 0.2;
    trace.quantities.harmonics[2] = 0.5;  // 250 %
    trace.quantities.harmonics[4] = 0.05; // 25 %
    trace.quantities.thd = 2.5;
    RecordingCanvas canvas;
    HarmonicChart::draw(canvas, trace, TestFrame);
    const HarmonicChart::Geometry g = HarmonicChart::geometry(TestFrame, HarmonicChart::largestRatio(trace.quantities));
    QVERIFY(g.scaleTop >= 2.5);
    // No more than eight grid steps up to scaleTop.
    QVERIFY(g.scaleTop / g.scaleStep <= 8);
    const std::map<int, Bar> bars = barsOf(canvas, g);
    QCOMPARE(bars.size(), std::size_t(3));
    QVERIFY(bars.at(3).height <= g.plotHeight);
    QVERIFY(std::abs(bars.at(3).height / bars.at(1).height - 2.5) < 0.02);
    QVERIFY(std::abs(bars.at(5).height / bars.at(1).height - 0.25) < 0.02);
    // thd is held as a fraction: 2.5 reads as 250 %.
    QVERIFY(hasText(canvas, "THD = 250 %"));
}

void HarmonicChartTest::traceWithoutFundamental()
{
    // The diode bridge's smooth load current is constant.
    const TraceMeasures trace = traceOf("MonoDoubleNonCommande", 0, "id");
    QVERIFY(std::isnan(trace.quantities.thd));
    RecordingCanvas canvas;
    HarmonicChart::draw(canvas, trace, TestFrame);
    // A ratio of 0 only serves to place the bar spans; any bar-coloured vertical line would still
    // land in the map, or under rank 0.
    const HarmonicChart::Geometry g = HarmonicChart::geometry(TestFrame, 0);
    QVERIFY(barsOf(canvas, g).empty());
    QVERIFY(hasText(canvas, "pas de fondamental"));
    QVERIFY(!hasText(canvas, "THD"));
}

QTEST_APPLESS_MAIN(HarmonicChartTest)
#include "harmonicchart_test.moc"

// The quantities of a periodic trace against the closed forms of textbook
// waveforms: each piece form (constant, straight line, sine), traces whose
// period does not start at 0, sampled traces, and the supply-side factors.
#include "measures/periodictrace.h"
#include "measures/tracequantities.h"

#include <QtTest>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Full-precision π, used both to build the traces and in the closed forms, so the exact cases can
// be held to 1e-9.
constexpr double Pi = std::numbers::pi;

// A trace and what its quantities must be; harmonics beyond the list must be
// zero only when `onlyListed` is set.
struct Waveform {
    std::string name;
    PeriodicTrace trace;
    // Expected values. Ripple is peak to peak in every case below: 6 for the sine of amplitude 3,
    // 1 for the sawtooth from 5 to 6. THD is the root of rms² minus mean² minus the fundamental's
    // rms², divided by that fundamental rms.
    double mean, rms, ripple, thd;
    // Entry k is harmonic k + 1; harmonics past the end of the list are checked only when
    // onlyListed asks for them to be zero.
    std::vector<double> harmonics; // peak amplitudes from harmonic 1
    // Also picks the tolerance in closedForms: 1e-9 when set, 1e-5 when not.
    bool onlyListed;
};

PeriodicTrace squareWave(double start)
{
    // +1 over [0, π), −1 over [π, 2π), described from `start` (−π < start < π).
    PeriodicTrace t{"square", "V", start, 2 * Pi, {}};
    // With start = −1 the pieces are [−1, 0) at −1, [0, π) at +1 and [π, 2π − 1) at −1. The part
    // before 0 belongs to the negative half of the previous cycle, and the pieces still span
    // exactly one period.
    if (start < 0) {
        t.pieces.push_back(TracePiece::constant(start, 0, -1));
        t.pieces.push_back(TracePiece::constant(0, Pi, 1));
        t.pieces.push_back(TracePiece::constant(Pi, start + 2 * Pi, -1));
    } else {
        // With start = 2 the last piece [2π, 2π + 2) repeats the positive half, so the period ends
        // at start + 2π.
        t.pieces.push_back(TracePiece::constant(start, Pi, 1));
        t.pieces.push_back(TracePiece::constant(Pi, 2 * Pi, -1));
        t.pieces.push_back(TracePiece::constant(2 * Pi, start + 2 * Pi, 1));
    }
    return t;
}

// Peak amplitudes 4/(nπ) for odd n and 0 for even n, for every harmonic the quantities report;
// harmonic 1 is 4/π ≈ 1.273.
std::vector<double> squareHarmonics()
{
    std::vector<double> h;
    for (int n = 1; n <= TraceQuantities::HarmonicCount; ++n)
        h.push_back(n % 2 ? 4 / (n * Pi) : 0);
    return h;
}

std::vector<Waveform> waveforms()
{
    std::vector<Waveform> w;
    w.push_back({"sine 3·sin(t + 0.7)",
                 PeriodicTrace{"s", "V", 0, 2 * Pi, {TracePiece::sine(0, 2 * Pi, 3, 1, 0.7)}},
                 0, 3 / std::sqrt(2.0), 6, 0, {3}, true});
    // The period runs from −1 to 2π − 1 and is cut at 0.5 and 3, yet the quantities must equal
    // those of one whole sine of amplitude 2: rms √2, ripple 4, and harmonic 1 alone.
    w.push_back({"sine cut in three pieces, with an offset period",
                 PeriodicTrace{"s", "V", -1, 2 * Pi,
                               {TracePiece::sine(-1, 0.5, 2, 1, 0), TracePiece::sine(0.5, 3, 2, 1, 0),
                                TracePiece::sine(3, 2 * Pi - 1, 2, 1, 0)}},
                 0, std::sqrt(2.0), 4, 0, {2}, true});
    // THD √(π²/8 − 1) ≈ 0.483, because rms² is 1 and the fundamental's rms² is 8/π².
    w.push_back({"square wave", squareWave(0), 0, 1, 2, std::sqrt(Pi * Pi / 8 - 1), squareHarmonics(), true});
    // The same wave described from another point of its period, so every quantity must match the
    // start-0 case.
    w.push_back({"square wave described from −1", squareWave(-1), 0, 1, 2, std::sqrt(Pi * Pi / 8 - 1),
                 squareHarmonics(), true});
    w.push_back({"square wave described from 2", squareWave(2), 0, 1, 2, std::sqrt(Pi * Pi / 8 - 1),
                 squareHarmonics(), true});
    {
        // Triangle: −1 at 0, +1 at π, −1 at 2π; a_n = −8/(π²n²) on cos for odd n.
        std::vector<double> h;
        for (int n = 1; n <= TraceQuantities::HarmonicCount; ++n)
            h.push_back(n % 2 ? 8 / (Pi * Pi * n * n) : 0);
        // The triangle's rms² is 1/3 and its fundamental's rms² is (8/π²)²/2 ≈ 0.3285, leaving ≈
        // 0.0048; so THD ≈ 0.069 / 0.573 ≈ 0.121.
        const double rest = 1.0 / 3 - std::pow(8 / (Pi * Pi), 2) / 2;
        w.push_back({"triangle",
                     PeriodicTrace{"t", "V", 0, 2 * Pi,
                                   {TracePiece::linear(0, Pi, -1, 1), TracePiece::linear(Pi, 2 * Pi, 1, -1)}},
                     0, 1 / std::sqrt(3.0), 2, std::sqrt(rest) / (8 / (Pi * Pi) / std::sqrt(2.0)), h, true});
    }
    {
        // Sawtooth from 0 to 1 over 2π, plus 5: harmonics 1/(nπ).
        std::vector<double> h;
        for (int n = 1; n <= TraceQuantities::HarmonicCount; ++n)
            h.push_back(1 / (n * Pi));
        const double h1rms = 1 / (Pi * std::sqrt(2.0));
        // rms² is the mean of (5 + u)² for u uniform on [0, 1]: 25 + 2·5·½ + ⅓.
        const double rms2 = 25 + 5 + 1.0 / 3;
        w.push_back({"sawtooth plus 5",
                     PeriodicTrace{"t", "V", 0, 2 * Pi, {TracePiece::linear(0, 2 * Pi, 5, 6)}},
                     5.5, std::sqrt(rms2), 1, std::sqrt(rms2 - 5.5 * 5.5 - h1rms * h1rms) / h1rms, h, true});
    }
    {
        // |sin| over its own period π: mean 2/π, harmonics 4/(π(4n²−1)).
        std::vector<double> h;
        for (int n = 1; n <= TraceQuantities::HarmonicCount; ++n)
            h.push_back(4 / (Pi * (4.0 * n * n - 1)));
        const double h1rms = h[0] / std::sqrt(2.0);
        // The period is π, so harmonic 1 here is at twice the frequency of the sine. rms² 0.5,
        // mean² 4/π² ≈ 0.405 and h1 rms² ≈ 0.090 leave a THD ≈ 0.23.
        w.push_back({"rectified sine", PeriodicTrace{"r", "V", 0, Pi, {TracePiece::sine(0, Pi, 1, 1, 0)}},
                     2 / Pi, 1 / std::sqrt(2.0), 1,
                     std::sqrt(0.5 - 4 / (Pi * Pi) - h1rms * h1rms) / h1rms, h, true});
    }
    {
        std::vector<double> samples;
        // One sine cycle in 3600 samples. Only harmonic 1 is listed and onlyListed is false, so
        // higher harmonics go unchecked.
        for (int k = 0; k < 3600; ++k)
            samples.push_back(std::sin(2 * Pi * k / 3600));
        w.push_back({"3600 samples of a sine", PeriodicTrace::fromSamples("s", "V", 0, 20, samples), 0,
                     1 / std::sqrt(2.0), 2, 0, {1}, false});
    }
    return w;
}

} // namespace

class TraceQuantitiesTest : public QObject {
    Q_OBJECT
private slots:
    void closedForms();
    void valueAtRepeatsThePeriod();
    void noFundamentalGivesNoThd();
    void aSineHasNoDistortionAtAll();
    void supplyFactorsOfADelayedSquareCurrent();
};

void TraceQuantitiesTest::closedForms()
{
    for (const Waveform &w : waveforms()) {
        const TraceQuantities q = measure(w.trace);
        const QByteArray name = QByteArray::fromStdString(w.name);
        // Sampled traces are exact for their straight lines, not for the sine.
        const double tolerance = w.onlyListed ? 1e-9 : 1e-5;
        QVERIFY2(std::abs(q.mean - w.mean) < tolerance, name);
        QVERIFY2(std::abs(q.rms - w.rms) < tolerance, name);
        QVERIFY2(std::abs(q.ripple - w.ripple) < tolerance, name);
        // Passes on an absolute or a 1e-4 relative error. For an expected THD of 0 it also passes
        // on any measured value under 1e-4.
        QVERIFY2(std::abs(q.thd - w.thd) < std::max(tolerance, 1e-4 * w.thd) || (w.thd == 0 && q.thd < 1e-4),
                 name + " thd " + QByteArray::number(q.thd));
        for (int n = 1; n <= TraceQuantities::HarmonicCount; ++n) {
            const bool listed = n <= int(w.harmonics.size());
            // Unlisted harmonics are checked as zero only when the waveform asks for it.
            if (!listed && !w.onlyListed)
                continue;
            const double expected = listed ? w.harmonics[std::size_t(n - 1)] : 0;
            QVERIFY2(std::abs(q.harmonics[std::size_t(n - 1)] - expected) < tolerance,
                     name + " harmonic " + QByteArray::number(n));
        }
    }
}

void TraceQuantitiesTest::valueAtRepeatsThePeriod()
{
    const PeriodicTrace square = squareWave(-1);
    // For 4.0 and 6.0 (between π and 2π) the value is −1. The shifts by +4π and −6π land on the
    // same point of later and earlier periods, including negative times.
    for (double t : {0.5, 2.0, 4.0, 6.0}) {
        const double expected = std::fmod(t, 2 * Pi) < Pi ? 1 : -1;
        QCOMPARE(square.valueAt(t), expected);
        QCOMPARE(square.valueAt(t + 4 * Pi), expected);
        QCOMPARE(square.valueAt(t - 6 * Pi), expected);
    }
}

// A sine drawn in pieces, as the models build the supply's line voltages,
// has no harmonic: its THD is 0, not the square root of rounding noise
// (rms² − h1² is a few ulps, whose root would read as 1e-8).
void TraceQuantitiesTest::aSineHasNoDistortionAtAll()
{
    const struct {
        const char *name;
        double amplitude, phase;
        int pieces;
    } cases[] = {
        {"unit sine, one piece", 1, 0, 1},
        {"line voltage, six pieces", std::sqrt(6.0), -Pi / 2, 6},
        {"line voltage, twelve pieces", std::sqrt(6.0), Pi / 6, 12},
        {"phase voltage, three pieces", std::sqrt(2.0), 5 * Pi / 6, 3},
        {"small sine, twelve pieces", 0.37, 2 * Pi / 3, 12},
    };
    for (const auto &c : cases) {
        std::vector<TracePiece> pieces;
        // Equal slices of [0, 2π) with the same amplitude and phase, so together they draw one
        // continuous sine.
        for (int k = 0; k < c.pieces; ++k)
            pieces.push_back(TracePiece::sine(2 * Pi * k / c.pieces, 2 * Pi * (k + 1) / c.pieces, c.amplitude, 1, c.phase));
        const TraceQuantities q = measure(PeriodicTrace{c.name, "V", 0, 2 * Pi, pieces});
        QVERIFY2(std::abs(q.fundamental - c.amplitude) < 1e-12, c.name);
        // Compared exactly with 0, not within a tolerance.
        QVERIFY2(q.thd == 0.0, (std::string(c.name) + ": THD " + std::to_string(q.thd)).c_str());
    }
}

void TraceQuantitiesTest::noFundamentalGivesNoThd()
{
    // A constant 1 over a period π, with no alternating part at all.
    const TraceQuantities q = measure(PeriodicTrace{"id", "Id", 0, Pi, {TracePiece::constant(0, Pi, 1)}});
    QCOMPARE(q.mean, 1.0);
    QCOMPARE(q.rms, 1.0);
    QCOMPARE(q.ripple, 0.0);
    QVERIFY(q.fundamental < 1e-12);
    // With no fundamental to divide by, THD is expected as NaN rather than 0 or infinity.
    QVERIFY(std::isnan(q.thd));
}

void TraceQuantitiesTest::supplyFactorsOfADelayedSquareCurrent()
{
    const PeriodicTrace voltage{"V", "V", 0, 2 * Pi, {TracePiece::sine(0, 2 * Pi, std::sqrt(2.0), 1, 0)}};
    for (double delay : {0.0, 0.3, 1.2, 2.5}) {
        // A ±1 square current whose positive half starts at delay. At delay 0 the first piece is
        // empty; at 2.5 the positive half ends at 2.5 + π ≈ 5.64, still inside the period.
        const PeriodicTrace current{"i", "Id", 0, 2 * Pi,
                                    {TracePiece::constant(0, delay, -1), TracePiece::constant(delay, delay + Pi, 1),
                                     TracePiece::constant(delay + Pi, 2 * Pi, -1)}};
        const TraceQuantities qi = measure(current);
        // Shifting the square by delay moves its fundamental's phase to −delay.
        QVERIFY(std::abs(qi.fundamentalPhase + delay) < 1e-9);
        const SupplyQuantities s = supplySide(measure(voltage), qi);
        // The voltage is √2 sin t with phase 0, so the displacement factor is cos(delay): 0.362 at
        // delay 1.2.
        QVERIFY(std::abs(s.displacementFactor - std::cos(delay)) < 1e-9);
        // Fundamental rms (4/π)/√2 over the square's rms 1 gives 2√2/π ≈ 0.900 for every delay.
        QVERIFY(std::abs(s.distortionFactor - 2 * std::sqrt(2.0) / Pi) < 1e-9);
        // The power factor is the product of the two factors above.
        QVERIFY(std::abs(s.powerFactor - 2 * std::sqrt(2.0) / Pi * std::cos(delay)) < 1e-9);
        QVERIFY(std::abs(s.lineCurrentThd - std::sqrt(Pi * Pi / 8 - 1)) < 1e-9);
    }
}

QTEST_APPLESS_MAIN(TraceQuantitiesTest)
#include "tracequantities_test.moc"

/*
 * Computes a trace's mean, RMS, extremes, first harmonics and THD from closed-form integrals of
 * its pieces. It then combines a supply voltage's and a line current's results into the
 * supply-side factors. measure sums each piece's integrals over one period. It then projects the
 * trace on the cosine and sine of each pulsation 2πn/period to get each harmonic's peak amplitude
 * and phase. supplySide reads only what measure produced, picking the current harmonic whose
 * frequency is the supply's.
 */
#include "tracequantities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// ∫ sin(m·t + p) dt and ∫ cos(m·t + p) dt over [a, b], also for m = 0.
double integralOfSine(double m, double p, double a, double b)
{
    // When m is near 0 the sine is the constant sin(p), and dividing by m would blow up. This
    // happens in project when w − k vanishes, at the harmonic matching a sine piece's pulsation.
    if (std::abs(m) < 1e-12)
        return std::sin(p) * (b - a);
    return (std::cos(m * a + p) - std::cos(m * b + p)) / m;
}

double integralOfCosine(double m, double p, double a, double b)
{
    if (std::abs(m) < 1e-12)
        return std::cos(p) * (b - a);
    return (std::sin(m * b + p) - std::sin(m * a + p)) / m;
}

double integral(const TracePiece &piece)
{
    const double a = piece.from, b = piece.to;
    switch (piece.form) {
    case TracePiece::Form::Constant:
        return piece.level * (b - a);
    case TracePiece::Form::Linear:
        // The trapezoid rule is exact for a straight line.
        return (piece.valueAt(a) + piece.valueAt(b)) / 2 * (b - a);
    case TracePiece::Form::Sine:
        return piece.amplitude * integralOfSine(piece.pulsation, piece.phase, a, b);
    }
    return 0;
}

double integralOfSquare(const TracePiece &piece)
{
    const double a = piece.from, b = piece.to;
    switch (piece.form) {
    case TracePiece::Form::Constant:
        return piece.level * piece.level * (b - a);
    case TracePiece::Form::Linear: {
        const double v0 = piece.valueAt(a), v1 = piece.valueAt(b);
        // The integral of (v0 + (v1 − v0)·u)² for u from 0 to 1 is (v0² + v0·v1 + v1²)/3, scaled
        // by the length.
        return (v0 * v0 + v0 * v1 + v1 * v1) / 3 * (b - a);
    }
    case TracePiece::Form::Sine: {
        const double amp2 = piece.amplitude * piece.amplitude;
        // Uses sin²x = (1 − cos 2x)/2.
        return amp2 / 2 * ((b - a) - integralOfCosine(2 * piece.pulsation, 2 * piece.phase, a, b));
    }
    }
    return 0;
}

// ∫ v(t)·cos(k·t) dt and ∫ v(t)·sin(k·t) dt over the piece, k > 0.
struct Projection {
    double onCosine = 0;
    double onSine = 0;
};

Projection project(const TracePiece &piece, double k)
{
    const double a = piece.from, b = piece.to;
    switch (piece.form) {
    case TracePiece::Form::Constant:
        return {piece.level * integralOfCosine(k, 0, a, b), piece.level * integralOfSine(k, 0, a, b)};
    case TracePiece::Form::Linear: {
        // v = p + s·t
        const double s = piece.slope, p = piece.level - s * a;
        // Antiderivatives of t·cos(kt) and t·sin(kt), found by parts.
        const auto tCos = [k](double t) { return t * std::sin(k * t) / k + std::cos(k * t) / (k * k); };
        const auto tSin = [k](double t) { return -t * std::cos(k * t) / k + std::sin(k * t) / (k * k); };
        return {p * integralOfCosine(k, 0, a, b) + s * (tCos(b) - tCos(a)),
                p * integralOfSine(k, 0, a, b) + s * (tSin(b) - tSin(a))};
    }
    case TracePiece::Form::Sine: {
        const double w = piece.pulsation, ph = piece.phase, amp = piece.amplitude;
        // sin(wt+ph)cos(kt) = ½[sin((w+k)t+ph) + sin((w−k)t+ph)]
        // sin(wt+ph)sin(kt) = ½[cos((w−k)t+ph) − cos((w+k)t+ph)]
        return {amp / 2 * (integralOfSine(w + k, ph, a, b) + integralOfSine(w - k, ph, a, b)),
                amp / 2 * (integralOfCosine(w - k, ph, a, b) - integralOfCosine(w + k, ph, a, b))};
    }
    }
    return {};
}

// The extreme values of a piece: its ends, and the crests of a sine inside it.
void widenRange(const TracePiece &piece, double &low, double &high)
{
    const auto take = [&](double v) {
        low = std::min(low, v);
        high = std::max(high, v);
    };
    take(piece.valueAt(piece.from));
    take(piece.valueAt(piece.to));
    // Constant and linear pieces reach their extremes at their ends only.
    if (piece.form != TracePiece::Form::Sine || piece.pulsation == 0)
        return;
    // Crests where pulsation·t + phase = π/2 + nπ.
    const double u0 = piece.pulsation * piece.from + piece.phase;
    const double u1 = piece.pulsation * piece.to + piece.phase;
    const double lo = std::min(u0, u1), hi = std::max(u0, u1);
    const double pi = std::numbers::pi;
    // n starts at the first crest at or above lo. For pulsation 1 and phase 0 on [0, π), n = 0
    // gives the crest π/2, and amplitude is taken.
    for (double n = std::ceil((lo - pi / 2) / pi); pi / 2 + n * pi < hi; ++n)
        take(piece.amplitude * std::sin(pi / 2 + n * pi));
}

} // namespace

namespace {

// The THD from the total RMS: the RMS of everything but the mean and the
// component of RMS value `component`, over that component. The difference of
// squares is rounding noise for a pure sine (a few ulps of rms², whose root
// would read as 1e-8): within that noise there is no distortion.
double distortion(double rms, double mean, double component)
{
    const double rest = rms * rms - mean * mean - component * component;
    const double noise = 16 * std::numeric_limits<double>::epsilon() * rms * rms;
    return rest <= noise ? 0.0 : std::sqrt(rest) / component;
}

} // namespace

TraceQuantities measure(const PeriodicTrace &trace)
{
    TraceQuantities q;
    const double period = trace.period;
    // An empty trace or a non-positive period returns the default quantities.
    if (trace.pieces.empty() || period <= 0)
        return q;

    double sum = 0, sumOfSquares = 0;
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const TracePiece &piece : trace.pieces) {
        sum += integral(piece);
        sumOfSquares += integralOfSquare(piece);
        widenRange(piece, low, high);
    }
    q.mean = sum / period;
    // The clamp keeps a tiny negative mean square, from rounding, out of sqrt.
    q.rms = std::sqrt(std::max(0.0, sumOfSquares / period));
    q.minimum = low;
    q.maximum = high;
    q.ripple = high - low;

    // The harmonics are of the trace's own period, not of the supply's.
    const double omega = 2 * std::numbers::pi / period;
    for (int n = 1; n <= TraceQuantities::HarmonicCount; ++n) {
        Projection total;
        for (const TracePiece &piece : trace.pieces) {
            const Projection p = project(piece, n * omega);
            total.onCosine += p.onCosine;
            total.onSine += p.onSine;
        }
        // The time origin is t = 0, wherever the period starts.
        const double a = 2 / period * total.onCosine;
        const double b = 2 / period * total.onSine;
        // a and b are the Fourier coefficients, and a·cos + b·sin = A·sin(nωt + φ) with φ =
        // atan2(a, b). For √2·sin t over 2π: a = 0, b = √2, giving amplitude √2 and phase 0.
        q.harmonics[std::size_t(n - 1)] = std::hypot(a, b);
        q.harmonicPhases[std::size_t(n - 1)] = std::atan2(a, b);
    }
    q.fundamental = q.harmonics[0];
    q.fundamentalPhase = q.harmonicPhases[0];

    const double h1rms = q.fundamental / std::sqrt(2.0);
    // Without a fundamental the THD is NaN, which the writers print as null or an empty field.
    if (h1rms < 1e-12 * std::max(1.0, q.rms)) {
        q.thd = std::numeric_limits<double>::quiet_NaN();
    } else {
        // Working from the total RMS counts every harmonic, not only those tabulated. For a ±1
        // square wave: rms 1, mean 0, h1rms = (4/π)/√2 ≈ 0.9003, rest ≈ 0.1894, so THD ≈
        // 0.435/0.9003 ≈ 0.483.
        q.thd = distortion(q.rms, q.mean, h1rms);
    }
    return q;
}

SupplyQuantities supplySide(const TraceQuantities &voltage, const TraceQuantities &current, int cycles)
{
    SupplyQuantities s;
    // The line current's period holds `cycles` supply periods, so harmonic number `cycles` of the
    // current is at the supply frequency. The clamp keeps the index within the array.
    const std::size_t index = std::size_t(std::clamp(cycles, 1, TraceQuantities::HarmonicCount) - 1);
    const double supplyComponent = current.harmonics[index];
    // With one cycle, the current's own fundamental is at the supply frequency, and its THD
    // already applies.
    if (cycles == 1) {
        s.lineCurrentThd = current.thd;
    } else {
        const double h = supplyComponent / std::sqrt(2.0);
        s.lineCurrentThd = h > 0 ? distortion(current.rms, current.mean, h) : std::numeric_limits<double>::quiet_NaN();
    }
    // Both phases refer to the same t = 0. A voltage phase of 0 and a current phase of −π/6 give
    // cos(−π/6) ≈ 0.866.
    s.displacementFactor = std::cos(current.harmonicPhases[index] - voltage.fundamentalPhase);
    // The supply-frequency component's RMS over the total RMS; a current with zero RMS gets 0.
    s.distortionFactor = current.rms > 0 ? supplyComponent / std::sqrt(2.0) / current.rms : 0;
    s.powerFactor = s.displacementFactor * s.distortionFactor;
    return s;
}

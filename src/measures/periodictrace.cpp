/*
 * Builds trace pieces and evaluates a periodic trace at any time. Each factory fills only the
 * fields that its form reads. PeriodicTrace::valueAt folds a time into [start, start + period) and
 * hands it to the first piece whose end lies beyond it. fromSamples turns evenly spaced samples
 * into a closed chain of linear pieces.
 */
#include "periodictrace.h"

#include <cmath>

TracePiece TracePiece::constant(double from, double to, double value)
{
    TracePiece p;
    p.form = Form::Constant;
    p.from = from;
    p.to = to;
    p.level = value;
    return p;
}

TracePiece TracePiece::linear(double from, double to, double valueAtFrom, double valueAtTo)
{
    TracePiece p;
    p.form = Form::Linear;
    p.from = from;
    p.to = to;
    p.level = valueAtFrom;
    // A piece of zero length gets slope 0 rather than a division by zero, and then holds
    // valueAtFrom.
    p.slope = to > from ? (valueAtTo - valueAtFrom) / (to - from) : 0;
    return p;
}

TracePiece TracePiece::sine(double from, double to, double amplitude, double pulsation, double phase)
{
    TracePiece p;
    p.form = Form::Sine;
    p.from = from;
    p.to = to;
    p.amplitude = amplitude;
    p.pulsation = pulsation;
    p.phase = phase;
    return p;
}

double TracePiece::valueAt(double t) const
{
    switch (form) {
    case Form::Constant:
        return level;
    case Form::Linear:
        return level + slope * (t - from);
    case Form::Sine:
        // The sine is evaluated at absolute t, not at t − from, so phase refers to t = 0.
        return amplitude * std::sin(pulsation * t + phase);
    }
    return 0;
}

double PeriodicTrace::valueAt(double t) const
{
    if (pieces.empty() || period <= 0)
        return 0;
    // fmod keeps the sign of t − start. With start 0 and period 2π, t = −π/2 gives −π/2, which the
    // next step moves to 3π/2.
    double offset = std::fmod(t - start, period);
    if (offset < 0)
        offset += period;
    const double local = start + offset;
    for (const TracePiece &piece : pieces)
        if (local < piece.to)
            return piece.valueAt(local);
    // A time past every piece's end is extrapolated by the last piece.
    return pieces.back().valueAt(local);
}

PeriodicTrace PeriodicTrace::fromSamples(std::string name, std::string unit, double start, double period,
                                         const std::vector<double> &samples)
{
    PeriodicTrace trace{std::move(name), std::move(unit), start, period, {}};
    const std::size_t n = samples.size();
    if (n == 0)
        return trace;
    const double step = period / double(n);
    for (std::size_t k = 0; k < n; ++k) {
        const double from = start + step * double(k);
        // The last piece ends exactly at start + period rather than at an accumulated step. The
        // index (k + 1) % n joins it back to the first sample: four samples over [0, 4) end with a
        // piece on [3, 4) running from samples[3] to samples[0].
        const double to = k + 1 == n ? start + period : start + step * double(k + 1);
        trace.pieces.push_back(TracePiece::linear(from, to, samples[k], samples[(k + 1) % n]));
    }
    return trace;
}

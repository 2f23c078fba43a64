// The quantities a teacher reads off a periodic trace, computed exactly from
// its pieces.
//
// Every integral (mean, RMS, Fourier coefficients) is summed piece by piece in
// closed form, so that the results match the textbook formulas to rounding
// error. The THD comes from the total RMS, not from a sum of the harmonics
// listed, so it counts every harmonic, however high.
#pragma once

#include "periodictrace.h"

#include <array>

struct TraceQuantities {
    static constexpr int HarmonicCount = 50;

    double mean = 0;
    double rms = 0;
    double minimum = 0;
    double maximum = 0;
    double ripple = 0;           // peak to peak: maximum − minimum
    double fundamental = 0;      // peak amplitude of harmonic 1
    double fundamentalPhase = 0; // radians: harmonic 1 is fundamental · sin(Ωt + phase), t from 0
    // sqrt(rms² − mean² − h1rms²) / h1rms; NaN when the trace has no fundamental.
    double thd = 0;
    // Peak amplitudes of harmonics 1 to 50 (index 0 is harmonic 1), and their
    // phases in the same convention as the fundamental's.
    std::array<double, HarmonicCount> harmonics{};
    std::array<double, HarmonicCount> harmonicPhases{};
};

TraceQuantities measure(const PeriodicTrace &trace);

// The supply side of a converter fed by a sine voltage: the line current's
// distortion and the factors that make up the power factor.
struct SupplyQuantities {
    double lineCurrentThd = 0;
    double displacementFactor = 0; // cos of the angle between the fundamentals of voltage and current
    double distortionFactor = 0;   // RMS of the current's fundamental over its total RMS
    double powerFactor = 0;        // active power over apparent power
};

// `voltage` is a sine; `current` is measured over `cycles` periods of it
// (more than one where the current repeats only over several supply periods,
// as in burst firing): the current's component at the supply frequency is
// then its harmonic `cycles`, and everything else counts as distortion.
SupplyQuantities supplySide(const TraceQuantities &voltage, const TraceQuantities &current, int cycles = 1);

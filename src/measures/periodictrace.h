// One period of a trace, as pieces of exact analytic form.
//
// The measurements must be exact (a mean to compare with a closed form, a THD
// that takes every harmonic), so a trace is not a list of samples but a list
// of pieces whose integrals have closed forms: a constant, a straight line, or
// a sine a·sin(w·t + p). Where no analytic form exists, `fromSamples` joins
// dense samples by straight lines, whose integrals are exact again. Time is in
// any unit the caller states (the models use radians of the 50 Hz supply).
#pragma once

#include <string>
#include <vector>

struct TracePiece {
    enum class Form { Constant, Linear, Sine };
    Form form = Form::Constant;
    double from = 0, to = 0;   // the time span [from, to)
    double level = 0;          // Constant: the value; Linear: the value at `from`
    double slope = 0;          // Linear: change per unit of time
    double amplitude = 0;      // Sine: amplitude · sin(pulsation · t + phase)
    double pulsation = 0;
    double phase = 0;

    static TracePiece constant(double from, double to, double value);
    static TracePiece linear(double from, double to, double valueAtFrom, double valueAtTo);
    static TracePiece sine(double from, double to, double amplitude, double pulsation, double phase);

    double valueAt(double t) const;
};

struct PeriodicTrace {
    std::string name;   // the label the window prints beside the trace: "Uc", "Ud", "V1"...
    std::string unit;   // what one per-unit stands for: "V" (supply RMS phase voltage), "Id"...
    double start = 0;   // the period is [start, start + period)
    double period = 0;
    std::vector<TracePiece> pieces; // in time order, covering the period without gap

    // The value at any time, the trace repeating itself outside its period.
    double valueAt(double t) const;

    // Samples taken evenly over one period from `start`, joined by straight
    // lines, the last one joined to the first sample of the next period.
    static PeriodicTrace fromSamples(std::string name, std::string unit, double start, double period,
                                     const std::vector<double> &samples);
};

// The continuous model of one study at one setting: every trace its window
// draws, by the label the window prints, plus the currents the drawing leaves
// out, and the supply side when the study has one.
//
// Traces are functions of time, each over its own period: the supply angle
// θ = ωt in radians for the converters on the 50 Hz supply (2π is 20 ms), in per-unit of the reference the
// model states. Models are built from the study's settings alone (its
// SharedState), never from its window, so every face and tool can measure.
#pragma once

#include "periodictrace.h"
#include "tracequantities.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct StudyModel {
    std::string study;     // the menu item that opens the study
    std::string reference; // what one per-unit is, in words
    std::vector<PeriodicTrace> traces;
    // The supply voltage and line current traces, by name, when there is a supply side.
    std::string supplyVoltage;
    std::string lineCurrent;
    // Milliseconds per unit of the traces' time: radians of a 50 Hz supply by
    // default; NaN where the window states no frequency.
    double millisecondsPerTimeUnit = 20 / (2 * 3.14159265358979323846);

    const PeriodicTrace *trace(const std::string &name) const;
    // The supply side, from the two traces named above; empty without them.
    std::optional<SupplyQuantities> supply() const;
};

// How many periods of the supply voltage the line current's period holds.
int supplyCycles(const PeriodicTrace &voltage, const PeriodicTrace &current);

// Milliseconds of a span of supply angle, at 50 Hz.
double periodInMilliseconds(double radians);

// What a trace is between two of its break points: a constant or a sine of the
// supply's pulsation, amplitude · sin(θ + phase).
struct SupplyForm {
    bool isSine = false;
    double level = 0;
    double amplitude = 0;
    double phase = 0;

    static SupplyForm constant(double value) { return {false, value, 0, 0}; }
    static SupplyForm sine(double amplitude, double phase) { return {true, 0, amplitude, phase}; }
};

// Builds a trace over [start, start + period): the break points (any angle; they
// are folded into the period) cut it into pieces, and `formAt` says, from the
// middle of each piece, what the trace is there.
PeriodicTrace traceFromForms(std::string name, std::string unit, double start, double period,
                             std::vector<double> breakPoints, const std::function<SupplyForm(double)> &formAt);

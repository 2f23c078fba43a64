// Continuous models of the two phase-angle AC controller studies (window
// Grad) and of burst firing (window TrainImp), all on a purely resistive load.
//
// References: voltages are per-unit of the supply's RMS phase voltage V (the
// three-phase controller's calculator asks for V too); currents per-unit of
// V/R, so the load current has the shape of Uc. The supply angle θ = 0 is the
// rising zero of V (V1), and the firing delay x counts from it.
//
// Traces, by the labels the window prints:
//   Monophase: V (supply), Ud (across the thyristor pair), Uc (across R),
//              i (load and line current).
//   Triphase:  V1, V2, V3, U12, U23, U31 (supply), Ud (across the pair of
//              line 1), Uc (across the resistor of phase 1), i1 (line 1).
//   TrainOnde: V (supply), Ud, Uc and i over the burst pattern of ten supply
//              periods (200 ms), conducting for the first Reglage/10 of them.
// The three-phase model follows the conduction states of the resistors in
// star without neutral: three lines conducting give Uc = V1, two give half a
// line voltage, and line 1 blocked gives 0; with all three blocked Ud is
// taken as V1.
#pragma once

#include "studymodel.h"

#include <optional>
#include <string>

struct SharedState;

// The model of `menuItem` ("Monophase", "Triphase") at a firing delay in
// degrees (0 to 180), of "TrainOnde" at a setting in percent, or of
// "Cycloconvertisseur" at its setting r; empty for any other item.
std::optional<StudyModel> controllerModel(const std::string &menuItem, double setting);

// The same, reading the delay from the study's state (Reglage).
std::optional<StudyModel> controllerModel(const std::string &menuItem, const SharedState &state);

// The cycloconverter's model (window TrainImp, "Cycloconvertisseur") at the
// setting r = Reglage (1 to 4), over `outputPeriods` output periods.
//
// The window builds the output Uc of runs of U12, U23, U31, one sample per
// pixel at 0.16 rad, the runs lasting 13, Int(12.9 − r) + 1 and
// Int(12.9 − 2r) + 1 samples: a cycle of L pixels, shorter than the supply
// period Q = 2π/0.16 pixels, so the runs slide along the network and the
// output period is L·Q/(Q − L) pixels (220 ms at r = 1, 44 ms at r = 4). The
// model switches halfway between the last sample of a run and the first of
// the next. Voltages are per-unit of the supply's RMS phase voltage V; time
// is the supply angle. The output period holds a non-whole number of cycles,
// so the measured period ends inside a run.
std::optional<StudyModel> cycloconverterModel(const SharedState &state, int outputPeriods);

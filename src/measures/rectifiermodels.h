// Continuous models of the nine rectifier studies (windows Mono and Tri), in
// continuous conduction with a smooth load current, as their oscillograms
// assume.
//
// References: voltages are per-unit of the supply's RMS phase voltage V (for
// the three-phase studies, the calculators' line-to-line U is √3·V); currents
// are per-unit of the load's mean current Id. The supply angle θ = 0 is the
// rising zero of V (single-phase) or V1 (three-phase), and x, the firing delay,
// counts from each natural commutation.
//
// Traces, by the labels the windows print:
//   Mono: V (supply), Ud (voltage across the switching leg the window shows),
//         Uc (output), and the currents id (load) and i (line).
//   Tri:  V1, V2, V3, U12, U23, U31 (supply), Ud (voltage across the
//         thyristor, or diode, of phase 1 in the positive group), Uc (output),
//         and the currents id (load) and i1 (line, phase 1; for the half-wave
//         rectifier the current of winding 1, mean included).
#pragma once

#include "studymodel.h"

#include <optional>
#include <string>

struct SharedState;

// The model of the study opened by `menuItem` at a firing delay in degrees
// (ignored by the diode studies); empty for an item that is not a rectifier.
std::optional<StudyModel> rectifierModel(const std::string &menuItem, double delayDegrees);

// The same, reading the delay from the study's state (Reglage).
std::optional<StudyModel> rectifierModel(const std::string &menuItem, const SharedState &state);

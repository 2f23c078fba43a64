// Continuous models of the series and parallel chopper studies (window Hach).
//
// References: voltages are per-unit of the source voltage E, currents of the
// motor's mean current Im, held constant as the window assumes. Time is in
// chopping periods (the window states no chopping frequency, so the periods
// have no milliseconds), from the closing of the switch; the duty cycle a is
// Reglage / 100. The current ripple is the window's own picture of it: the
// currents swing between (20 + k)/30 and (40 − k)/30 of Im with
// k = |50 − Reglage| / 10, since the window draws no inductance to derive it.
//
// Traces, by the labels the window prints:
//   Serie:     Uc (motor), Uh (across the switch), im, ih (switch), id (diode).
//   Parallele: Uc (across the switch branch), im, ih, id.
#pragma once

#include "studymodel.h"

#include <optional>
#include <string>

struct SharedState;

// The model of `menuItem` ("Serie", "Parallele") at a duty cycle in hundredths;
// empty for any other item.
std::optional<StudyModel> chopperModel(const std::string &menuItem, double dutyHundredths);

// The same, reading the duty cycle from the study's state (Reglage).
std::optional<StudyModel> chopperModel(const std::string &menuItem, const SharedState &state);

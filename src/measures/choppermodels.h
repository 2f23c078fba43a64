// Continuous models of the three chopper studies (window Hach).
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
//   Reversible: Uc, i (motor), and the magnitude of the current in each
//              conducting pair: "i(T2) i(T'1)", "i(D1) i(D'2)", "i(T1) i(T'2)",
//              "i(D2) i(D'1)". Its currents are per-unit of I0, the magnitude
//              of the mean current while the motor runs (the window draws
//              the stopped motor's current, at a = 0.5, as a triangle of ±I0/3).
#pragma once

#include "studymodel.h"

#include <optional>
#include <string>

struct SharedState;

// The model of `menuItem` ("Serie", "Parallele", "Reversible") at a duty cycle in hundredths;
// empty for any other item.
std::optional<StudyModel> chopperModel(const std::string &menuItem, double dutyHundredths);

// The same, reading the duty cycle from the study's state (Reglage).
std::optional<StudyModel> chopperModel(const std::string &menuItem, const SharedState &state);

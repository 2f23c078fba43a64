// Continuous models of the three inverter studies (window Ondul).
//
// References: the voltage inverter's line voltages are per-unit of its level
// E at the set speed (E follows the speed, constant volts per hertz); the
// current inverter's line currents per-unit of its block level I (set by the
// torque). Time is the output angle in radians from the start of a period,
// where u12 (i1) steps up to its positive level; the period is 20 ms at 100 %
// speed, 20 ms × 100 / speed otherwise, and has no length with the motor
// stopped (speed 0: every trace is zero, milliseconds NaN).
//
// Traces, by the labels the window prints on its three axes from the top:
//   Tension: u12, u23, u31.   Courant: i1, i2, i3.
//   MLI: V1 (phase voltage, ±E/2) and "Fondamental de V1" (the sine
//        reference, scaled as the fundamental it stands for: the carrier's
//        crest is E/2).
// The PWM carrier is not synchronous with the reference (about 17.1 carrier
// periods per reference period), so V1 has no period of its own: its model is
// the first reference period from the start of the drawing, the carrier's
// turns computed as the window computes them (steps of 0.1 pixel, turning
// after reaching its crest), the switching at the first step past each
// crossing. A stopped PWM inverter (speed 0) has no reference period, hence
// no model.
// Which wave lies on the middle and bottom axes follows the direction of
// rotation (Ordonnee1, Ordonnee2 of the study's state).
#pragma once

#include "studymodel.h"

#include <optional>
#include <string>

struct SharedState;

// The model of `menuItem` ("Tension", "Courant", "MLI") for the study's
// state; empty for any other item.
std::optional<StudyModel> inverterModel(const std::string &menuItem, const SharedState &state);

// The PWM inverter's model over `periods` reference periods from the start,
// the carrier running on (one period is the measured one).
std::optional<StudyModel> pwmInverterModel(const SharedState &state, int periods);

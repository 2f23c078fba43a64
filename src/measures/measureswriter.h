// The measurements of a study as files a teacher takes elsewhere: JSON for
// programs, CSV for spreadsheets, and the model's traces sampled over one
// period.
//
// Every value is per-unit of the reference the model states and the THD is a
// fraction, as measureStudy gives them; numbers are written in their shortest
// exact form with a point, whatever the user's locale, so that any reader
// gets back the very values measured. A value the study does not have (the
// period of a window that states no frequency, the THD of a trace without a
// fundamental) is null in JSON and an empty field in CSV.
#pragma once

#include "studymeasures.h"
#include "studymodel.h"

#include <string>

namespace MeasuresFile {

// {"study", "reference": {"description", "units", "supply_frequency_hz"},
//  "traces": [{"name", "unit", "period_ms", "mean", "rms", "ripple",
//  "fundamental", "phase_deg", "thd", "harmonics": [h1..h50]}],
//  "supply": {...} or null}; harmonics and the fundamental are peak amplitudes.
std::string json(const StudyMeasures &measures);

// Up to three tables, each with its header line, separated by an empty line:
// study and reference; one line a trace (name, unit, period_ms, mean, rms,
// ripple, fundamental, phase_deg, thd, h1..h50); the supply side's quantities
// when the study has one.
std::string csv(const StudyMeasures &measures);

// The fewest samples a trace gets over the samples' period.
inline constexpr int SampleCount = 3600;

// The span the samples cover: the longest of the traces' periods, in the
// model's time unit; the shorter periods repeat within it.
double samplesPeriod(const StudyModel &model);

// The traces sampled evenly over samplesPeriod, both ends included
// (SampleCount + 1 lines): time in milliseconds at a 50 Hz supply in the first
// column ("t (ms)"), or in the model's own unit where the window states no
// frequency ("t (periods)"), then one column a trace headed with its name and
// unit ("Uc (V)").
std::string samplesCsv(const StudyModel &model);

} // namespace MeasuresFile

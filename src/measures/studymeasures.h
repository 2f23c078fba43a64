// Every measurement of a study at its current setting, in one call, for the
// faces and tools: each trace's quantities with its period in milliseconds at
// a 50 Hz supply, and the supply side.
//
// It is the one place that knows which families have a model, so that a face
// asks by menu item and never names a family.
#pragma once

#include "studymodel.h"
#include "tracequantities.h"

#include <optional>
#include <string>
#include <vector>

struct SharedState;

struct TraceMeasures {
    std::string name;
    std::string unit;
    double periodMs = 0; // NaN where the study states no frequency
    TraceQuantities quantities;
};

struct StudyMeasures {
    std::string study;
    std::string reference;
    std::vector<TraceMeasures> traces;
    std::optional<SupplyQuantities> supply;
};

// The model of the study opened by `menuItem`, at the setting in `state`;
// empty for a study without a model yet.
std::optional<StudyModel> studyModel(const std::string &menuItem, const SharedState &state);

// Its measurements; empty for a study without a model yet.
std::optional<StudyMeasures> measureStudy(const std::string &menuItem, const SharedState &state);

#include "invertermodels.h"

#include "core/sharedstate.h"

#include <limits>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

// A six-step wave: its level from the start of the period, then each step as
// (time in thirds of the period, level after it).
struct SixStep {
    double startLevel;
    std::vector<std::pair<double, double>> steps;
};

const SixStep FirstWave{+1, {{1, 0}, {1.5, -1}, {2.5, 0}}};
const SixStep SecondWave{0, {{0.5, -1}, {1.5, 0}, {2, +1}}};
const SixStep ThirdWave{-1, {{0.5, 0}, {1, +1}, {2, 0}, {2.5, -1}}};

PeriodicTrace sixStepTrace(std::string name, std::string unit, const SixStep &wave, bool running)
{
    PeriodicTrace trace{std::move(name), std::move(unit), 0, 2 * Pi, {}};
    if (!running) {
        trace.pieces.push_back(TracePiece::constant(0, 2 * Pi, 0));
        return trace;
    }
    double from = 0, level = wave.startLevel;
    for (const auto &[thirds, next] : wave.steps) {
        const double at = thirds * 2 * Pi / 3;
        trace.pieces.push_back(TracePiece::constant(from, at, level));
        from = at;
        level = next;
    }
    trace.pieces.push_back(TracePiece::constant(from, 2 * Pi, level));
    return trace;
}

StudyModel sixStep(const std::string &item, const SharedState &state, const char *const names[3],
                   const std::string &unit, const std::string &reference)
{
    const bool running = state.Reglage > 0;
    StudyModel model;
    model.study = item;
    model.reference = reference;
    model.millisecondsPerTimeUnit =
        running ? 20 * 100 / state.Reglage / (2 * Pi) : std::numeric_limits<double>::quiet_NaN();
    // The second wave lies on the axis of Ordonnee1: the middle one turning in
    // direction 1, the bottom one in direction 2.
    const bool direction1 = state.Ordonnee1 != 310;
    model.traces.push_back(sixStepTrace(names[0], unit, FirstWave, running));
    model.traces.push_back(sixStepTrace(names[1], unit, direction1 ? SecondWave : ThirdWave, running));
    model.traces.push_back(sixStepTrace(names[2], unit, direction1 ? ThirdWave : SecondWave, running));
    return model;
}

} // namespace

std::optional<StudyModel> inverterModel(const std::string &menuItem, const SharedState &state)
{
    if (menuItem == "Tension") {
        static const char *const names[3] = {"u12", "u23", "u31"};
        return sixStep(menuItem, state, names, "E",
                       "E: level of the line voltages at the set speed; time: output angle");
    }
    if (menuItem == "Courant") {
        static const char *const names[3] = {"i1", "i2", "i3"};
        return sixStep(menuItem, state, names, "I",
                       "I: level of the line currents, set by the torque; time: output angle");
    }
    return std::nullopt;
}

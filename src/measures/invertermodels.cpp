#include "invertermodels.h"

#include "core/sharedstate.h"

#include <cmath>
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

// The PWM comparison on the window's own grid: x advances by 0.1 pixel, the
// carrier moves by k pixels of y per step between y = 180 and 360, the
// reference is 15·k·sin(x·k/98) pixels above y = 270.
PeriodicTrace pwmPhaseVoltage(double speed, int periods)
{
    const double k = speed / 18;
    const double radiansPerPixel = k / 98;
    const double span = periods * 2 * Pi / radiansPerPixel;
    PeriodicTrace trace{"V1", "E", 0, periods * 2 * Pi, {}};

    double carrier = 270;
    bool carrierRising = true; // on screen: y decreasing
    double level = -0.5;
    double from = 0;
    for (long step = 0;; ++step) {
        const double x = step * 0.1;
        if (x >= span)
            break;
        const double reference = 270 - 15 * k * std::sin(x * radiansPerPixel);
        if (carrierRising && carrier > 180)
            carrier -= k;
        else if (!carrierRising && carrier < 360)
            carrier += k;
        double next = level;
        if (carrier > reference)
            next = 0.5;
        else if (carrier < reference)
            next = -0.5;
        if (next != level) {
            const double at = x * radiansPerPixel;
            if (at > from)
                trace.pieces.push_back(TracePiece::constant(from, at, level));
            from = at;
            level = next;
        }
        if (carrierRising && carrier <= 180)
            carrierRising = false;
        else if (!carrierRising && carrier >= 360)
            carrierRising = true;
    }
    trace.pieces.push_back(TracePiece::constant(from, trace.period, level));
    return trace;
}

} // namespace

std::optional<StudyModel> pwmInverterModel(const SharedState &state, int periods)
{
    if (!(state.Reglage > 0) || periods < 1)
        return std::nullopt;
    StudyModel model;
    model.study = "MLI";
    model.reference = "E: DC voltage of the inverter (V1 swings between +E/2 and -E/2); time: output angle";
    model.millisecondsPerTimeUnit = 20 * 100 / state.Reglage / (2 * Pi);
    model.traces.push_back(pwmPhaseVoltage(state.Reglage, periods));
    // The reference stands for the fundamental: the carrier's crest, 90 pixels,
    // is E/2, so the reference's 15·k pixels are k/12 of E.
    const double k = state.Reglage / 18;
    model.traces.push_back({"Fondamental de V1", "E", 0, periods * 2 * Pi,
                            {TracePiece::sine(0, periods * 2 * Pi, k / 12, 1, 0)}});
    return model;
}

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
    if (menuItem == "MLI")
        return pwmInverterModel(state, 1);
    return std::nullopt;
}

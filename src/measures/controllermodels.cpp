/*
 * Builds the continuous StudyModel of each AC controller study from its setting, with
 * controllerModel choosing the study by menu item and turning degrees into radians for the two
 * phase-angle studies. The phase-angle traces are given as stretches over one half-period, and
 * halfWaveSymmetric makes each into a full-period trace: it breaks at every stretch start and half
 * a period later, and folds time back into the first half. Burst firing and the cycloconverter lay
 * out their pieces directly over their own longer spans. Each call builds a fresh model; only the
 * constant supply forms are shared.
 */
#include "controllermodels.h"

#include "core/sharedstate.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Deg60 = Pi / 3;
const double Root2 = std::sqrt(2.0);
const double Root6 = std::sqrt(6.0);
const std::string Volts = "V";
// The unit of every current trace; on a resistive load the current in V/R takes the values of Uc.
const std::string ResistiveCurrent = "V/R";

// One stretch of a half-period pattern.
struct Stretch {
    double from, to;
    SupplyForm form;
};

// A trace whose second half-period is the first with the opposite sign. The
// stretches cover one half-period from the first one's start; every form is
// a sine of the supply's pulsation (or zero), so the same form, read half a
// period later, already has the opposite sign.
PeriodicTrace halfWaveSymmetric(std::string name, std::string unit, const std::vector<Stretch> &stretches)
{
    // Each stretch start, and the same instant half a period later, is a break, so traceFromForms
    // splits the full period at every change of form in both halves.
    std::vector<double> breaks;
    for (const Stretch &s : stretches) {
        breaks.push_back(s.from);
        breaks.push_back(s.from + Pi);
    }
    const double start = stretches.front().from;
    return traceFromForms(std::move(name), std::move(unit), 0, 2 * Pi, breaks, [&](double t) {
        // fmod keeps the sign of t − start, so a time before the first stretch is moved into [0,
        // π); e.g. start = 0.2 and t = 0.1 give π − 0.1.
        double offset = std::fmod(t - start, Pi);
        if (offset < 0)
            offset += Pi;
        const double folded = start + offset;
        for (const Stretch &s : stretches)
            if (folded >= s.from && folded < s.to)
                return s.form;
        // Taken when the folded time lies in no stretch, e.g. at or past the last stretch's end.
        return stretches.back().form;
    });
}

const SupplyForm Zero = SupplyForm::constant(0);
// Per-unit of the RMS voltage, so the sine's peak is √2.
const SupplyForm V1 = SupplyForm::sine(Root2, 0);
const SupplyForm ThreeHalvesV1 = SupplyForm::sine(1.5 * Root2, 0);
const SupplyForm HalfU12 = SupplyForm::sine(Root6 / 2, Pi / 6);       // (V1 − V2) / 2
const SupplyForm MinusHalfU31 = SupplyForm::sine(Root6 / 2, -Pi / 6); // (V1 − V3) / 2

StudyModel monophase(double x)
{
    StudyModel model;
    model.study = "Monophase";
    model.reference = "V: RMS voltage of the supply; currents: V/R";
    model.supplyVoltage = "V";
    model.lineCurrent = "i";
    model.traces.push_back(halfWaveSymmetric("V", Volts, {{0, Pi, V1}}));
    // Each thyristor conducts from its firing to the end of its half-wave.
    std::vector<Stretch> ud{{0, x, V1}, {x, Pi, Zero}};
    std::vector<Stretch> uc{{0, x, Zero}, {x, Pi, V1}};
    // A delay of π or more never fires within the half-wave, so the pair blocks throughout; a
    // delay of zero or less conducts throughout. Both cases replace stretches that would be
    // reversed or empty.
    if (x >= Pi) {
        ud = {{0, Pi, V1}};
        uc = {{0, Pi, Zero}};
    } else if (x <= 0) {
        ud = {{0, Pi, Zero}};
        uc = {{0, Pi, V1}};
    }
    model.traces.push_back(halfWaveSymmetric("Ud", Volts, ud));
    model.traces.push_back(halfWaveSymmetric("Uc", Volts, uc));
    model.traces.push_back(halfWaveSymmetric("i", ResistiveCurrent, uc));
    return model;
}

StudyModel triphase(double x)
{
    StudyModel model;
    model.study = "Triphase";
    model.reference = "V: RMS phase voltage of the supply (line-to-line U = √3·V); currents: V/R";
    model.supplyVoltage = "V1";
    model.lineCurrent = "i1";

    const char *phaseNames[] = {"V1", "V2", "V3"};
    for (int j = 0; j < 3; ++j)
        model.traces.push_back(halfWaveSymmetric(phaseNames[j], Volts, {{0, Pi, SupplyForm::sine(Root2, -2 * Pi * j / 3)}}));
    // Line voltages are √3 times the phase amplitude, √6 per unit, and U12 leads V1 by π/6.
    model.traces.push_back(halfWaveSymmetric("U12", Volts, {{0, Pi, SupplyForm::sine(Root6, Pi / 6)}}));
    model.traces.push_back(halfWaveSymmetric("U23", Volts, {{0, Pi, SupplyForm::sine(Root6, -Pi / 2)}}));
    model.traces.push_back(halfWaveSymmetric("U31", Volts, {{0, Pi, SupplyForm::sine(Root6, 5 * Pi / 6)}}));

    // The case is chosen by the delay: 0, below 60°, up to 90°, below 150°, then beyond.
    std::vector<Stretch> ud, uc;
    if (x <= 0) {
        ud = {{0, Pi, Zero}};
        uc = {{0, Pi, V1}};
    } else if (x < Deg60) {
        // Three lines, or two while one waits for its firing.
        ud = {{0, x, ThreeHalvesV1}, {x, Pi, Zero}};
        uc = {{0, x, Zero},
              {x, Deg60, V1},
              {Deg60, Deg60 + x, HalfU12},
              {Deg60 + x, 2 * Deg60, V1},
              {2 * Deg60, 2 * Deg60 + x, MinusHalfU31},
              {2 * Deg60 + x, Pi, V1}};
    } else if (x <= Pi / 2) {
        // Always two lines.
        ud = {{x - Deg60, x, ThreeHalvesV1}, {x, x - Deg60 + Pi, Zero}};
        uc = {{x, x + Deg60, HalfU12}, {x + Deg60, x + 2 * Deg60, MinusHalfU31}, {x + 2 * Deg60, x + Pi, Zero}};
    } else if (x < 5 * Pi / 6) {
        // Two lines, or none.
        const double deg30 = Pi / 6;
        // Here ud covers 30° to 210°, and uc covers x to x + π, each one half-period.
        ud = {{deg30, x - Deg60, V1},          {x - Deg60, Pi / 2, ThreeHalvesV1}, {Pi / 2, x, V1},
              {x, 5 * deg30, Zero},            {5 * deg30, x + Deg60, V1},        {x + Deg60, 7 * deg30, Zero}};
        uc = {{x, 5 * deg30, HalfU12}, {5 * deg30, x + Deg60, Zero}, {x + Deg60, 7 * deg30, MinusHalfU31},
              {7 * deg30, x + Pi, Zero}};
    } else {
        // No pair can be fired any more.
        ud = {{0, Pi, V1}};
        uc = {{0, Pi, Zero}};
    }
    model.traces.push_back(halfWaveSymmetric("Ud", Volts, ud));
    model.traces.push_back(halfWaveSymmetric("Uc", Volts, uc));
    model.traces.push_back(halfWaveSymmetric("i1", ResistiveCurrent, uc));
    return model;
}

// Burst firing: the thyristors conduct for n whole supply periods out of ten.
StudyModel burstFiring(double percent)
{
    // Ten supply periods of 2π. percent / 10 gives the conducting periods: 30 % conducts for 3
    // periods, 6π of the 20π pattern.
    const double pattern = 10 * 2 * Pi;
    const double conducting = std::clamp(percent / 10, 0.0, 10.0) * 2 * Pi;
    StudyModel model;
    model.study = "TrainOnde";
    model.reference = "V: RMS voltage of the supply; currents: V/R";
    model.supplyVoltage = "V";
    model.lineCurrent = "i";
    model.traces.push_back(halfWaveSymmetric("V", Volts, {{0, Pi, V1}}));
    const auto burst = [&](std::string name, std::string unit, bool whileConducting) {
        PeriodicTrace trace{std::move(name), std::move(unit), 0, pattern, {}};
        const auto add = [&](double from, double to, bool on) {
            // Empty pieces are skipped, so 0 % leaves only the blocked piece and 100 % only the
            // conducting one.
            if (to > from)
                trace.pieces.push_back(on ? TracePiece::sine(from, to, Root2, 1, 0) : TracePiece::constant(from, to, 0));
        };
        add(0, conducting, whileConducting);
        add(conducting, pattern, !whileConducting);
        return trace;
    };
    // Ud is the complement of Uc: the supply sine while the pair blocks.
    model.traces.push_back(burst("Ud", Volts, false));
    model.traces.push_back(burst("Uc", Volts, true));
    model.traces.push_back(burst("i", ResistiveCurrent, true));
    return model;
}

} // namespace

std::optional<StudyModel> cycloconverterModel(const SharedState &state, int outputPeriods)
{
    const double r = state.Reglage;
    // The negated test also rejects a NaN setting.
    if (!(r > 0) || outputPeriods < 1)
        return std::nullopt;
    constexpr double RadiansPerPixel = 0.16;
    const double supplyPixels = 2 * Pi / RadiansPerPixel;
    int runLength[3];
    int cycle = 0;
    for (int k = 0; k < 3; ++k) {
        // At r = 1 the runs last 13, 12 and 11 samples, so the cycle is 36 pixels.
        runLength[k] = int(std::floor(12.9 - k * r)) + 1;
        cycle += runLength[k];
    }
    // A cycle of Q ≈ 39.27 pixels or more gives no positive output period. A setting above 6.45
    // leaves the third run without samples.
    if (!(cycle < supplyPixels) || runLength[2] < 1)
        return std::nullopt;
    // At r = 1: 36 · 39.27 / 3.27 ≈ 432 pixels, 69.2 rad, about 220 ms at 20 ms per supply period.
    const double outputPixels = cycle * supplyPixels / (supplyPixels - cycle);
    const double span = outputPeriods * outputPixels * RadiansPerPixel;

    StudyModel model;
    model.study = "Cycloconvertisseur";
    model.reference = "V: RMS phase voltage of the supply (line-to-line U = √3·V); time: supply angle";
    const SupplyForm lines[3] = {SupplyForm::sine(Root6, Pi / 6), SupplyForm::sine(Root6, -Pi / 2),
                                 SupplyForm::sine(Root6, 5 * Pi / 6)};
    const char *names[3] = {"U12", "U23", "U31"};
    for (int k = 0; k < 3; ++k)
        model.traces.push_back(halfWaveSymmetric(names[k], Volts, {{0, Pi, lines[k]}}));

    PeriodicTrace uc{"Uc", Volts, 0, span, {}};
    double from = 0;
    for (int sample = 0, run = 0; from < span; run = (run + 1) % 3) {
        sample += runLength[run];
        // The switch falls at sample − 0.5 pixels. After the first run of 13 samples it falls at
        // 12.5 · 0.16 = 2.0 rad. The last piece is cut at span.
        const double to = std::min(span, (sample - 0.5) * RadiansPerPixel);
        // Each piece takes its line's amplitude and phase on the absolute supply angle, so Uc
        // follows that line's actual voltage over the run.
        uc.pieces.push_back(TracePiece::sine(from, to, lines[run].amplitude, 1, lines[run].phase));
        from = to;
    }
    model.traces.push_back(uc);
    return model;
}

std::optional<StudyModel> controllerModel(const std::string &menuItem, double setting)
{
    // Only the phase-angle studies use radians; TrainOnde and the cycloconverter take the setting
    // as it is.
    const double x = setting * Pi / 180;
    if (menuItem == "Monophase")
        return monophase(x);
    if (menuItem == "Triphase")
        return triphase(x);
    if (menuItem == "TrainOnde")
        return burstFiring(setting);
    if (menuItem == "Cycloconvertisseur") {
        // A default state with only Reglage set, giving one output period.
        SharedState state;
        state.Reglage = setting;
        return cycloconverterModel(state, 1);
    }
    return std::nullopt;
}

std::optional<StudyModel> controllerModel(const std::string &menuItem, const SharedState &state)
{
    return controllerModel(menuItem, state.Reglage);
}

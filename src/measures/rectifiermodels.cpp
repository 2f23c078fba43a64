#include "rectifiermodels.h"

#include "core/sharedstate.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
const double Root2 = std::sqrt(2.0);
const std::string Volts = "V";
const std::string LoadCurrent = "Id";

// Angle folded into [0, 2π).
double folded(double theta)
{
    const double f = std::fmod(theta, 2 * Pi);
    return f < 0 ? f + 2 * Pi : f;
}

// A sine minus another, both of the supply's pulsation, as one sine.
SupplyForm difference(const SupplyForm &a, const SupplyForm &b)
{
    const std::complex<double> phasor = std::polar(a.amplitude, a.phase) - std::polar(b.amplitude, b.phase);
    if (std::abs(phasor) < 1e-12)
        return SupplyForm::constant(0);
    return SupplyForm::sine(std::abs(phasor), std::arg(phasor));
}

double valueOf(const SupplyForm &form, double theta)
{
    return form.isSine ? form.amplitude * std::sin(theta + form.phase) : form.level;
}

// ---- single phase -------------------------------------------------------

enum class MonoBridge { Diodes, Asymmetrical, Symmetrical, FullyControlled };

StudyModel monoModel(const std::string &item, MonoBridge bridge, double x)
{
    StudyModel model;
    model.study = item;
    model.reference = "V: RMS voltage of the supply; Id: mean load current (smooth)";
    model.supplyVoltage = "V";
    model.lineCurrent = "i";

    const SupplyForm supply = SupplyForm::sine(Root2, 0);
    const SupplyForm zero = SupplyForm::constant(0);
    const bool fullyControlled = bridge == MonoBridge::FullyControlled;
    const bool freeWheelsToHalfPeriod = bridge == MonoBridge::Diodes || bridge == MonoBridge::Asymmetrical;

    model.traces.push_back(traceFromForms("V", Volts, 0, 2 * Pi, {}, [&](double) { return supply; }));

    // Ud: the supply up to the firing point, zero while the leg conducts (to
    // the end of the half-period, or for a half-period), then the supply.
    model.traces.push_back(traceFromForms("Ud", Volts, 0, 2 * Pi, {x, Pi, x + Pi}, [&](double t) {
        const double conductionEnd = freeWheelsToHalfPeriod ? Pi : x + Pi;
        return (t >= x && t < conductionEnd) ? zero : supply;
    }));

    // Uc: before the firing point, zero (half-controlled) or the reversed
    // supply (fully controlled); after it, the supply.
    model.traces.push_back(traceFromForms("Uc", Volts, 0, Pi, {x}, [&](double t) {
        if (t >= x)
            return supply;
        return fullyControlled ? SupplyForm::sine(Root2, Pi) : zero;
    }));

    model.traces.push_back(traceFromForms("id", LoadCurrent, 0, Pi, {}, [](double) {
        return SupplyForm::constant(1);
    }));

    // Line current: +Id from the firing point, −Id from the firing point of
    // the next half-period; the half-controlled bridges free-wheel in between.
    model.traces.push_back(traceFromForms("i", LoadCurrent, 0, 2 * Pi, {x, Pi, x + Pi}, [&](double t) {
        if (fullyControlled)
            return SupplyForm::constant(t >= x && t < x + Pi ? 1 : -1);
        if (t >= x && t < Pi)
            return SupplyForm::constant(1);
        if (t >= x + Pi)
            return SupplyForm::constant(-1);
        return zero;
    }));
    return model;
}

// ---- three phase --------------------------------------------------------

enum class TriCircuit { HalfWave, Bridge, HalfControlledBridge };

SupplyForm phaseVoltage(int j)
{
    return SupplyForm::sine(Root2, -2 * Pi * j / 3);
}

// The phase conducting in the positive group (the highest voltage, x later),
// and in the negative group (the lowest, x later).
int positivePhase(double theta, double x)
{
    return int(std::floor(folded(theta - Pi / 6 - x) / (2 * Pi / 3))) % 3;
}

int negativePhase(double theta, double x)
{
    return int(std::floor(folded(theta - 7 * Pi / 6 - x) / (2 * Pi / 3))) % 3;
}

StudyModel triModel(const std::string &item, TriCircuit circuit, double x)
{
    StudyModel model;
    model.study = item;
    model.reference = "V: RMS phase voltage of the supply (line-to-line U = √3·V); "
                      "Id: mean load current (smooth)";
    model.supplyVoltage = "V1";
    model.lineCurrent = "i1";

    // Every commutation, natural or delayed, and every zero of a line voltage.
    std::vector<double> breaks;
    for (int k = 0; k < 6; ++k) {
        breaks.push_back(Pi / 6 + k * Pi / 3);
        breaks.push_back(Pi / 6 + x + k * Pi / 3);
    }

    const char *phaseNames[] = {"V1", "V2", "V3"};
    for (int j = 0; j < 3; ++j)
        model.traces.push_back(
            traceFromForms(phaseNames[j], Volts, 0, 2 * Pi, {}, [j](double) { return phaseVoltage(j); }));
    const char *lineNames[] = {"U12", "U23", "U31"};
    for (int j = 0; j < 3; ++j)
        model.traces.push_back(traceFromForms(lineNames[j], Volts, 0, 2 * Pi, {}, [j](double) {
            return difference(phaseVoltage(j), phaseVoltage((j + 1) % 3));
        }));

    const double negativeDelay = circuit == TriCircuit::HalfControlledBridge ? 0 : x;
    // The output: the positive group's phase, less the negative group's for a
    // bridge; the half-controlled bridge free-wheels instead of going negative.
    const auto output = [=](double t) {
        const SupplyForm top = phaseVoltage(positivePhase(t, x));
        if (circuit == TriCircuit::HalfWave)
            return top;
        const SupplyForm u = difference(top, phaseVoltage(negativePhase(t, negativeDelay)));
        if (circuit == TriCircuit::HalfControlledBridge && valueOf(u, t) <= 0)
            return SupplyForm::constant(0);
        return u;
    };
    const bool freeWheels = circuit == TriCircuit::HalfControlledBridge;
    double outputPeriod = circuit == TriCircuit::Bridge ? Pi / 3 : 2 * Pi / 3;
    if (circuit == TriCircuit::HalfControlledBridge && x == 0)
        outputPeriod = Pi / 3;

    // Ud: across the positive-group switch of phase 1, V1 less the output's
    // positive terminal.
    model.traces.push_back(traceFromForms("Ud", Volts, 0, 2 * Pi, breaks, [=](double t) {
        return difference(phaseVoltage(0), phaseVoltage(positivePhase(t, x)));
    }));
    model.traces.push_back(traceFromForms("Uc", Volts, 0, outputPeriod, breaks, output));
    model.traces.push_back(traceFromForms("id", LoadCurrent, 0, outputPeriod, {}, [](double) {
        return SupplyForm::constant(1);
    }));
    model.traces.push_back(traceFromForms("i1", LoadCurrent, 0, 2 * Pi, breaks, [=](double t) {
        const double top = positivePhase(t, x) == 0 ? 1 : 0;
        if (circuit == TriCircuit::HalfWave)
            return SupplyForm::constant(top);
        if (freeWheels && valueOf(output(t), t) <= 0)
            return SupplyForm::constant(0);
        const double bottom = negativePhase(t, negativeDelay) == 0 ? 1 : 0;
        return SupplyForm::constant(top - bottom);
    }));
    return model;
}

} // namespace

std::optional<StudyModel> rectifierModel(const std::string &menuItem, double delayDegrees)
{
    const double x = delayDegrees * Pi / 180;
    if (menuItem == "MonoDoubleNonCommande")
        return monoModel(menuItem, MonoBridge::Diodes, 0);
    if (menuItem == "Asymetrique")
        return monoModel(menuItem, MonoBridge::Asymmetrical, x);
    if (menuItem == "Symetrique")
        return monoModel(menuItem, MonoBridge::Symmetrical, x);
    if (menuItem == "MonoToutThyristors")
        return monoModel(menuItem, MonoBridge::FullyControlled, x);
    if (menuItem == "TriSimpleNonCommande")
        return triModel(menuItem, TriCircuit::HalfWave, 0);
    if (menuItem == "TriSimpleCommande")
        return triModel(menuItem, TriCircuit::HalfWave, x);
    if (menuItem == "TriDoubleNonCommande")
        return triModel(menuItem, TriCircuit::Bridge, 0);
    if (menuItem == "PontMixte")
        return triModel(menuItem, TriCircuit::HalfControlledBridge, x);
    if (menuItem == "TriToutThyristors")
        return triModel(menuItem, TriCircuit::Bridge, x);
    return std::nullopt;
}

std::optional<StudyModel> rectifierModel(const std::string &menuItem, const SharedState &state)
{
    return rectifierModel(menuItem, state.Reglage);
}

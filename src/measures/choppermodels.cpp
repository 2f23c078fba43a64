#include "choppermodels.h"

#include "core/sharedstate.h"

#include <cmath>
#include <limits>

namespace {

const std::string SourceVoltage = "E";
const std::string MotorCurrent = "Im";

PeriodicTrace twoLevels(std::string name, double a, double during, double after)
{
    return {std::move(name), SourceVoltage, 0, 1,
            {TracePiece::constant(0, a, during), TracePiece::constant(a, 1, after)}};
}

StudyModel chopper(const std::string &item, bool series, double reglage)
{
    const double a = reglage / 100;
    const double k = std::abs(50 - reglage) / 10;
    const double low = (20 + k) / 30, high = (40 - k) / 30;

    StudyModel model;
    model.study = item;
    model.reference = "E: source voltage; Im: mean motor current (constant); time in chopping periods";
    model.millisecondsPerTimeUnit = std::numeric_limits<double>::quiet_NaN();
    if (series) {
        model.traces.push_back(twoLevels("Uc", a, 1, 0));
        model.traces.push_back(twoLevels("Uh", a, 0, 1));
    } else {
        model.traces.push_back(twoLevels("Uc", a, 0, 1));
    }
    // The current rises while the switch conducts and falls while the diode does.
    model.traces.push_back({"im", MotorCurrent, 0, 1,
                            {TracePiece::linear(0, a, low, high), TracePiece::linear(a, 1, high, low)}});
    model.traces.push_back({"ih", MotorCurrent, 0, 1,
                            {TracePiece::linear(0, a, low, high), TracePiece::constant(a, 1, 0)}});
    model.traces.push_back({"id", MotorCurrent, 0, 1,
                            {TracePiece::constant(0, a, 0), TracePiece::linear(a, 1, high, low)}});
    return model;
}

} // namespace

std::optional<StudyModel> chopperModel(const std::string &menuItem, double dutyHundredths)
{
    if (menuItem == "Serie")
        return chopper(menuItem, true, dutyHundredths);
    if (menuItem == "Parallele")
        return chopper(menuItem, false, dutyHundredths);
    return std::nullopt;
}

std::optional<StudyModel> chopperModel(const std::string &menuItem, const SharedState &state)
{
    return chopperModel(menuItem, state.Reglage);
}

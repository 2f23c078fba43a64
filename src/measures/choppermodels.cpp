/*
 * Builds piecewise models of one chopping period for the series, parallel and reversible choppers.
 * Voltages are given in units of E and currents in units of the motor current, built from the duty
 * setting in hundredths. Each model is a list of PeriodicTrace made of constant and linear
 * TracePieces split at the duty fraction a. chopperModel chooses the builder from the menu item.
 */
#include "choppermodels.h"

#include "core/sharedstate.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

const std::string SourceVoltage = "E";
const std::string MotorCurrent = "Im";

// A trace at `during` over [0, a) and `after` over [a, 1).
PeriodicTrace twoLevels(std::string name, double a, double during, double after)
{
    return {std::move(name), SourceVoltage, 0, 1,
            {TracePiece::constant(0, a, during), TracePiece::constant(a, 1, after)}};
}

// low and high always average 1, and their gap (20 − 2k)/30 is widest at 50. At 50: k = 0, giving
// low 2/3 and high 4/3. At 80: k = 3, giving 23/30 and 37/30.
StudyModel chopper(const std::string &item, bool series, double reglage)
{
    const double a = reglage / 100;
    const double k = std::abs(50 - reglage) / 10;
    const double low = (20 + k) / 30, high = (40 - k) / 30;

    StudyModel model;
    model.study = item;
    model.reference = "E: source voltage; Im: mean motor current (constant); time in chopping periods";
    // NaN gives no time scale in milliseconds; the time axis is in chopping periods.
    model.millisecondsPerTimeUnit = std::numeric_limits<double>::quiet_NaN();
    if (series) {
        // Series: Uc follows the switch and Uh is its complement. Parallel has only Uc, which is 0
        // during the on-time and 1 after.
        model.traces.push_back(twoLevels("Uc", a, 1, 0));
        model.traces.push_back(twoLevels("Uh", a, 0, 1));
    } else {
        model.traces.push_back(twoLevels("Uc", a, 0, 1));
    }
    // The current rises while the switch conducts and falls while the diode does.
    model.traces.push_back({"im", MotorCurrent, 0, 1,
                            {TracePiece::linear(0, a, low, high), TracePiece::linear(a, 1, high, low)}});
    // The switch carries the motor current during the on-time and nothing after; id below is the
    // complement.
    model.traces.push_back({"ih", MotorCurrent, 0, 1,
                            {TracePiece::linear(0, a, low, high), TracePiece::constant(a, 1, 0)}});
    model.traces.push_back({"id", MotorCurrent, 0, 1,
                            {TracePiece::constant(0, a, 0), TracePiece::linear(a, 1, high, low)}});
    return model;
}

// The part of a straight piece of current that has the sign `sign` (+1 or
// −1), as a magnitude, zero elsewhere; the piece may cross zero once.
void addSignedPart(std::vector<TracePiece> &pieces, double from, double to, double v0, double v1, double sign)
{
    // Multiplying by sign turns the wanted sign into a positive magnitude.
    const double m0 = sign * v0, m1 = sign * v1;
    if (m0 >= 0 && m1 >= 0) {
        pieces.push_back(TracePiece::linear(from, to, m0, m1));
    } else if (m0 <= 0 && m1 <= 0) {
        pieces.push_back(TracePiece::constant(from, to, 0));
    } else {
        // Reached only when one end is strictly positive and the other strictly negative, so m0 −
        // m1 is never zero. Example: from 0, to 0.5, m0 −1/3, m1 1/3 gives a crossing at 0.25.
        const double crossing = from + m0 / (m0 - m1) * (to - from);
        if (m0 > 0) {
            pieces.push_back(TracePiece::linear(from, crossing, m0, 0));
            pieces.push_back(TracePiece::constant(crossing, to, 0));
        } else {
            pieces.push_back(TracePiece::constant(from, crossing, 0));
            pieces.push_back(TracePiece::linear(crossing, to, 0, m1));
        }
    }
}

// The four-quadrant chopper: +E during the on-time, −E after; the current's
// sign follows the duty cycle and each pair carries it when the current has
// its sign and the voltage its polarity.
StudyModel reversible(double reglage)
{
    const double a = reglage / 100;
    const double k = std::abs(50 - reglage) / 10;
    // Current at the start of the period (lowest) and at the switching (highest).
    double low = -10.0 / 30, high = 10.0 / 30;
    // At exactly 50 the current swings from −1/3 to +1/3 with a mean of zero. Below 50 it mirrors
    // the positive case: 20 gives k = 3, low −37/30 and high −23/30.
    if (reglage > 50) {
        low = (20 + k) / 30;
        high = (40 - k) / 30;
    } else if (reglage < 50) {
        low = -(40 - k) / 30;
        high = -(20 + k) / 30;
    }

    StudyModel model;
    model.study = "Reversible";
    model.reference = "E: source voltage; I0: magnitude of the mean motor current while the motor runs "
                      "(constant); time in chopping periods";
    model.millisecondsPerTimeUnit = std::numeric_limits<double>::quiet_NaN();
    // +1 (that is +E) during the on-time and −1 after.
    model.traces.push_back({"Uc", SourceVoltage, 0, 1,
                            {TracePiece::constant(0, a, 1), TracePiece::constant(a, 1, -1)}});
    model.traces.push_back({"i", "I0", 0, 1,
                            {TracePiece::linear(0, a, low, high), TracePiece::linear(a, 1, high, low)}});
    struct Pair {
        const char *label;
        bool onTime;
        double sign;
    };
    // The on-time pairs take their signed part of i over [0, a) and are zero after; the off-time
    // pairs are zero before a. At 50, T2 and T'1 conduct from 0.25 to 0.5.
    for (const Pair &pair : {Pair{"i(T2) i(T'1)", true, 1}, Pair{"i(D1) i(D'2)", false, 1},
                             Pair{"i(T1) i(T'2)", false, -1}, Pair{"i(D2) i(D'1)", true, -1}}) {
        PeriodicTrace trace{pair.label, "I0", 0, 1, {}};
        if (pair.onTime) {
            addSignedPart(trace.pieces, 0, a, low, high, pair.sign);
            trace.pieces.push_back(TracePiece::constant(a, 1, 0));
        } else {
            trace.pieces.push_back(TracePiece::constant(0, a, 0));
            addSignedPart(trace.pieces, a, 1, high, low, pair.sign);
        }
        model.traces.push_back(trace);
    }
    return model;
}

} // namespace

// Any other menu item gives no model.
std::optional<StudyModel> chopperModel(const std::string &menuItem, double dutyHundredths)
{
    if (menuItem == "Serie")
        return chopper(menuItem, true, dutyHundredths);
    if (menuItem == "Parallele")
        return chopper(menuItem, false, dutyHundredths);
    if (menuItem == "Reversible")
        return reversible(dutyHundredths);
    return std::nullopt;
}

std::optional<StudyModel> chopperModel(const std::string &menuItem, const SharedState &state)
{
    // Uses the state's Reglage as the duty setting in hundredths.
    return chopperModel(menuItem, state.Reglage);
}

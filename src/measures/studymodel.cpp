/*
 * Looks traces up by name, derives supply-side quantities, and builds traces of constant and sine
 * pieces from break points. traceFromForms is the builders' shared path: it cuts the period at the
 * folded break points and asks formAt what the trace is at each piece's midpoint.
 */
#include "studymodel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

const PeriodicTrace *StudyModel::trace(const std::string &name) const
{
    // Returns the first trace with that name, or nullptr if there is none.
    for (const PeriodicTrace &t : traces)
        if (t.name == name)
            return &t;
    return nullptr;
}

std::optional<SupplyQuantities> StudyModel::supply() const
{
    const PeriodicTrace *voltage = trace(supplyVoltage);
    const PeriodicTrace *current = trace(lineCurrent);
    if (!voltage || !current)
        return std::nullopt;
    // This measures both traces again; measureStudy reuses its stored quantities instead.
    return supplySide(measure(*voltage), measure(*current), supplyCycles(*voltage, *current));
}

int supplyCycles(const PeriodicTrace &voltage, const PeriodicTrace &current)
{
    // A voltage period of 2π and a current period of 2π give 1. The rounded ratio is never below
    // 1, even for a current period shorter than half the voltage period.
    return std::max(1, int(std::lround(current.period / voltage.period)));
}

double periodInMilliseconds(double radians)
{
    // 2π radians gives 20 ms, one period of the 50 Hz supply.
    return radians / (2 * std::numbers::pi) * 20;
}

PeriodicTrace traceFromForms(std::string name, std::string unit, double start, double period,
                             std::vector<double> breakPoints, const std::function<SupplyForm(double)> &formAt)
{
    // Fold the break points into the period, add its ends, sort, drop repeats.
    std::vector<double> cuts{start, start + period};
    for (double b : breakPoints) {
        double offset = std::fmod(b - start, period);
        if (offset < 0)
            offset += period;
        cuts.push_back(start + offset);
    }
    std::sort(cuts.begin(), cuts.end());
    // Cuts closer together than this tolerance merge. A break at 2π on [0, 2π) folds to 0 and is
    // dropped as a repeat of start, leaving no empty piece.
    const double tiny = 1e-12 * std::max(1.0, period);
    std::vector<double> edges;
    for (double c : cuts)
        if (edges.empty() || c - edges.back() > tiny)
            edges.push_back(c);
    // If a cut just below the end was kept and the end dropped as its repeat, this puts the end
    // back exactly.
    edges.back() = start + period;

    PeriodicTrace trace{std::move(name), std::move(unit), start, period, {}};
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
        const double from = edges[k], to = edges[k + 1];
        // The midpoint avoids asking formAt at a break, where the form changes. Pulsation 1 makes
        // the sine one of the supply angle θ.
        const SupplyForm form = formAt((from + to) / 2);
        trace.pieces.push_back(form.isSine ? TracePiece::sine(from, to, form.amplitude, 1, form.phase)
                                           : TracePiece::constant(from, to, form.level));
    }
    return trace;
}

/*
 * Finds a study's model by asking each family's builder in turn, then measures every trace of that
 * model. The supply-side quantities reuse the results already stored for the supply voltage and
 * line current traces, so each trace is measured exactly once.
 */
#include "studymeasures.h"

#include "choppermodels.h"
#include "controllermodels.h"
#include "invertermodels.h"
#include "rectifiermodels.h"

std::optional<StudyModel> studyModel(const std::string &menuItem, const SharedState &state)
{
    // The first family to return a model wins; the inverters are asked last and their answer is
    // returned as it is.
    if (std::optional<StudyModel> model = rectifierModel(menuItem, state))
        return model;
    if (std::optional<StudyModel> model = controllerModel(menuItem, state))
        return model;
    if (std::optional<StudyModel> model = chopperModel(menuItem, state))
        return model;
    return inverterModel(menuItem, state);
}

std::optional<StudyMeasures> measureStudy(const std::string &menuItem, const SharedState &state)
{
    const std::optional<StudyModel> model = studyModel(menuItem, state);
    if (!model)
        return std::nullopt;
    StudyMeasures measures{model->study, model->reference, {}, std::nullopt};
    const PeriodicTrace *voltage = model->trace(model->supplyVoltage);
    const PeriodicTrace *current = model->trace(model->lineCurrent);
    const TraceQuantities *voltageQuantities = nullptr;
    const TraceQuantities *currentQuantities = nullptr;
    // The reservation keeps push_back from reallocating, which keeps the addresses taken into
    // measures.traces below valid.
    measures.traces.reserve(model->traces.size());
    for (const PeriodicTrace &trace : model->traces) {
        // The period becomes NaN when millisecondsPerTimeUnit is NaN.
        measures.traces.push_back({trace.name, trace.unit, trace.period * model->millisecondsPerTimeUnit, measure(trace)});
        // Traces are matched by address, because trace() returns a pointer into model->traces.
        if (&trace == voltage)
            voltageQuantities = &measures.traces.back().quantities;
        if (&trace == current)
            currentQuantities = &measures.traces.back().quantities;
    }
    if (voltageQuantities && currentQuantities)
        measures.supply = supplySide(*voltageQuantities, *currentQuantities, supplyCycles(*voltage, *current));
    return measures;
}

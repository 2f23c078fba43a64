/*
 * Turns a study's measurements into JSON and CSV text, and samples a model's traces into a CSV
 * table. json and csv walk the same StudyMeasures in the same order: the study and its reference,
 * then one record for each trace, then the supply side when there is one. Both formats convert the
 * fundamental's phase from radians to degrees. Both print numbers through Json::number, so the two
 * files carry the same digits. samplesCsv works from the StudyModel alone and evaluates every
 * trace at the same evenly spaced times.
 */
#include "measureswriter.h"

#include "engine/jsonwriter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace MeasuresFile {

namespace {

// Written into the reference block as supply_frequency_hz; it is this constant and is not read
// from the model.
constexpr double SupplyFrequencyHz = 50;

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

// The units the traces are in, each once, in the order they first appear.
std::vector<std::string> unitsOf(const StudyMeasures &measures)
{
    // A linear search keeps the order of first appearance: traces V, Ud and id give ["V", "Id"],
    // because V and Ud share the unit "V".
    std::vector<std::string> units;
    for (const TraceMeasures &trace : measures.traces)
        if (std::find(units.begin(), units.end(), trace.unit) == units.end())
            units.push_back(trace.unit);
    return units;
}

std::string traceJson(const TraceMeasures &trace)
{
    const TraceQuantities &q = trace.quantities;
    Json::Array harmonics;
    for (double amplitude : q.harmonics)
        harmonics.add(Json::number(amplitude));
    // Every value given to add is already JSON text, quoted by Json::string or formatted by
    // Json::number, so the nested harmonics array goes in as its text(). The minimum and maximum
    // are not written; only their difference appears, as ripple.
    return Json::Object()
        .add("name", Json::string(trace.name))
        .add("unit", Json::string(trace.unit))
        .add("period_ms", Json::number(trace.periodMs))
        .add("mean", Json::number(q.mean))
        .add("rms", Json::number(q.rms))
        .add("ripple", Json::number(q.ripple))
        .add("fundamental", Json::number(q.fundamental))
        .add("phase_deg", Json::number(degrees(q.fundamentalPhase)))
        .add("thd", Json::number(q.thd))
        .add("harmonics", harmonics.text())
        .text();
}

std::string supplyJson(const std::optional<SupplyQuantities> &supply)
{
    // The literal null keeps the "supply" key present for a study without a supply side.
    if (!supply)
        return "null";
    return Json::Object()
        .add("line_current_thd", Json::number(supply->lineCurrentThd))
        .add("displacement_factor", Json::number(supply->displacementFactor))
        .add("distortion_factor", Json::number(supply->distortionFactor))
        .add("power_factor", Json::number(supply->powerFactor))
        .text();
}

// A field of a CSV line: quoted when it holds a separator, a quote or a line break.
std::string csvText(const std::string &text)
{
    // Text without a comma, quote or line break passes unchanged. Otherwise each quote is doubled
    // and the whole is wrapped: a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// A number as a CSV field: empty where JSON would say null.
std::string csvNumber(double value) { return std::isfinite(value) ? Json::number(value) : std::string(); }

void addLine(std::string &out, const std::vector<std::string> &fields)
{
    // Nothing is escaped here, so callers pass fields that have already been through csvText or
    // csvNumber, or fixed headers without commas.
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0)
            out += ',';
        out += fields[k];
    }
    out += '\n';
}

} // namespace

// The units list is derived from the traces themselves, so it names only units that some trace
// uses.
std::string json(const StudyMeasures &measures)
{
    Json::Array units;
    for (const std::string &unit : unitsOf(measures))
        units.add(Json::string(unit));
    const std::string reference = Json::Object()
                                      .add("description", Json::string(measures.reference))
                                      .add("units", units.text())
                                      .add("supply_frequency_hz", Json::number(SupplyFrequencyHz))
                                      .text();
    Json::Array traces;
    for (const TraceMeasures &trace : measures.traces)
        traces.add(traceJson(trace));
    // The newline is appended after the object so the file ends with a line break.
    return Json::Object()
               .add("study", Json::string(measures.study))
               .add("reference", reference)
               .add("traces", traces.text())
               .add("supply", supplyJson(measures.supply))
               .text() +
           '\n';
}

std::string csv(const StudyMeasures &measures)
{
    std::string out;
    addLine(out, {"study", "reference"});
    addLine(out, {csvText(measures.study), csvText(measures.reference)});
    // The empty line separates the study table from the traces table.
    out += '\n';

    std::vector<std::string> header{"name", "unit", "period_ms", "mean", "rms", "ripple",
                                    "fundamental", "phase_deg", "thd"};
    // One column for each harmonic from h1 to HarmonicCount, matching the entries each trace
    // writes from q.harmonics.
    for (int h = 1; h <= TraceQuantities::HarmonicCount; ++h)
        header.push_back("h" + std::to_string(h));
    addLine(out, header);
    for (const TraceMeasures &trace : measures.traces) {
        const TraceQuantities &q = trace.quantities;
        std::vector<std::string> line{csvText(trace.name), csvText(trace.unit), csvNumber(trace.periodMs),
                                      csvNumber(q.mean), csvNumber(q.rms), csvNumber(q.ripple),
                                      csvNumber(q.fundamental), csvNumber(degrees(q.fundamentalPhase)),
                                      csvNumber(q.thd)};
        for (double amplitude : q.harmonics)
            line.push_back(csvNumber(amplitude));
        addLine(out, line);
    }

    // Without a supply side the CSV ends after the last trace line, with no trailing empty line or
    // supply table.
    if (const std::optional<SupplyQuantities> &supply = measures.supply) {
        out += '\n';
        addLine(out, {"line_current_thd", "displacement_factor", "distortion_factor", "power_factor"});
        addLine(out, {csvNumber(supply->lineCurrentThd), csvNumber(supply->displacementFactor),
                      csvNumber(supply->distortionFactor), csvNumber(supply->powerFactor)});
    }
    return out;
}

double samplesPeriod(const StudyModel &model)
{
    double longest = 0;
    for (const PeriodicTrace &trace : model.traces)
        longest = std::max(longest, trace.period);
    return longest;
}

std::string samplesCsv(const StudyModel &model)
{
    // A NaN scale marks a model whose window states no frequency; its times are then printed in
    // the model's own unit, unscaled.
    const bool timed = std::isfinite(model.millisecondsPerTimeUnit);
    const double toOutput = timed ? model.millisecondsPerTimeUnit : 1;
    std::vector<std::string> header{timed ? "t (ms)" : "t (periods)"};
    for (const PeriodicTrace &trace : model.traces)
        header.push_back(csvText(trace.name + " (" + trace.unit + ")"));

    std::string out;
    addLine(out, header);
    // With no traces the span is 0, and every line then has t = 0.
    const double period = samplesPeriod(model);
    std::vector<std::string> line(model.traces.size() + 1);
    // k runs up to SampleCount inclusive, so both ends are sampled. With a period of 2π and the
    // default scale of 20/(2π) ms per radian, k = 1800 gives t = π, printed as 10.
    for (int k = 0; k <= SampleCount; ++k) {
        const double t = period * k / SampleCount;
        line[0] = Json::number(t * toOutput);
        for (std::size_t n = 0; n < model.traces.size(); ++n)
            line[n + 1] = csvNumber(model.traces[n].valueAt(t));
        addLine(out, line);
    }
    return out;
}

} // namespace MeasuresFile

// What the browser page takes away from a study window and shows beside it:
// the measurements and sampled curves exactly as kestrava-export writes them
// (--measures x.json, --samples), the harmonic bar chart drawn by the
// engine's own routine, and which controls the window's print routine leaves
// on the page, so that a figure is the window as printed. A second binding
// block over the same Session as bindings.cpp, kept apart from the windows'
// steps and drawing.
#include "core/recordingcanvas.h"
#include "engine/jsonwriter.h"
#include "measures/harmonicchart.h"
#include "measures/measureswriter.h"
#include "measures/studymeasures.h"
#include "web/websession.h"

#include <emscripten/bind.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The text of kestrava-export --measures x.json for that window; "" for a
// study without a model at this setting.
std::string measuresJson(const std::string &window)
{
    Study *study = webSession().study(window);
    if (!study)
        return {};
    const std::optional<StudyMeasures> measures = measureStudy(study->menuItem(), study->state());
    return measures ? MeasuresFile::json(*measures) : std::string();
}

// The text of kestrava-export --samples x.csv; "" without a model.
std::string samplesCsv(const std::string &window)
{
    Study *study = webSession().study(window);
    if (!study)
        return {};
    const std::optional<StudyModel> model = studyModel(study->menuItem(), study->state());
    return model ? MeasuresFile::samplesCsv(*model) : std::string();
}

RecordingCanvas &chartCanvas()
{
    static RecordingCanvas canvas;
    return canvas;
}

// Draws the harmonic bars of the window's trace `trace` in a frame of
// `width` x `height` pixels with texts `textHeight` tall; gives its
// operations as drawingNumbers does (kind, x1, y1, x2, y2, colour), empty
// when the study or the trace has no measurement. The texts are read with
// chartTexts. The view is valid until the next call.
emscripten::val chartNumbers(const std::string &window, const std::string &trace, float width, float height,
                             float textHeight)
{
    static std::vector<float> numbers;
    numbers.clear();
    RecordingCanvas &canvas = chartCanvas();
    canvas.clear();
    Study *study = webSession().study(window);
    const std::optional<StudyMeasures> measures =
        study ? measureStudy(study->menuItem(), study->state()) : std::nullopt;
    if (measures)
        for (const TraceMeasures &measured : measures->traces)
            if (measured.name == trace) {
                HarmonicChart::draw(canvas, measured, {0, 0, width, height, textHeight});
                break;
            }
    for (const DrawOp &op : canvas.operations())
        numbers.insert(numbers.end(), {static_cast<float>(op.kind), op.x1, op.y1, op.x2, op.y2,
                                       static_cast<float>((op.colour.r << 16) | (op.colour.g << 8) | op.colour.b)});
    return emscripten::val(emscripten::typed_memory_view(numbers.size(), numbers.data()));
}

// The texts of the last chart in order, each followed by a unit separator (0x1F).
std::string chartTexts()
{
    std::string texts;
    for (const DrawOp &op : chartCanvas().operations())
        if (op.kind == DrawOp::Kind::Text)
            texts += op.text + '\x1f';
    return texts;
}

// The controls the window's print routine leaves shown on the page, as a
// JSON array in table order; null while the window cannot print (Imprimer
// hidden or disabled), as the user could not print then either. The routine
// runs as for a real print, then every control is shown or hidden as before
// and the print's requests are dropped: asking changes nothing. The page
// asks between steps, when it has taken every request already.
std::string printedControls(const std::string &window)
{
    Study *study = webSession().study(window);
    EventFace *face = webSession().face(window);
    if (!study || !face || !study->pressable("Imprimer"))
        return "null";
    const std::vector<std::pair<std::string, ControlState>> before = study->window().controls();
    study->press("Imprimer");
    std::optional<std::vector<std::string>> shown;
    for (const FaceEvent &event : face->takeEvents())
        if (event.kind == FaceEvent::Kind::Print && !shown)
            shown = event.shown;
    for (const auto &[name, state] : before)
        if (study->window().visible(name) != state.visible)
            study->window().setVisible(name, state.visible);
    if (!shown)
        return "null";
    Json::Array names;
    for (const std::string &name : *shown)
        names.add(Json::string(name));
    return names.text();
}

} // namespace

EMSCRIPTEN_BINDINGS(kestrava_measures)
{
    emscripten::function("measuresJson", &measuresJson);
    emscripten::function("samplesCsv", &samplesCsv);
    emscripten::function("chartNumbers", &chartNumbers);
    emscripten::function("chartTexts", &chartTexts);
    emscripten::function("printedControls", &printedControls);
}

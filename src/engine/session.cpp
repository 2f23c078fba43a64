/*
 * Builds one Study and its EventFace per opened window name and writes the catalogue, layout
 * tables, live control state and queued face events as JSON text. open() resolves a menu item to
 * its opening and window kind, creates the study and face the first time that window is named, and
 * runs the item's set-up on every call; later calls by window name reach the same map entry.
 * stateJson and stateChangesJson both go through stateJsonOf and differ only in the filter they
 * pass. stateChangesJson keeps the last values it reported in the entry's reported map.
 * setLineHeight stores its height so that windows made later get it too.
 */
#include "session.h"

#include "drawingops.h"
#include "jsonwriter.h"

#include "core/sharedstate.h"

namespace {

const char *kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Button: return "button";
    case ControlKind::Frame: return "frame";
    case ControlKind::DisplayFrame: return "displayFrame";
    case ControlKind::DisplayBox: return "displayBox";
    case ControlKind::Picture: return "picture";
    case ControlKind::Label: return "label";
    case ControlKind::TextEdit: return "textEdit";
    case ControlKind::LineEdit: return "lineEdit";
    case ControlKind::Timer: return "timer";
    }
    // A ControlKind value outside the listed enumerators falls through the switch and is written
    // as a label.
    return "label";
}

const char *faceName(FontFace face)
{
    switch (face) {
    case FontFace::SansSerif: return "sansSerif";
    case FontFace::Serif: return "serif";
    case FontFace::WindowDefault: break;
    }
    // WindowDefault breaks out of the switch to share this fallback with any unlisted value.
    return "windowDefault";
}

const char *alignName(Align align)
{
    switch (align) {
    case Align::Centre: return "centre";
    case Align::Right: return "right";
    case Align::Left: break;
    }
    return "left";
}

const char *styleName(WindowStyle style)
{
    switch (style) {
    case WindowStyle::Main: return "main";
    case WindowStyle::Dialog: return "dialog";
    case WindowStyle::Tool: break;
    }
    return "tool";
}

std::string optionalColour(const std::optional<Rgb> &colour)
{
    // An absent colour is written as the JSON literal null, so a page can tell "not set" from a
    // real colour.
    return colour ? jsonColour(*colour) : std::string("null");
}

// Writes every column of the row whatever its kind. Geometry is copied as stored, unlike
// windowStateJson, which adds the parents' offsets. add() takes finished JSON text: strings go
// through Json::string, and nested arrays and objects are closed with text() first.
std::string controlJson(const ControlRow &row)
{
    return Json::Object()
        .add("name", Json::string(row.name))
        .add("kind", Json::string(kindName(row.kind)))
        .add("parent", Json::string(row.parent))
        .add("geometry", Json::Array()
                             .add(Json::number(row.geometry.x))
                             .add(Json::number(row.geometry.y))
                             .add(Json::number(row.geometry.width))
                             .add(Json::number(row.geometry.height))
                             .text())
        .add("text", Json::string(row.text))
        .add("toolTip", Json::string(row.toolTip))
        .add("font", Json::Object()
                         .add("face", Json::string(faceName(row.font.face)))
                         .add("points", Json::number(row.font.points))
                         .add("bold", Json::boolean(row.font.bold))
                         .text())
        .add("foreground", optionalColour(row.foreground))
        .add("background", optionalColour(row.background))
        .add("align", Json::string(alignName(row.align)))
        .add("multiLine", Json::boolean(row.multiLine))
        .add("visible", Json::boolean(row.visible))
        .add("picture", Json::string(row.picture))
        .add("boxed", Json::boolean(row.boxed))
        .add("maxLength", Json::number(row.maxLength))
        .add("margin", Json::number(row.margin))
        .add("iconSize", Json::number(row.iconSize))
        .add("interval", Json::number(row.interval))
        .text();
}

std::string calculatorJson(const Calculator &calculator)
{
    Json::Object object;
    // Only the fields that matter for the current step are written; Idle carries the step alone.
    switch (calculator.step()) {
    case Calculator::Step::Idle:
        return object.add("step", Json::string("idle")).text();
    case Calculator::Step::Asking:
        return object.add("step", Json::string("asking"))
            .add("caption", Json::string(calculator.caption()))
            .add("prompt", Json::string(calculator.question().prompt))
            .add("default", Json::string(calculator.question().defaultText))
            .text();
    case Calculator::Step::ShowingResult:
        // ShowingResult is spelled "result" in the output.
        return object.add("step", Json::string("result"))
            .add("caption", Json::string(calculator.caption()))
            .add("result", Json::string(calculator.resultText()))
            .text();
    }
    // Reached only for a Step value outside the enumerators, giving an object with no fields.
    return object.text();
}

std::string eventJson(const FaceEvent &event)
{
    Json::Object object;
    switch (event.kind) {
    case FaceEvent::Kind::Focus:
        return object.add("event", Json::string("focus")).add("control", Json::string(event.control)).text();
    case FaceEvent::Kind::Show:
        return object.add("event", Json::string("show")).text();
    case FaceEvent::Kind::Print: {
        Json::Array shown;
        // A print event lists the names in event.shown in their stored order.
        for (const std::string &name : event.shown)
            shown.add(Json::string(name));
        return object.add("event", Json::string("print")).add("shown", shown.text()).text();
    }
    case FaceEvent::Kind::Timer:
        return object.add("event", Json::string("timer")).add("interval", Json::number(event.interval)).text();
    case FaceEvent::Kind::Calculator:
        return object.add("event", Json::string("calculator")).text();
    }
    return object.text();
}

} // namespace

std::string layoutJson(const WindowLayout &layout)
{
    Json::Array controls;
    for (const ControlRow &row : layout.controls)
        controls.add(controlJson(row));
    // Controls appear in the table's order, one full controlJson object each.
    return Json::Object()
        .add("name", Json::string(layout.name))
        .add("caption", Json::string(layout.caption))
        .add("width", Json::number(layout.width))
        .add("height", Json::number(layout.height))
        .add("style", Json::string(styleName(layout.style)))
        .add("background", jsonColour(layout.background))
        .add("controls", controls.text())
        .text();
}

Session::Session(const Catalogue &catalogue)
    : m_catalogue(catalogue)
{
    // The program's Pi, set once its windows are loaded, as on the desktop.
    EP.Pi = ProgramPi;
}

Session::~Session()
{
    // Faces go before their studies.
    for (auto &[name, window] : m_windows)
        window.face.reset();
}

Session::Opened *Session::opened(const std::string &window)
{
    const auto found = m_windows.find(window);
    // The pointer stays valid while other windows are added, because std::map never moves its
    // nodes on insert.
    return found == m_windows.end() ? nullptr : &found->second;
}

std::string Session::open(const std::string &menuItem)
{
    const StudyOpening *opening = m_catalogue.entry(menuItem);
    const StudyKind *kind = opening ? m_catalogue.window(opening->window) : nullptr;
    // An unknown item, or one whose window is not in the catalogue, returns "" and leaves
    // m_current untouched.
    if (!kind)
        return {};
    Opened *window = opened(kind->window);
    if (!window) {
        Opened made;
        made.study = kind->create();
        made.face = std::make_unique<EventFace>(*made.study);
        // 0 means no height was set yet, so the canvas keeps its own.
        if (m_lineHeight > 0)
            made.face->recording().setLineHeight(m_lineHeight);
        // emplace runs only for a new name, so `window` points at the map's node and not at the
        // moved-from local.
        window = &m_windows.emplace(kind->window, std::move(made)).first->second;
    }
    // The window becomes current before its set-up runs, and the set-up runs again on every open,
    // including a reopen.
    m_current = kind->window;
    opening->open(*window->study);
    return m_current;
}

void Session::setLineHeight(float height)
{
    m_lineHeight = height;
    // Every window already open is updated as well as the stored value.
    for (auto &[name, window] : m_windows)
        window.face->recording().setLineHeight(height);
}

bool Session::select(const std::string &window)
{
    if (!opened(window))
        return false;
    // No set-up runs; the window keeps whatever state it was left in.
    m_current = window;
    return true;
}

Study *Session::study(const std::string &window)
{
    Opened *found = opened(window);
    return found ? found->study.get() : nullptr;
}

EventFace *Session::face(const std::string &window)
{
    Opened *found = opened(window);
    return found ? found->face.get() : nullptr;
}

std::string Session::catalogueJson() const
{
    Json::Array windows;
    for (const StudyKind &kind : m_catalogue.windows())
        windows.add(Json::string(kind.window));
    Json::Array entries;
    for (const StudyOpening &opening : m_catalogue.entries())
        entries.add(Json::Object()
                        .add("item", Json::string(opening.menuItem))
                        .add("window", Json::string(opening.window))
                        .text());
    return Json::Object().add("windows", windows.text()).add("entries", entries.text()).text();
}

std::string Session::layoutJson(const std::string &window) const
{
    const StudyKind *kind = m_catalogue.window(window);
    if (!kind)
        return "null";
    // The table belongs to the window's class: a study made for the asking
    // reads it without being opened.
    const std::unique_ptr<Study> probe = kind->create();
    // The :: prefix reaches the free function, which this member's own name would otherwise hide.
    return ::layoutJson(probe->window().layout());
}

std::string Session::stateJson(const std::string &window)
{
    Opened *found = opened(window);
    if (!found)
        return "null";
    // Accepts every control and never touches the reported map, so calling this does not reset the
    // baseline stateChangesJson compares against.
    return stateJsonOf(*found, [](const std::string &, const Reported &) { return true; });
}

std::string Session::stateChangesJson(const std::string &window)
{
    Opened *found = opened(window);
    if (!found)
        return "null";
    return stateJsonOf(*found, [found](const std::string &name, const Reported &now) {
        // try_emplace stores `now` the first time a name is seen. Example: text "1" is reported,
        // then "1" again is skipped, then "2" is reported and stored.
        const auto [before, first] = found->reported.try_emplace(name, now);
        if (first)
            return true;
        if (before->second == now)
            return false;
        before->second = now;
        return true;
    });
}

std::string Session::stateJsonOf(Opened &window,
                                 const std::function<bool(const std::string &, const Reported &)> &include)
{
    const Study &study = *window.study;
    Json::Array controls;
    for (const auto &[name, state] : study.window().controls()) {
        // `shown` follows the chain of parent frames, so a control with its own visible flag set
        // is still not shown inside a hidden frame.
        const Reported now{state.text, state.visible, state.enabled, study.window().shownInWindow(name)};
        if (!include(name, now))
            continue;
        controls.add(Json::Object()
                         .add("name", Json::string(name))
                         .add("text", Json::string(now.text))
                         .add("visible", Json::boolean(now.visible))
                         .add("enabled", Json::boolean(now.enabled))
                         .add("shown", Json::boolean(now.shown))
                         .text());
    }
    return Json::Object()
        .add("window", Json::string(study.name()))
        .add("caption", Json::string(study.window().caption()))
        .add("controls", controls.text())
        .add("timer", Json::number(study.timerInterval()))
        .add("calculator", calculatorJson(study.calculator()))
        .add("revision", Json::number(static_cast<double>(window.face->recording().revision())))
        .text();
}

std::string Session::takeEventsJson(const std::string &window)
{
    Opened *found = opened(window);
    // Gives an empty array rather than "null", so callers always receive a list.
    if (!found)
        return "[]";
    Json::Array events;
    // takeEvents empties the face's queue, so each event is returned by one call only.
    for (const FaceEvent &event : found->face->takeEvents())
        events.add(eventJson(event));
    return events.text();
}

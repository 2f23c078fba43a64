/*
 * Writes a study window's current state as JSON. It covers the program settings from the study's
 * SharedState and EP, then the window's controls in tree order. StateWriter indexes rows by parent
 * name once, then walks depth-first from the top level. It turns parent-relative geometry into
 * window coordinates and reports visibility and enabled state that take the enclosing frames into
 * account. windowStateJson assembles the outer object by hand, one control per line.
 */
#include "windowstate.h"

#include "drawingops.h"
#include "jsonwriter.h"
#include "study.h"

#include "core/sharedstate.h"

#include <map>
#include <vector>

namespace {

// The words of the program's forms for each kind of control; display
// frames are frames without a caption.
const char *kindWord(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Button: return "button";
    case ControlKind::Frame:
    case ControlKind::DisplayFrame: return "frame";
    case ControlKind::DisplayBox: return "displayBox";
    case ControlKind::Picture: return "picture";
    case ControlKind::TextEdit:
    case ControlKind::LineEdit: return "textBox";
    case ControlKind::Timer: return "timer";
    case ControlKind::Label: break;
    }
    return "label";
}

// Pictures and display frames are written with no text field.
bool hasText(ControlKind kind) { return kind != ControlKind::Picture && kind != ControlKind::DisplayFrame; }

class StateWriter {
public:
    explicit StateWriter(const Study &study)
        : m_study(study)
        , m_window(study.window())
        , m_layout(study.window().layout())
    {
        for (const ControlRow &row : m_layout.controls)
            m_children[std::string(row.parent)].push_back(&row);
    }

    // Every control, each followed by what it holds, in the table's order.
    std::vector<std::string> controls() const
    {
        std::vector<std::string> lines;
        addChildren("", 0, 0, lines);
        return lines;
    }

private:
    void addChildren(const std::string &parent, int x, int y, std::vector<std::string> &lines) const
    {
        const auto found = m_children.find(parent);
        if (found == m_children.end())
            return;
        for (const ControlRow *row : found->second) {
            const std::string name(row->name);
            // Timers take no geometry, and their children are not visited.
            if (row->kind == ControlKind::Timer) {
                lines.push_back(timer(*row));
                continue;
            }
            const int left = x + row->geometry.x;
            const int top = y + row->geometry.y;
            lines.push_back(control(*row, left, top));
            // Offsets add up down the tree. Example: a frame at (10,20) holding a button at (5,5)
            // puts the button at (15,25).
            addChildren(name, left, top, lines);
        }
    }

    // Enabled together with every frame that holds it.
    bool enabledInWindow(const ControlRow &row) const
    {
        // A control counts as disabled if it or any frame above it is disabled.
        for (const ControlRow *s = &row; s; s = s->parent.empty() ? nullptr : m_layout.control(s->parent))
            if (!m_window.control(std::string(s->name)).enabled)
                return false;
        return true;
    }

    std::string control(const ControlRow &row, int left, int top) const
    {
        const std::string name(row.name);
        Json::Object object;
        object.add("name", Json::string(name))
            .add("kind", Json::string(kindWord(row.kind)))
            .add("visible", Json::boolean(m_window.shownInWindow(name)))
            .add("enabled", Json::boolean(enabledInWindow(row)));
        if (hasText(row.kind))
            object.add("text", Json::string(m_window.text(name)));
        if (row.kind == ControlKind::Picture)
            object.add("picture", Json::string(row.picture));
        // The tool tip as the window shows it now (a study may change it).
        if (const std::string &toolTip = m_window.control(name).toolTip; !toolTip.empty())
            object.add("toolTip", Json::string(toolTip));
        object.add("geometry", Json::Array()
                                   .add(Json::number(left))
                                   .add(Json::number(top))
                                   .add(Json::number(row.geometry.width))
                                   .add(Json::number(row.geometry.height))
                                   .text());
        return object.text();
    }

    std::string timer(const ControlRow &row) const
    {
        // A running timer shows its live interval, a stopped one the table's default. Example:
        // table 500 and started at 100 gives active with 100; stopped gives inactive with 500.
        const int running = m_study.timerInterval();
        return Json::Object()
            .add("name", Json::string(row.name))
            .add("kind", Json::string("timer"))
            .add("active", Json::boolean(running != 0))
            .add("interval", Json::number(running ? running : row.interval))
            .text();
    }

    const Study &m_study;
    const WindowModel &m_window;
    const WindowLayout &m_layout;
    std::map<std::string, std::vector<const ControlRow *>> m_children;
};

} // namespace

std::string settingsJson(const Study &study)
{
    const SharedState &s = study.state();
    return Json::Object()
        .add("Pi", Json::number(EP.Pi))
        .add("Saisie", Json::string(EP.Saisie))
        .add("AnglePixel", Json::number(s.AnglePixel))
        .add("Reglage", Json::number(s.Reglage))
        .add("Bond", Json::number(s.Bond))
        .add("DecalageTrain", Json::number(s.DecalageTrain))
        .add("OrigineX", Json::number(s.OrigineX))
        .add("MotifTrain", Json::string(s.MotifTrain))
        .add("Ordonnee1", Json::number(s.Ordonnee1))
        .add("Ordonnee2", Json::number(s.Ordonnee2))
        .add("Couleur1", jsonColour(s.Couleur1))
        .add("Couleur2", jsonColour(s.Couleur2))
        .add("Couleur3", jsonColour(s.Couleur3))
        .add("SensRotation", Json::boolean(s.SensRotation))
        .add("AmplitudeTension", Json::number(s.AmplitudeTension))
        .add("AmplitudeCourant", Json::number(s.AmplitudeCourant))
        .text();
}

std::string windowStateJson(const Study &study)
{
    const std::vector<std::string> controls = StateWriter(study).controls();
    std::string out = "{\n";
    out += "  \"window\": " + Json::string(study.name()) + ",\n";
    out += "  \"caption\": " + Json::string(study.window().caption()) + ",\n";
    out += "  \"settings\": " + settingsJson(study) + ",\n";
    out += "  \"controls\": [";
    for (std::size_t i = 0; i < controls.size(); ++i)
        out += (i ? ",\n    " : "\n    ") + controls[i];
    // An empty list closes as "[]" on the same line.
    out += controls.empty() ? "]\n" : "\n  ]\n";
    out += "}\n";
    return out;
}

#include "layoutfaults.h"

#include <set>

namespace {

bool holdsControls(ControlKind kind) { return kind == ControlKind::Frame || kind == ControlKind::DisplayFrame; }

// A setting that only one kind of control reads, found on another kind.
void checkSettingsOfItsKind(const ControlSpec &spec, const std::string &row, std::vector<std::string> &faults)
{
    const ControlKind kind = spec.kind;
    if (spec.interval && kind != ControlKind::Timer)
        faults.push_back(row + ": an interval on a control that is not a timer");
    if (kind == ControlKind::Timer && spec.interval <= 0)
        faults.push_back(row + ": a timer without an interval");
    if (spec.tabStop && kind != ControlKind::TextEdit)
        faults.push_back(row + ": tab stops on a control that is not a text box");
    if (spec.buttonFace && kind != ControlKind::Label)
        faults.push_back(row + ": a button-face background on a control that is not a label");
    if (spec.defaultButton && kind != ControlKind::Button)
        faults.push_back(row + ": a default button that is not a button");
    if (spec.maxLength && kind != ControlKind::LineEdit)
        faults.push_back(row + ": a longest text on a control that is not an entry box");
    if (spec.margin >= 0 && kind != ControlKind::DisplayBox)
        faults.push_back(row + ": a margin on a control that is not a display box");
    if (!spec.picture.empty() && kind != ControlKind::Picture && kind != ControlKind::Button)
        faults.push_back(row + ": a picture on a control that shows none");
    if (kind == ControlKind::Picture && spec.picture.empty())
        faults.push_back(row + ": a picture control without a picture");
    if (kind != ControlKind::Timer && (spec.geometry.width <= 0 || spec.geometry.height <= 0))
        faults.push_back(row + ": no size");
}

} // namespace

std::vector<std::string> layoutFaults(const WindowLayout &layout)
{
    std::vector<std::string> faults;
    const std::string window(layout.name);
    if (layout.name.empty())
        faults.push_back("a window without a name");
    if (layout.width <= 0 || layout.height <= 0)
        faults.push_back(window + ": no client area");

    std::set<std::string_view> seen;
    int defaultButtons = 0;
    for (const ControlSpec &spec : layout.controls) {
        const std::string row = window + "." + std::string(spec.name);
        if (spec.name.empty())
            faults.push_back(window + ": a control without a name");
        else if (!seen.insert(spec.name).second)
            faults.push_back(row + ": named twice");
        if (!spec.parent.empty()) {
            const ControlSpec *parent = layout.control(spec.parent);
            if (!parent || !seen.contains(spec.parent) || parent == &spec)
                faults.push_back(row + ": its parent " + std::string(spec.parent) + " does not come before it");
            else if (!holdsControls(parent->kind))
                faults.push_back(row + ": its parent " + std::string(spec.parent) + " holds no controls");
        }
        checkSettingsOfItsKind(spec, row, faults);
        if (spec.defaultButton)
            ++defaultButtons;
    }
    if (defaultButtons > 0 && layout.style != WindowStyle::Dialog)
        faults.push_back(window + ": a default button outside a dialog");
    if (defaultButtons > 1)
        faults.push_back(window + ": more than one default button");
    return faults;
}

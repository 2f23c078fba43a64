/*
 * Checks a window's layout table for faults without building any widget, returning one readable
 * line per fault, so an empty result means none was found. layoutFaults first checks the window's
 * name and client area, then walks the rows in table order. For each row it checks the name,
 * checks that the parent appears earlier and is a frame, and passes the row to
 * checkSettingsOfItsKind, which flags settings that belong to another kind of control. Default
 * buttons are counted over all rows and judged once after the loop, against the window's style.
 */
#include "layoutfaults.h"

#include <set>

namespace {

// Frame and DisplayFrame are the only kinds accepted as a parent.
bool holdsControls(ControlKind kind) { return kind == ControlKind::Frame || kind == ControlKind::DisplayFrame; }

// A setting that only one kind of control reads, found on another kind.
void checkSettingsOfItsKind(const ControlRow &row, const std::string &where, std::vector<std::string> &faults)
{
    const ControlKind kind = row.kind;
    // Any non-zero interval counts as set, negative ones included.
    if (row.interval && kind != ControlKind::Timer)
        faults.push_back(where + ": an interval on a control that is not a timer");
    // A timer needs a positive interval, so a negative one is reported here as missing.
    if (kind == ControlKind::Timer && row.interval <= 0)
        faults.push_back(where + ": a timer without an interval");
    if (row.tabStop && kind != ControlKind::TextEdit)
        faults.push_back(where + ": tab stops on a control that is not a text box");
    if (row.buttonFace && kind != ControlKind::Label)
        faults.push_back(where + ": a button-face background on a control that is not a label");
    if (row.defaultButton && kind != ControlKind::Button)
        faults.push_back(where + ": a default button that is not a button");
    if (row.maxLength && kind != ControlKind::LineEdit)
        faults.push_back(where + ": a longest text on a control that is not an entry box");
    // A margin of zero or more counts as set, so a row that is not a display box must carry a
    // negative margin to pass.
    if (row.margin >= 0 && kind != ControlKind::DisplayBox)
        faults.push_back(where + ": a margin on a control that is not a display box");
    if (!row.picture.empty() && kind != ControlKind::Picture && kind != ControlKind::Button)
        faults.push_back(where + ": a picture on a control that shows none");
    if (kind == ControlKind::Picture && row.picture.empty())
        faults.push_back(where + ": a picture control without a picture");
    // Timers are the one kind exempt from needing a size.
    if (kind != ControlKind::Timer && (row.geometry.width <= 0 || row.geometry.height <= 0))
        faults.push_back(where + ": no size");
}

} // namespace

std::vector<std::string> layoutFaults(const WindowLayout &layout)
{
    std::vector<std::string> faults;
    // For an unnamed window the later messages start with a bare ": ".
    const std::string window(layout.name);
    if (layout.name.empty())
        faults.push_back("a window without a name");
    if (layout.width <= 0 || layout.height <= 0)
        faults.push_back(window + ": no client area");

    // Holds views of the names of rows already passed. It serves both the duplicate check and the
    // parent order check, because a name enters it only once its row has been reached.
    std::set<std::string_view> seen;
    int defaultButtons = 0;
    for (const ControlRow &row : layout.controls) {
        // Built even for an unnamed row, which then gives "window." with nothing after the dot.
        const std::string where = window + "." + std::string(row.name);
        // An empty name is never inserted, so several unnamed rows each report a missing name and
        // none reports "named twice".
        if (row.name.empty())
            faults.push_back(window + ": a control without a name");
        else if (!seen.insert(row.name).second)
            faults.push_back(where + ": named twice");
        if (!row.parent.empty()) {
            const ControlRow *parent = layout.control(row.parent);
            // The row's own name was inserted just above, so a row naming itself as parent would
            // pass the seen test; the pointer comparison catches that case.
            if (!parent || !seen.contains(row.parent) || parent == &row)
                faults.push_back(where + ": its parent " + std::string(row.parent) + " does not come before it");
            else if (!holdsControls(parent->kind))
                faults.push_back(where + ": its parent " + std::string(row.parent) + " holds no controls");
        }
        checkSettingsOfItsKind(row, where, faults);
        if (row.defaultButton)
            ++defaultButtons;
    }
    // Both this fault and the next can be reported for the same window, for example two default
    // buttons outside a dialog.
    if (defaultButtons > 0 && layout.style != WindowStyle::Dialog)
        faults.push_back(window + ": a default button outside a dialog");
    if (defaultButtons > 1)
        faults.push_back(window + ": more than one default button");
    return faults;
}

// What a control shows at a given moment: its text, its tool tip, whether its
// type is bold and whether it is visible and enabled. A window model keeps one
// per control of its layout.
#pragma once

#include <string>

struct ControlState {
    std::string text;
    bool visible = true;
    bool enabled = true;
    bool bold = false;
    std::string toolTip;
    friend bool operator==(const ControlState &, const ControlState &) = default;
};

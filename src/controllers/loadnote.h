// The note under the AC controllers' schematics: the load is a resistor alone.
// Both controller windows show it, each in a display frame of its own.
#pragma once

#include "engine/layout.h"

// "TextConduction", black on grey, centred, in the given display frame.
constexpr ControlRow loadNote(std::string_view displayFrame)
{
    return {.name = "TextConduction", .kind = ControlKind::DisplayBox, .parent = displayFrame,
            .geometry = {16, 8, 129, 27}, .text = "La charge  R \r\nest puremenent résistive\r\n",
            .align = Align::Centre, .multiLine = true, .margin = 0};
}

/*
 * Lays out the information window as one multi-line text box at the origin, 497 wide like the
 * window and 329 of its 331 high, with a tab stop of 48.
 */
#include "messagelayout.h"

namespace {

const ControlRow MessageControls[] = {
    {.name = "Texte", .kind = ControlKind::TextEdit, .geometry = {0, 0, 497, 329},
     .font = {FontFace::SansSerif, 9.75, true}, .foreground = Palette::Black, .background = Palette::Grey,
     .multiLine = true, .tabStop = 48},
};

} // namespace

const WindowLayout MessageLayout{.name = "Message", .caption = "Informations", .width = 497, .height = 331,
                                 .style = WindowStyle::Tool, .centring = Centring::Middle,
                                 .background = Palette::Grey, .controls = MessageControls};

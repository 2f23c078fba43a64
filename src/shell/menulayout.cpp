/*
 * Lays out the main window's client area, 640 by 441 on a light grey ground, as a single picture
 * control placed at 8, 8; the menu bar comes from the main menu.
 */
#include "menulayout.h"

namespace {

const ControlRow MenuControls[] = {
    {.name = "Picture1", .kind = ControlKind::Picture, .geometry = {8, 8, 625, 425},
     .picture = "main-power-semiconductors"},
};

} // namespace

// The caption: 48 blanks, then the product name.
const WindowLayout MenuLayout{.name = "Menu",
                              .caption = "                                                Kestrava",
                              .width = 640, .height = 441, .style = WindowStyle::Main,
                              .centring = Centring::Middle, .background = Palette::LightGrey,
                              .controls = MenuControls};

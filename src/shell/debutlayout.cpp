/*
 * Describes the splash window as a table the layout engine reads: a frame holding two pictures,
 * the name box and a timer, and an OK button outside the frame that starts hidden. Children name
 * their parent by its name.
 */
#include "debutlayout.h"

namespace {

const ControlRow DebutControls[] = {
    {.name = "Frame1", .kind = ControlKind::DisplayFrame, .geometry = {0, -8, 585, 304}},
    {.name = "Picture1", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {0, 0, 350, 295},
     .picture = "splash-drive-cabinets"},
    {.name = "Picture2", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {400, 0, 141, 61},
     .picture = "logo"},
    {.name = "TexteDebut", .kind = ControlKind::DisplayBox, .parent = "Frame1", .geometry = {360, 80, 216, 176},
     .text = "   \r\nKestrava", .font = {FontFace::Serif, 26.25, true}, .foreground = Palette::Black,
     .background = Palette::Grey, .align = Align::Centre, .multiLine = true},
    {.name = "Timer1", .kind = ControlKind::Timer, .parent = "Frame1", .interval = 2000},
    {.name = "OK", .kind = ControlKind::Button, .geometry = {520, 256, 57, 33}, .text = "OK", .visible = false},
};

} // namespace

const WindowLayout DebutLayout{.name = "Debut", .caption = "Kestrava", .width = 584, .height = 295,
                               .style = WindowStyle::Tool, .centring = Centring::Middle,
                               .background = Palette::Grey, .controls = DebutControls};

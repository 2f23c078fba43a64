/*
 * The Ondul window described as data. Each row gives one control's name, kind, parent, geometry in
 * its parent's coordinates, text, tooltip, font, colours and visibility. OndulLayout ties the rows
 * to the window's name, caption, size and style. The three schematic pictures and Sens start
 * hidden, and only the open functions show them.
 */
#include "ondullayout.h"

namespace {

// Used by the four plus and minus buttons of the speed and torque frames.
constexpr FontStyle StepButtonFont{.face = FontFace::SansSerif, .points = 18, .bold = true};
// Used by both setting displays, TextVitesse and TextCouple; openStudy relies on this font not
// being bold.
constexpr FontStyle SettingFont{.face = FontFace::SansSerif, .points = 9.75};
// Shared by Frame1 and its three pictures.
constexpr const char *SchematicTip = "Schéma du montage";

// Label1 comes first: it frames the oscillograms below every other control.
// The torque frame lies over the schematic, inside Frame1, and hides it
// where it stands.
const ControlRow OndulControls[] = {
    {.name = "Label1", .kind = ControlKind::Label, .geometry = {184, 8, 441, 369}, .toolTip = "Oscillogrammes",
     .boxed = true},
    {.name = "Imprimer", .kind = ControlKind::Button, .geometry = {8, 8, 41, 33}, .toolTip = "Imprimer",
     .picture = "printer", .iconSize = 32},

    {.name = "FrameVitesse", .kind = ControlKind::Frame, .geometry = {56, 0, 121, 49},
     .text = "Réglage de la vitesse", .toolTip = "Réglage de la vitesse de rotation du moteur"},
    {.name = "BPMoins", .kind = ControlKind::Button, .parent = "FrameVitesse", .geometry = {8, 16, 25, 25},
     .text = "-", .font = StepButtonFont},
    {.name = "BPPlus", .kind = ControlKind::Button, .parent = "FrameVitesse", .geometry = {88, 16, 25, 25},
     .text = "+", .font = StepButtonFont},
    {.name = "Frame4", .kind = ControlKind::DisplayFrame, .parent = "FrameVitesse", .geometry = {34, 16, 52, 25}},
    {.name = "TextVitesse", .kind = ControlKind::DisplayBox, .parent = "Frame4", .geometry = {0, 0, 52, 25},
     .font = SettingFont, .foreground = Palette::Black, .background = Palette::White, .align = Align::Centre},

    {.name = "Frame1", .kind = ControlKind::Frame, .geometry = {8, 56, 169, 321}, .text = "Schéma du montage",
     .toolTip = SchematicTip},
    {.name = "ImageOndTension", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 300},
     .toolTip = SchematicTip, .visible = false, .picture = "schematic-inverter-voltage"},
    {.name = "ImageOndCourant", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 300},
     .toolTip = SchematicTip, .visible = false, .picture = "schematic-inverter-current"},
    {.name = "ImageOndMLI", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 300},
     .toolTip = SchematicTip, .visible = false, .picture = "schematic-inverter-pwm"},

    {.name = "FrameCouple", .kind = ControlKind::Frame, .parent = "Frame1", .geometry = {40, 104, 105, 49},
     .text = "Réglage du couple", .toolTip = "Réglage du couple du moteur", .background = Palette::Grey},
    {.name = "BPMoinsCouple", .kind = ControlKind::Button, .parent = "FrameCouple", .geometry = {3, 16, 25, 25},
     .text = "-", .font = StepButtonFont},
    {.name = "BPPlusCouple", .kind = ControlKind::Button, .parent = "FrameCouple", .geometry = {78, 16, 25, 25},
     .text = "+", .font = StepButtonFont},
    {.name = "Frame5", .kind = ControlKind::DisplayFrame, .parent = "FrameCouple", .geometry = {28, 16, 48, 25}},
    {.name = "TextCouple", .kind = ControlKind::DisplayBox, .parent = "Frame5", .geometry = {0, 0, 48, 25},
     .font = SettingFont, .foreground = Palette::Black, .background = Palette::White, .align = Align::Centre},

    {.name = "Sens", .kind = ControlKind::Button, .geometry = {128, 344, 41, 25}, .text = "Sens",
     .toolTip = "Inversion du sens de rotation du moteur", .visible = false},
};

} // namespace

// 629 by 381 leaves a margin of four pixels past Label1's far corner (184 + 441 = 625, 8 + 369 =
// 377).
const WindowLayout OndulLayout{.name = "Ondul", .caption = "Kestrava", .width = 629, .height = 381,
                               .style = WindowStyle::Tool, .centring = Centring::Upper,
                               .controls = OndulControls};

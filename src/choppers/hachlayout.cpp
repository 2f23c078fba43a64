/*
 * Describes the chopper window as data: a table of controls, each with a name, a kind, an optional
 * parent, a geometry and its presentation, plus a WindowLayout that carries the caption, size,
 * style and centring and points at that table. HachStudy is built on HachLayout and reaches every
 * control by these names, so a name changed here must also change in its calls to on, setVisible,
 * setText and setFocus. The two setting frames, Freinage, Recommencer and the three schematic
 * pictures start hidden, and each study's opening shows the ones it needs.
 */
#include "hachlayout.h"

namespace {

// Bold 18-point face shared by the four + and - buttons of the step frame and the duty-cycle
// frame. Each of these buttons is 25 by 25 pixels.
constexpr FontStyle StepButtonFont{.face = FontFace::SansSerif, .points = 18, .bold = true};
// Regular 8.25-point face of the two value boxes, TextBond and TextAngle. HachStudy writes the
// step and the duty cycle into them, for example 0,05 and a = 0,5 when a manual study opens.
constexpr FontStyle SettingFont{.face = FontFace::SansSerif, .points = 8.25};
// One tip shared by the schematic frame and its three pictures. The pictures have the same
// geometry {8, 24, 150, 250} inside Frame1, so the study keeps only one of them visible at a time.
constexpr const char *SchematicTip = "Schéma du montage";

// Label1 comes first: it frames the oscillograms below every other control.
// Imprimer comes last, above the rest. Freinage and Recommencer take the
// place of the two setting frames, which the parallel study does not show.
const ControlRow HachControls[] = {
    {.name = "Label1", .kind = ControlKind::Label, .geometry = {296, 8, 329, 369}, .toolTip = "Oscillogrammes",
     .boxed = true},
    {.name = "Frame1", .kind = ControlKind::Frame, .geometry = {0, 8, 169, 289}, .text = "Schéma du montage",
     .toolTip = SchematicTip},
    {.name = "ImageSerie", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 24, 150, 250},
     .toolTip = SchematicTip, .visible = false, .picture = "schematic-chopper-series"},
    {.name = "ImageParallele", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 24, 150, 250},
     .toolTip = SchematicTip, .visible = false, .picture = "schematic-chopper-parallel"},
    {.name = "ImageReversible", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 24, 150, 250},
     .toolTip = SchematicTip, .visible = false, .picture = "schematic-chopper-reversible"},

    {.name = "FrameBond", .kind = ControlKind::Frame, .geometry = {176, 8, 113, 57}, .text = "Bonds de : ",
     .toolTip = "Valeur des bonds de réglage du rapport cyclique", .visible = false},
    {.name = "BPMoinsBond", .kind = ControlKind::Button, .parent = "FrameBond", .geometry = {8, 24, 25, 25},
     .text = "-", .font = StepButtonFont},
    {.name = "BPPlusBond", .kind = ControlKind::Button, .parent = "FrameBond", .geometry = {80, 24, 25, 25},
     .text = "+", .font = StepButtonFont},
    {.name = "Frame6", .kind = ControlKind::DisplayFrame, .parent = "FrameBond", .geometry = {32, 24, 49, 25}},
    {.name = "TextBond", .kind = ControlKind::DisplayBox, .parent = "Frame6", .geometry = {0, 0, 49, 33},
     .font = SettingFont, .foreground = Palette::Black, .background = Palette::White, .align = Align::Centre},

    {.name = "FrameRetard", .kind = ControlKind::Frame, .geometry = {176, 72, 113, 57}, .text = "Rapport cyclique",
     .toolTip = "Réglage du rapport cyclique", .visible = false},
    {.name = "BPMoins", .kind = ControlKind::Button, .parent = "FrameRetard", .geometry = {8, 24, 25, 25},
     .text = "-", .font = StepButtonFont},
    {.name = "BPPlus", .kind = ControlKind::Button, .parent = "FrameRetard", .geometry = {80, 24, 25, 25},
     .text = "+", .font = StepButtonFont},
    {.name = "Frame3", .kind = ControlKind::DisplayFrame, .parent = "FrameRetard", .geometry = {32, 24, 49, 25}},
    {.name = "TextAngle", .kind = ControlKind::DisplayBox, .parent = "Frame3", .geometry = {0, 0, 49, 33},
     .font = SettingFont, .foreground = Palette::Black, .background = Palette::White, .align = Align::Centre},

    {.name = "Freinage", .kind = ControlKind::Button, .geometry = {184, 24, 97, 33}, .text = "Freinage",
     .toolTip = "Mise en service du hacheur", .visible = false},
    {.name = "Recommencer", .kind = ControlKind::Button, .geometry = {184, 64, 97, 29}, .text = "Recommencer",
     .toolTip = "Recommencer le cycle de freinage", .visible = false},

    {.name = "Frame5", .kind = ControlKind::DisplayFrame, .geometry = {176, 136, 113, 153}},
    {.name = "TextCommentaire", .kind = ControlKind::DisplayBox, .parent = "Frame5", .geometry = {0, 0, 113, 153},
     .text = " \r\n", .foreground = Palette::Purple, .background = Palette::Grey, .align = Align::Centre,
     .multiLine = true},
    {.name = "Timer1", .kind = ControlKind::Timer, .parent = "Frame5", .interval = 100},

    {.name = "Calcul", .kind = ControlKind::Button, .geometry = {216, 344, 73, 33}, .text = "Calcul",
     .toolTip = "Calcul de la valeur moyenne de la tension Uc"},
    {.name = "Frame7", .kind = ControlKind::Frame, .geometry = {0, 312, 209, 65},
     .text = "Valeur moyenne de la tension"},
    {.name = "Frame2", .kind = ControlKind::DisplayFrame, .parent = "Frame7", .geometry = {8, 16, 193, 41}},
    {.name = "TextValeur", .kind = ControlKind::DisplayBox, .parent = "Frame2", .geometry = {0, 8, 193, 33},
     .toolTip = "Valeur moyenne de la tension de sortie du redresseur", .foreground = Palette::Black,
     .background = Palette::Grey, .align = Align::Centre, .multiLine = true},

    {.name = "Imprimer", .kind = ControlKind::Button, .geometry = {232, 304, 41, 33}, .toolTip = "Imprimer",
     .picture = "printer", .iconSize = 32},
};

} // namespace

// The window is 629 by 381 pixels, just wider than Label1, which spans x = 296 to 625 and y = 8 to
// 377. The name Hach equals HachStudy::WindowName. The controls table is stacked in its listed
// order.
const WindowLayout HachLayout{.name = "Hach", .caption = "Kestrava", .width = 629, .height = 381,
                              .style = WindowStyle::Tool, .centring = Centring::Upper,
                              .controls = HachControls};

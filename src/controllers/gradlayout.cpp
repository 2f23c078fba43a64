/*
 * Describes the Grad window as one static table. Each row gives a control's name, kind, parent by
 * name, geometry and look, and the window record at the end ties the table to the window's size
 * and style. Every parent row comes before the rows placed in it. The two schematics share one
 * position, and the four formula pictures and Texte0 overlap in Frame7; all of them start hidden.
 * In Frame7, which is 209 wide, the widest formula runs from 2 to 207.
 */
#include "gradlayout.h"

#include "loadnote.h"

namespace {

// One tip for Frame1 and both schematic pictures, so the same text shows wherever the pointer
// rests over the schematic.
constexpr std::string_view SchematicToolTip = "Schéma du montage";
// The four step buttons, two in FrameBond and two in FrameRetard, use this 18-point bold face on
// their 25 by 25 squares.
constexpr FontStyle StepButtonFont{FontFace::SansSerif, 18, true};
// TextBond and TextAngle use this plain 8.25-point face, each box 49 wide to match its display
// frame.
constexpr FontStyle SettingBoxFont{FontFace::SansSerif, 8.25, false};

// Bottom first: the oscillogram frame under everything, Imprimer, then the
// schematics with the load note, the step and delay settings, the
// commentary, Calcul and the formulas of the RMS voltage.
constexpr ControlRow GradControls[] = {
    {.name = "Label1", .kind = ControlKind::Label, .geometry = {296, 8, 329, 369}, .toolTip = "Oscillogrammes",
     .boxed = true},
    {.name = "Imprimer", .kind = ControlKind::Button, .geometry = {232, 304, 41, 33}, .toolTip = "Imprimer",
     .picture = "printer", .iconSize = 32},

    {.name = "Frame1", .kind = ControlKind::Frame, .geometry = {0, 8, 169, 289}, .text = "Schéma du montage",
     .toolTip = SchematicToolTip},
    {.name = "ImageGradTri", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 250},
     .toolTip = SchematicToolTip, .visible = false, .picture = "schematic-ac-controller-three-phase"},
    {.name = "ImageGradMono", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 250},
     .toolTip = SchematicToolTip, .visible = false, .picture = "schematic-ac-controller-single-phase"},
    {.name = "Frame4", .kind = ControlKind::DisplayFrame, .parent = "Frame1", .geometry = {8, 240, 153, 41}},
    loadNote("Frame4"),

    {.name = "FrameBond", .kind = ControlKind::Frame, .geometry = {176, 8, 113, 57}, .text = "Bonds de : ",
     .toolTip = "Valeur des bonds de réglage du retard à l'amorçage des interrupteurs commandés"},
    {.name = "BPMoinsBond", .kind = ControlKind::Button, .parent = "FrameBond", .geometry = {8, 24, 25, 25},
     .text = "-", .font = StepButtonFont},
    {.name = "BPPlusBond", .kind = ControlKind::Button, .parent = "FrameBond", .geometry = {80, 24, 25, 25},
     .text = "+", .font = StepButtonFont},
    {.name = "Frame6", .kind = ControlKind::DisplayFrame, .parent = "FrameBond", .geometry = {32, 24, 49, 25}},
    {.name = "TextBond", .kind = ControlKind::DisplayBox, .parent = "Frame6", .geometry = {0, 0, 49, 33},
     .font = SettingBoxFont, .background = Palette::White, .align = Align::Centre},

    {.name = "FrameRetard", .kind = ControlKind::Frame, .geometry = {176, 72, 113, 57},
     .text = "Retard à l'amorçage", .toolTip = "Réglage du retard à l'amorçage des interrupteurs commandés"},
    {.name = "BPMoins", .kind = ControlKind::Button, .parent = "FrameRetard", .geometry = {8, 24, 25, 25},
     .text = "-", .font = StepButtonFont},
    {.name = "BPPlus", .kind = ControlKind::Button, .parent = "FrameRetard", .geometry = {80, 24, 25, 25},
     .text = "+", .font = StepButtonFont},
    {.name = "Frame3", .kind = ControlKind::DisplayFrame, .parent = "FrameRetard", .geometry = {32, 24, 49, 25}},
    {.name = "TextAngle", .kind = ControlKind::DisplayBox, .parent = "Frame3", .geometry = {0, 0, 49, 33},
     .font = SettingBoxFont, .background = Palette::White, .align = Align::Centre},

    {.name = "Frame5", .kind = ControlKind::DisplayFrame, .geometry = {176, 136, 113, 153}},
    {.name = "TextCommentaire", .kind = ControlKind::DisplayBox, .parent = "Frame5", .geometry = {0, 0, 113, 153},
     .text = " \r\n", .foreground = Palette::Purple, .align = Align::Centre, .multiLine = true},

    {.name = "Calcul", .kind = ControlKind::Button, .geometry = {216, 344, 73, 33}, .text = "Calcul",
     .toolTip = "Calcul de la valeur efficace de la tension Uc"},

    {.name = "Frame7", .kind = ControlKind::Frame, .geometry = {0, 312, 209, 65},
     .text = "Valeur efficace de la tension"},
    {.name = "ImageEquGradMono", .kind = ControlKind::Picture, .parent = "Frame7", .geometry = {24, 24, 150, 30},
     .visible = false, .picture = "formula-ac-single-phase"},
    {.name = "ImageEquGradTri(0)", .kind = ControlKind::Picture, .parent = "Frame7", .geometry = {24, 24, 165, 30},
     .visible = false, .picture = "formula-ac-three-phase-0"},
    {.name = "ImageEquGradTri(1)", .kind = ControlKind::Picture, .parent = "Frame7", .geometry = {8, 24, 190, 30},
     .visible = false, .picture = "formula-ac-three-phase-1"},
    {.name = "ImageEquGradTri(2)", .kind = ControlKind::Picture, .parent = "Frame7", .geometry = {2, 24, 205, 30},
     .visible = false, .picture = "formula-ac-three-phase-2"},
    {.name = "Texte0", .kind = ControlKind::DisplayBox, .parent = "Frame7", .geometry = {72, 32, 41, 17},
     .text = "Uc = 0", .font = {FontFace::SansSerif, 9.75, false}, .align = Align::Centre, .visible = false,
     .margin = 0},
};

} // namespace

// A size of 629 by 381 holds the widest and lowest rows: Label1 ends at 296 + 329 = 625 and at 8 +
// 369 = 377, and Calcul also ends at 344 + 33 = 377. Inside Frame1 the load note frame starts at y
// = 240, over the lower end of the schematics at 16 + 250 = 266, and as a later row it lies on
// top.
const WindowLayout GradLayout{.name = "Grad", .caption = "Kestrava", .width = 629, .height = 381,
                              .style = WindowStyle::Tool, .centring = Centring::Upper, .controls = GradControls};

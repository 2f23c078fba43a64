/*
 * Describes the Mono window as a constant table of controls, which MonoStudy passes to its base
 * class when it is built. The rows name every control that the study code later reaches by string:
 * the pictures under Frame1, the two setting frames with their -/+ buttons and display boxes, the
 * commentary and mean-voltage boxes, and the Calcul and Imprimer buttons. Renaming a row therefore
 * breaks the matching setText, setVisible or on() call in RectifierStudy or MonoStudy. Rows whose
 * visible flag is false start hidden; only the study's set-ups show them.
 */
#include "rectifierlayout.h"

using namespace RectifierLayoutTexts;

namespace {

// Font of the four 25-by-25 buttons BPMoinsBond, BPPlusBond, BPMoins and BPPlus. The Tri layout
// file defines an identical constant, each in its own unnamed namespace, so changing this one
// alters only the Mono window.
constexpr FontStyle StepButtonFont{FontFace::SansSerif, 18, true};
// Font of the two setting boxes TextBond and TextAngle. RectifierStudy writes their texts, such as
// "10°" and "x = 90°", in setUpControlledDelay, changeStep and changeDelay.
constexpr FontStyle SettingBoxFont{FontFace::SansSerif, 8.25, false};

// The four single-phase bridges: their five schematics, the firing-delay settings.
constexpr ControlRow MonoControls[] = {
    {.name = "Label1", .kind = ControlKind::Label, .geometry = {296, 8, 329, 369}, .toolTip = "Oscillogrammes",
     .boxed = true},
    {.name = "Frame1", .kind = ControlKind::Frame, .geometry = {0, 8, 169, 273}, .text = SchematicFrame,
     .toolTip = SchematicFrame},
    {.name = "ImagePD2ThyristorO", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 200},
     .visible = false, .picture = "schematic-pd2-thyristor-generator"},
    {.name = "ImagePD2Thyristor", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 200},
     .toolTip = SchematicFrame, .visible = false, .picture = "schematic-pd2-thyristor"},
    {.name = "ImagePD2Asymetrique", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 200},
     .toolTip = SchematicFrame, .visible = false, .picture = "schematic-pd2-asymmetric"},
    {.name = "ImagePD2Symetrique", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 200},
     .toolTip = SchematicFrame, .visible = false, .picture = "schematic-pd2-symmetric"},
    {.name = "ImagePD2Diode", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 200},
     .toolTip = SchematicFrame, .visible = false, .picture = "schematic-pd2-diode"},
    {.name = "FrameBond", .kind = ControlKind::Frame, .geometry = {176, 8, 113, 57}, .text = "Bonds de : ",
     .toolTip = StepToolTip, .visible = false},
    {.name = "BPMoinsBond", .kind = ControlKind::Button, .parent = "FrameBond", .geometry = {8, 24, 25, 25},
     .text = "-", .font = StepButtonFont},
    {.name = "BPPlusBond", .kind = ControlKind::Button, .parent = "FrameBond", .geometry = {80, 24, 25, 25},
     .text = "+", .font = StepButtonFont},
    {.name = "Frame6", .kind = ControlKind::DisplayFrame, .parent = "FrameBond", .geometry = {32, 24, 49, 25}},
    {.name = "TextBond", .kind = ControlKind::DisplayBox, .parent = "Frame6", .geometry = {0, 0, 49, 33},
     .font = SettingBoxFont, .foreground = Palette::Black, .background = Palette::White, .align = Align::Centre},
    {.name = "FrameRetard", .kind = ControlKind::Frame, .geometry = {176, 72, 113, 57}, .text = DelayCaption,
     .toolTip = DelayToolTip, .visible = false},
    {.name = "BPMoins", .kind = ControlKind::Button, .parent = "FrameRetard", .geometry = {8, 24, 25, 25},
     .text = "-", .font = StepButtonFont},
    {.name = "BPPlus", .kind = ControlKind::Button, .parent = "FrameRetard", .geometry = {80, 24, 25, 25},
     .text = "+", .font = StepButtonFont},
    {.name = "Frame3", .kind = ControlKind::DisplayFrame, .parent = "FrameRetard", .geometry = {32, 24, 49, 25}},
    {.name = "TextAngle", .kind = ControlKind::DisplayBox, .parent = "Frame3", .geometry = {0, 0, 49, 33},
     .font = SettingBoxFont, .foreground = Palette::Black, .background = Palette::White, .align = Align::Centre},
    {.name = "Frame5", .kind = ControlKind::DisplayFrame, .geometry = {176, 136, 113, 153}},
    {.name = "TextCommentaire", .kind = ControlKind::DisplayBox, .parent = "Frame5", .geometry = {0, 0, 113, 153},
     .text = " \r\n", .foreground = Palette::Purple, .background = Palette::Grey, .align = Align::Centre,
     .multiLine = true},
    {.name = "Calcul", .kind = ControlKind::Button, .geometry = {216, 320, 73, 33}, .text = "Calcul",
     .toolTip = CalculToolTip},
    {.name = "Frame7", .kind = ControlKind::Frame, .geometry = {0, 288, 209, 65}, .text = MeanVoltageFrame},
    {.name = "Frame2", .kind = ControlKind::DisplayFrame, .parent = "Frame7", .geometry = {8, 16, 193, 41}},
    {.name = "TextValeur", .kind = ControlKind::DisplayBox, .parent = "Frame2", .geometry = {0, 8, 193, 33},
     .toolTip = MeanVoltageToolTip, .foreground = Palette::Black, .background = Palette::Grey, .align = Align::Centre,
     .multiLine = true},
    {.name = "Frame4", .kind = ControlKind::DisplayFrame, .geometry = {0, 360, 281, 17}},
    {.name = "TextConduction", .kind = ControlKind::DisplayBox, .parent = "Frame4", .geometry = {8, 0, 265, 13},
     .text = Conduction, .foreground = Palette::Purple, .background = Palette::Grey, .margin = 0},
    // Above the commentary's display frame, which reaches down over its top.
    {.name = "Imprimer", .kind = ControlKind::Button, .geometry = {232, 280, 41, 33}, .toolTip = "Imprimer",
     .picture = "printer", .iconSize = 32},
};

} // namespace

// Named like MonoStudy::WindowName, the name under which the catalogue registers the window. The
// width of 629 holds Label1, which starts at x = 296 and is 329 wide, so it ends at 625 and
// encloses the drawing band from x = 300 to 620. The caption set here lasts only until an opening
// calls setCaption with one of the four study titles. Commentaire and Calcul_Click then choose the
// drawing and the formula by comparing against that caption.
const WindowLayout MonoLayout{.name = "Mono", .caption = "Kestrava", .width = 629, .height = 381,
                               .style = WindowStyle::Tool, .centring = Centring::Upper,
                               .background = Palette::Grey, .controls = MonoControls};

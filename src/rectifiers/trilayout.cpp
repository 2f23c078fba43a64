/*
 * Describes the Tri window with the same kind of control table as Mono and the same control names,
 * so RectifierStudy's shared handlers and setText calls work unchanged. It differs in its Frame1
 * pictures and in three boxes: Frame5 starts at x = 170 and is 125 wide, TextCommentaire is 124
 * wide, and TextValeur fills Frame2 from its top at 193 by 41. The rows run from the bottom of the
 * stack, Label1, to the top, Imprimer. The RectifierStudy constructor collects every Picture row
 * under Frame1, so hideSchematics reaches all fifteen.
 */
#include "rectifierlayout.h"

using namespace RectifierLayoutTexts;

namespace {

// Font of the four -/+ buttons in FrameBond and FrameRetard. It repeats the Mono layout's constant
// of the same name, and each lives in its own file's unnamed namespace. The two windows can
// therefore be changed apart, but a change meant for both must be made in both files.
constexpr FontStyle StepButtonFont{FontFace::SansSerif, 18, true};
// Font of TextBond and TextAngle, each a 49-by-33 box inside a 49-by-25 display frame, as in Mono.
// Their texts come from RectifierStudy, for example "10°" and "x = 90°" after
// setUpControlledDelay.
constexpr FontStyle SettingBoxFont{FontFace::SansSerif, 8.25, false};

// The five three-phase rectifiers: fifteen schematics, of which the last eight never show here.
constexpr ControlRow TriControls[] = {
    {.name = "Label1", .kind = ControlKind::Label, .geometry = {296, 8, 329, 369}, .toolTip = "Oscillogrammes",
     .boxed = true},
    {.name = "Frame1", .kind = ControlKind::Frame, .geometry = {0, 8, 169, 273}, .text = SchematicFrame,
     .toolTip = SchematicFrame},
    {.name = "ImageP3Diode", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 250},
     .toolTip = SchematicFrame, .visible = false, .picture = "schematic-p3-diode"},
    {.name = "ImageP3Thyristor", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 250},
     .toolTip = SchematicFrame, .visible = false, .picture = "schematic-p3-thyristor"},
    {.name = "ImageP3ThyrO", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 250},
     .toolTip = SchematicFrame, .visible = false, .picture = "schematic-p3-thyristor-generator"},
    // This one has always been spelt so.
    {.name = "ImagePD3Diode", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 250},
     .toolTip = "Shéma du montage", .visible = false, .picture = "schematic-pd3-diode"},
    {.name = "ImagePD3Mixte", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 250},
     .toolTip = SchematicFrame, .visible = false, .picture = "schematic-pd3-mixed"},
    {.name = "ImagePD3Thyristor", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 250},
     .toolTip = SchematicFrame, .visible = false, .picture = "schematic-pd3-thyristor"},
    {.name = "ImagePD3ThyristorO", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 250},
     .toolTip = SchematicFrame, .visible = false, .picture = "schematic-pd3-thyristor-generator"},
    {.name = "ImageGradMono", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 250},
     .toolTip = SchematicFrame, .visible = false, .picture = "schematic-ac-controller-single-phase"},
    {.name = "ImageGradTri", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 250},
     .toolTip = SchematicFrame, .visible = false, .picture = "schematic-ac-controller-three-phase"},
    {.name = "ImageMonoDiode", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 250},
     .toolTip = SchematicFrame, .visible = false, .picture = "schematic-p3-diode"},
    {.name = "ImageMonoThyristor", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 250},
     .toolTip = SchematicFrame, .visible = false, .picture = "schematic-p3-thyristor"},
    {.name = "ImagePD2Diode", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 200},
     .toolTip = SchematicFrame, .visible = false, .picture = "schematic-pd2-diode"},
    {.name = "ImagePD2Symetrique", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 200},
     .toolTip = SchematicFrame, .visible = false, .picture = "schematic-pd2-symmetric"},
    {.name = "ImagePD2Asymetrique", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 200},
     .toolTip = SchematicFrame, .visible = false, .picture = "schematic-pd2-asymmetric"},
    {.name = "ImagePD2Thyristor", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 200},
     .toolTip = SchematicFrame, .visible = false, .picture = "schematic-pd2-thyristor"},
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
    {.name = "Frame5", .kind = ControlKind::DisplayFrame, .geometry = {170, 136, 125, 153}},
    {.name = "TextCommentaire", .kind = ControlKind::DisplayBox, .parent = "Frame5", .geometry = {0, 0, 124, 153},
     .text = " \r\n", .foreground = Palette::Purple, .background = Palette::Grey, .align = Align::Centre,
     .multiLine = true},
    {.name = "Calcul", .kind = ControlKind::Button, .geometry = {216, 320, 73, 33}, .text = "Calcul",
     .toolTip = CalculToolTip},
    {.name = "Frame7", .kind = ControlKind::Frame, .geometry = {0, 288, 209, 65}, .text = MeanVoltageFrame},
    {.name = "Frame2", .kind = ControlKind::DisplayFrame, .parent = "Frame7", .geometry = {8, 16, 193, 41}},
    {.name = "TextValeur", .kind = ControlKind::DisplayBox, .parent = "Frame2", .geometry = {0, 0, 193, 41},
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

// Its size, style, centring and background match MonoLayout; only the control table differs. In
// that table the four ImagePD2 pictures are 200 pixels tall, like Mono's, against 250 for the
// others. ImageMonoDiode and ImageMonoThyristor load the same pictures as ImageP3Diode and
// ImageP3Thyristor, so a change to either resource shows in both rows.
const WindowLayout TriLayout{.name = "Tri", .caption = "Kestrava", .width = 629, .height = 381,
                               .style = WindowStyle::Tool, .centring = Centring::Upper,
                               .background = Palette::Grey, .controls = TriControls};

/*
 * Defines the TrainImp window as data. Each constant row names a control and gives its kind, its
 * parent and its geometry inside that parent. TrainImpLayout wraps the list with the window's
 * name, caption, size and style. The study code reaches these controls only by name, so renaming a
 * row breaks its setVisible, setText and setToolTip calls.
 */
#include "trainimplayout.h"

#include "loadnote.h"

namespace {

// One tool tip shared by the schematics frame and both schematic pictures.
constexpr std::string_view SchematicToolTip = "Schéma du montage";
// The font of the − and + buttons.
constexpr FontStyle StepButtonFont{FontFace::SansSerif, 18, true};

// Bottom first: the oscillogram frame under everything, Imprimer, the
// setting, then the schematics with the load note (hidden until the burst
// study).
constexpr ControlRow TrainImpControls[] = {
    {.name = "Label1", .kind = ControlKind::Label, .geometry = {184, 8, 441, 369}, .toolTip = "Oscillogrammes",
     .boxed = true},
    {.name = "Imprimer", .kind = ControlKind::Button, .geometry = {8, 32, 41, 33}, .toolTip = "Imprimer",
     .picture = "printer", .iconSize = 32},

    {.name = "FrameRetard", .kind = ControlKind::Frame, .geometry = {56, 16, 121, 57}, .text = "Réglage",
     .toolTip = "Réglage du train d'ondes"},
    {.name = "BPMoins", .kind = ControlKind::Button, .parent = "FrameRetard", .geometry = {8, 24, 25, 25},
     .text = "-", .font = StepButtonFont},
    {.name = "BPPlus", .kind = ControlKind::Button, .parent = "FrameRetard", .geometry = {88, 24, 25, 25},
     .text = "+", .font = StepButtonFont},
    {.name = "Frame3", .kind = ControlKind::DisplayFrame, .parent = "FrameRetard", .geometry = {34, 24, 52, 25}},
    // The design text is the seven-bar pattern; both studies replace it.
    {.name = "TextAngle", .kind = ControlKind::DisplayBox, .parent = "Frame3", .geometry = {0, 0, 52, 33},
     .text = "| | | | | | |\r\n", .font = {FontFace::SansSerif, 8.25, true}, .background = Palette::White,
     .align = Align::Centre},

    {.name = "Frame1", .kind = ControlKind::Frame, .geometry = {8, 104, 169, 273}, .text = "Schéma du montage",
     .toolTip = SchematicToolTip},
    {.name = "ImageCyclo", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 250},
     .toolTip = SchematicToolTip, .visible = false, .picture = "schematic-cycloconverter"},
    {.name = "ImageGradMono", .kind = ControlKind::Picture, .parent = "Frame1", .geometry = {8, 16, 150, 250},
     .toolTip = SchematicToolTip, .visible = false, .picture = "schematic-ac-controller-single-phase"},
    {.name = "FrameTexte", .kind = ControlKind::DisplayFrame, .parent = "Frame1", .geometry = {8, 224, 153, 41},
     .visible = false},
    loadNote("FrameTexte"),
};

} // namespace

// The caption is only a starting value: the two study openers replace it, and
// TrainImpStudy::Commentaire draws nothing until the caption equals one of their titles.
const WindowLayout TrainImpLayout{.name = "TrainImp", .caption = "Kestrava", .width = 629, .height = 381,
                                  .style = WindowStyle::Tool, .centring = Centring::Upper,
                                  .controls = TrainImpControls};

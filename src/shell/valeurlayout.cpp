/*
 * Lays out the calculators' value dialog, 310 by 85, as four rows: the framed prompt label, the
 * one-line entry capped at 50 characters, and OK and Annuler stacked at the right, OK being the
 * default button. Its caption is a single blank.
 */
#include "valeurlayout.h"

namespace {

const ControlRow ValeurControls[] = {
    {.name = "FrameTexte", .kind = ControlKind::DisplayFrame, .geometry = {8, 0, 217, 49}},
    // Taller than its frame, which clips it.
    {.name = "Texte", .kind = ControlKind::Label, .parent = "FrameTexte", .geometry = {0, 0, 201, 57},
     .multiLine = true, .buttonFace = true},
    {.name = "TexteValeur", .kind = ControlKind::LineEdit, .geometry = {8, 56, 201, 25}, .maxLength = 50},
    {.name = "OK", .kind = ControlKind::Button, .geometry = {232, 8, 73, 33}, .text = "OK", .defaultButton = true},
    {.name = "Annuler", .kind = ControlKind::Button, .geometry = {232, 48, 73, 33}, .text = "Annuler"},
};

} // namespace

const WindowLayout ValeurLayout{.name = "Valeur", .caption = " ", .width = 310, .height = 85,
                                .style = WindowStyle::Dialog, .centring = Centring::Middle,
                                .controls = ValeurControls};

// The layouts of the two rectifier windows, Mono and Tri, and the texts their
// tables share.
//
// The two windows are built alike (schematic frame, delay and step frames,
// commentary, mean-voltage formula, Calcul, Imprimer, oscillogram frame) and
// differ in their schematics and in the place of three boxes, so each has a
// table of its own written out in full: a table reads as the window does.
// Controls are listed in the order they stack, bottom first, which is the
// order in which tools list them.
#pragma once

#include "engine/layout.h"

#include <string_view>

namespace RectifierLayoutTexts {
inline constexpr std::string_view SchematicFrame = "Schéma du montage";
inline constexpr std::string_view StepToolTip =
    "Valeur des bonds de réglage du retard à l'amorçage du redresseur commandé";
inline constexpr std::string_view DelayCaption = "Retard à l'amorçage";
inline constexpr std::string_view DelayToolTip = "Réglage du retard à l'amorçage du redresseur commandé";
inline constexpr std::string_view CalculToolTip = "Calcul de la valeur moyenne de la tension Uc";
inline constexpr std::string_view MeanVoltageFrame = "Valeur moyenne de la tension";
inline constexpr std::string_view MeanVoltageToolTip = "Valeur moyenne de la tension de sortie du redresseur";
inline constexpr std::string_view Conduction = "Le redresseur est supposé être en conduction continue.";
} // namespace RectifierLayoutTexts

extern const WindowLayout MonoLayout;
extern const WindowLayout TriLayout;

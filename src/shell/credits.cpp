/*
 * A single constant of seven lines joined by "\r\n"; the view refers to a string literal, which
 * lives for the whole program, so the view never dangles.
 */
#include "credits.h"

const std::string_view CreditsText = "Kestrava, l'électronique de puissance à l'écran - équipe Kestrava, 2026\r\n"
                                     "Du même atelier :\r\n"
                                     "Kestrava Machines (moteurs et transformateurs)\r\n"
                                     "Kestrava Automates (logique et Grafcet)\r\n"
                                     "Kestrava Mesures (oscilloscope virtuel)\r\n"
                                     "Kestrava Réseaux (régimes de neutre)\r\n"
                                     "Kestrava Régulation (boucles et correcteurs)";

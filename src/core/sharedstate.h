// The simulation state of a study: the current setting, its step, the setting
// in pixels, a few values the drawing routines carry between calls, the
// inverter's trace layout, the constant Pi and the text last typed in the
// value dialog.
//
// Each study window keeps its own copy (StudyWindow::state()), so that working
// in one study never moves another. The program-wide copy `EP` holds what the
// whole program shares: Pi and Saisie. Every slot starts empty, and an empty
// slot reads as 0, "" or false, which is what a value-initialised struct gives.
#pragma once

#include "colour.h"

#include <string>

struct SharedState {
    double Pi = 0;              // 3.141592654 once the splash timer has fired
    std::string Saisie;         // text of the value dialog at OK, "" after Annuler
    double AnglePixel = 0;      // firing delay in pixels: Int(Reglage * 78 / 180)
    double Reglage = 0;         // main setting of the study on screen
    int Bond = 0;               // step of the +/- buttons
    double DecalageTrain = 0;   // horizontal shift inside the burst-firing drawing
    double OrigineX = 0;        // x offset of the cell being drawn (and other uses)
    std::string MotifTrain;     // bar pattern of the cycloconverter setting
    int Ordonnee1 = 0;          // baseline of one inverter trace
    int Ordonnee2 = 0;          // baseline of another inverter trace
    Rgb Couleur1;               // colour of the first phase trace
    Rgb Couleur2;               // colour of the second phase trace
    Rgb Couleur3;               // colour of the third phase trace
    bool SensRotation = false;  // false: direction 1 of the inverter-fed motor
    int AmplitudeTension = 0;   // inverter output voltage amplitude, pixels
    int AmplitudeCourant = 0;   // inverter output current amplitude, pixels

    friend bool operator==(const SharedState &, const SharedState &) = default;
};

extern SharedState EP;

// The value of pi the program uses everywhere, on purpose not the exact one.
inline constexpr double ProgramPi = 3.141592654;

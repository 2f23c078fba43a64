// Oscillograms of the single-phase bridge rectifiers (window Mono).
//
// The window draws on the band x = 300 to 620 with three axes: the supply
// voltage at y = 80, the voltage Ud at y = 190 and the output voltage Uc at
// y = 300. One supply period is 157 pixels at 0.04 rad per pixel; the firing
// delay comes in pixels through AnglePixel (78 pixels for 180 degrees).
#pragma once

class Canvas;
struct SharedState;

namespace MonoDrawing {

// The three axes, two periods of the supply voltage and the labels
// "V", "Ud" and "Uc".
void Sinus(Canvas &c);

// Ud and Uc of the asymmetrical half-controlled bridge; with AnglePixel = 0
// also those of the diode bridge.
void GrapheMonoMixteAsymetrique(Canvas &c, SharedState &ep);

// Ud and Uc of the symmetrical half-controlled bridge.
void GrapheMonoMixteSymetrique(Canvas &c, SharedState &ep);

// Ud and Uc of the fully controlled bridge.
void GrapheMonoTout(Canvas &c, SharedState &ep);

} // namespace MonoDrawing

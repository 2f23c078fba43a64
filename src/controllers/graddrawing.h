// Oscillograms of the phase-angle AC voltage controllers (window Grad).
//
// The band x = 300 to 620 has three axes: the supply at y = 80, the voltage
// Ud across the thyristor pair of line 1 at y = 190 and the voltage Uc
// across the resistor at y = 300. Sine arguments are 0.04 rad per pixel; the
// firing delay comes in degrees in Reglage and in pixels in AnglePixel
// (78 pixels for 180 degrees). OrigineX is the origin of the cell drawn.
#pragma once

class Canvas;
struct SharedState;

namespace GradDrawing {

// The three axes, the three-phase network V1, V2, V3, U12, U23, U31 about
// y = 80 with their labels, and the labels Ud and Uc. For the three-phase
// study. The phase offsets use ep.Pi.
void Sinus(Canvas &c, const SharedState &ep);

// Single-phase controller: its own axes and labels, the supply V, then Ud
// and Uc for the delay in ep.
void GradMonophase(Canvas &c, SharedState &ep);

// Three-phase controller: Ud and Uc of phase 1 for the delay in ep, drawn
// over the network of Sinus. One of five cases: x = 0, 0 < x < 60,
// 60 <= x <= 90, 90 < x < 150, x >= 150.
void GradTri(Canvas &c, SharedState &ep);

} // namespace GradDrawing

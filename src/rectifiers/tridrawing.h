// Oscillograms of the three-phase rectifiers (window Tri).
//
// The band x = 300 to 620 has three axes: the supply voltages at y = 80, the
// voltage Ud across the switch of phase 1 at y = 190 and the output voltage Uc
// at y = 300. The sine argument is 0.04 rad per pixel of the loop counter;
// the firing delay comes in pixels through AnglePixel.
#pragma once

class Canvas;
struct SharedState;

namespace TriDrawing {

// The three axes and the six supply curves V1, V2, V3, U12, U23, U31 with
// their labels. The phase offsets use ep.Pi.
void Sinus(Canvas &c, const SharedState &ep);

// Half-wave rectifier, with thyristors, or with diodes when AnglePixel is 0.
void GrapheTriphaseSimple(Canvas &c, SharedState &ep);

// Full-wave bridge with six thyristors.
void GrapheTriphaseTout(Canvas &c, SharedState &ep);

// Half-controlled full-wave bridge, or the diode bridge when Reglage is 0.
void GrapheTriphaseMixte(Canvas &c, SharedState &ep);

} // namespace TriDrawing

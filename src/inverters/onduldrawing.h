// Oscillograms of the three-phase inverters (window Ondul).
//
// The voltage and current inverters draw three six-step traces on the axes
// y = 70, 190 and 310, from x = 205 to 615; the period starts at x = 200 and
// lasts 3T pixels, T = Fix(2000 / Reglage). The direction of rotation comes in
// through Ordonnee1, Ordonnee2 and the colours Couleur1..3 of the state.
//
// The PWM inverter draws the phase voltage V1 (levels y = 60 and 160 around
// the axis y = 110) from the comparison of a sinusoidal reference (axis
// y = 270) with a triangular carrier that is not drawn.
#pragma once

class Canvas;
struct SharedState;

namespace OndulDrawing {

// The labels Commentaire prints before the voltage inverter's traces:
// "u12", "u23", "u31" and "+E", "-E" beside each axis.
void VoltageLabels(Canvas &c);
// The labels Commentaire prints before the current inverter's traces:
// "i1", "i2", "i3" and "+i", "-i" beside each axis.
void CurrentLabels(Canvas &c);

// The line voltages u12, u23, u31, of amplitude AmplitudeTension. Sets
// OrigineX to T, except for the stopped motor (Reglage 0), which gives three
// flat lines.
void GrapheTension(Canvas &c, SharedState &ep);

// The line currents i1, i2, i3: the same traces with the amplitude
// AmplitudeCourant.
void GrapheCourant(Canvas &c, SharedState &ep);

// The phase voltage V1 of the PWM inverter, its reference and their labels.
void GrapheMLI(Canvas &c, const SharedState &ep);

} // namespace OndulDrawing

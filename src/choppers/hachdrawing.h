// Oscillograms of the DC choppers (window Hach).
//
// Three chopping periods of 100 pixels each, from x = 300 to 600, with the
// grey zero lines reaching x = 620. Reglage is the duty cycle in hundredths
// and also the on-time in pixels. Every routine draws its own zero lines and
// labels, runs OrigineX over 0, 100 and 200 for each trace and leaves it at
// 300.
#pragma once

class Canvas;
struct SharedState;

namespace HachDrawing {

// Series chopper: Uc, Uh, and the currents im, ih and id.
void GrapheSerie(Canvas &c, SharedState &ep);

// Parallel chopper braking the motor: Uc (0 during the on-time, E after),
// im, ih and id.
void GrapheParallele(Canvas &c, SharedState &ep);

// Reversible four-quadrant chopper: Uc, the motor current i and the currents
// of the four conducting pairs.
void GrapheReversible(Canvas &c, SharedState &ep);

// The end of braking: the labels and zero lines of the parallel chopper with
// no trace on them.
void StoppedMotor(Canvas &c);

} // namespace HachDrawing

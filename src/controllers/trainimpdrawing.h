// Oscillograms of the window TrainImp: the burst-firing controller and the
// cycloconverter.
#pragma once

class Canvas;
struct SharedState;

namespace TrainImpDrawing {

// Burst firing: the supply V (y = 70), Ud across the thyristors (y = 190)
// and Uc across the resistor (y = 310) when the thyristors conduct for
// Reglage / 10 whole periods out of ten. One period is a cell of 26 pixels;
// DecalageTrain is the offset of the cell being drawn.
void Graphe(Canvas &c, SharedState &ep);

// Cycloconverter network: the axes at y = 80 and 300 and the line voltages
// U12, U23, U31 about y = 80, from x = 190 to 620. The phases use ep.Pi.
void Sinus(Canvas &c, const SharedState &ep);

// Cycloconverter output Uc about y = 300: pieces of U12, U23 and U31 in turn,
// the second and third shortened by Reglage and twice Reglage. Sets
// AnglePixel to 12.9, the width of one piece.
void CycloGraphe(Canvas &c, SharedState &ep);

} // namespace TrainImpDrawing

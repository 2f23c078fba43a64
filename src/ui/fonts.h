// The fonts of the windows. Sizes are given in points at 96 dots per inch and
// turned into pixel sizes, so that the windows look the same whatever the
// screen's resolution claims. Arial and MS Sans Serif are shown with Liberation
// Sans (metric-compatible with Arial), Times New Roman with Liberation Serif.
#pragma once

#include <QFont>

namespace Fonts {
QFont sansSerif(double points, bool bold = false);
QFont serif(double points, bool bold = false);
// The windows' default font (MS Sans Serif 8.25): labels on the drawing surface.
QFont windowDefault();
} // namespace Fonts

#pragma once

#include <cmath>

// Int rounds toward minus infinity, Fix toward zero. The drawings and the
// calculators use both, and they are not interchangeable: Int(-2.5) is -3,
// Fix(-2.5) is -2.
inline double Int(double v) { return std::floor(v); }
inline double Fix(double v) { return std::trunc(v); }

// Firing delay in degrees to pixels of the time axis: 78 pixels for 180 degrees.
inline double anglePixelOf(double degrees) { return Int(degrees * 78 / 180); }

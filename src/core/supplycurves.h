// The supply network drawn above the oscillograms of the three-phase studies:
// sine curves sampled once per pixel from their start point, each drawn as
// one polyline with its label. They depend on Pi alone, so their ordinates are
// kept and sampled again only when Pi changes: every redraw of a window draws
// them again.
#pragma once

#include "colour.h"

#include <span>
#include <vector>

class Canvas;

struct SupplyCurve {
    const char *name;
    float startX, startY; // where the pen starts
    double amplitude;     // pixels
    double phase;         // radians
    Rgb colour;
    float labelX, labelY;
};

class SupplyCurves {
public:
    // The ordinate of a curve at sample i (its pixel x is left + i).
    using Ordinate = float (*)(const SupplyCurve &curve, int i);

    SupplyCurves(int points, Ordinate ordinate);

    // Draws the curves for this value of Pi, which their phases come from.
    void draw(Canvas &c, double pi, float left, std::span<const SupplyCurve> curves);

private:
    int m_points;
    Ordinate m_ordinate;
    double m_pi;
    std::vector<std::vector<float>> m_ordinates;
};

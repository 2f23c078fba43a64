// The harmonic bar chart of one trace: bars 1 to 50, each the harmonic's
// amplitude in per cent of the fundamental, over a scale in per cent with its
// grid, the ranks along the bottom, and a title naming the trace and its THD.
//
// It draws on the engine's Canvas, with lines and texts only, so that every
// face shows the same chart: the desktop's window paints it, the browser
// replays it, printing and export take it as they take a study's drawing.
// The canvas measures no text, so the caller says how tall a line of text is
// in its font, and the chart leaves room for its labels from that.
#pragma once

#include "studymeasures.h"

#include "core/canvas.h"

namespace HarmonicChart {

// Where the chart goes on the canvas, in the canvas's pixels.
struct Frame {
    float left = 0;
    float top = 0;
    float width = 640;
    float height = 360;
    float textHeight = 13; // one line of text in the face's font
};

inline constexpr Rgb FundamentalColour{0, 0, 160};
inline constexpr Rgb HarmonicColour{0, 128, 128};
inline constexpr Rgb GridColour{216, 216, 216};
inline constexpr Rgb AxisColour{64, 64, 64};
inline constexpr Rgb TextColour{0, 0, 0};

// The plot inside the frame, once the labels have their room.
struct Geometry {
    float plotLeft = 0;
    float plotTop = 0;
    float plotWidth = 0;
    float plotHeight = 0;
    float slot = 0;        // width given to each rank
    int barWidth = 1;      // pixels of each bar, less than its slot
    double scaleTop = 1;   // the ratio to the fundamental at the plot's top (1 is 100 %)
    double scaleStep = 0.25; // between two grid lines

    float baseline() const { return plotTop + plotHeight; }
    // The leftmost pixel column of the bar of harmonic `rank` (1 to 50).
    int barLeft(int rank) const;
};

// The ratio of the largest harmonic to the fundamental, the fundamental
// included (at least 1); 0 for a trace without a fundamental.
double largestRatio(const TraceQuantities &quantities);

Geometry geometry(const Frame &frame, double largestRatio);

// Draws the chart of `trace` in `frame`. Each bar is a column of vertical
// lines from the baseline up, of the harmonic's colour; a bar shorter than
// half a pixel is left out. A trace without a fundamental gets its frame and
// a sentence saying so instead of bars.
void draw(Canvas &canvas, const TraceMeasures &trace, const Frame &frame);

} // namespace HarmonicChart

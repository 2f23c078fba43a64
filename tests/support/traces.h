// Reading traces back from a recording canvas: the lines of one colour, the
// points a chain of lines passes through, and where two point lists part.
#pragma once

#include "core/colour.h"
#include "core/recordingcanvas.h"

#include <QString>

#include <vector>

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point &, const Point &) = default;
};

// The lines drawn in that colour, in drawing order.
std::vector<DrawOp> linesIn(const RecordingCanvas &canvas, Rgb colour);

// The points a chain of lines passes through: the start of the first, then
// the end of each. Empty, with a message in `broken`, if the chain is broken.
std::vector<Point> polyline(const std::vector<DrawOp> &lines, QString *broken);

// The first point where the lists differ, described; empty when they agree.
QString firstDifference(const std::vector<Point> &actual, const std::vector<Point> &expected);

// One drawing operation in words, for failure messages.
QString describe(const DrawOp &op);

// A firing delay in degrees as pixels of the time axis, rounded down.
double pixelsOf(int degrees);

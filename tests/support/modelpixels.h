// Comparing a continuous model with what a drawing routine drew: the model's
// trace mapped to the window's pixels as the routine maps its samples, and the
// distance from each drawn vertex to that curve.
//
// A routine draws a trace in cells (a period, a half-period, an output pulse);
// inside a cell the counter i runs in pixels and the sine argument grows by
// 0.04 rad per pixel, while the cells are laid at the routine's own width. The
// model is sampled the same way, cell by cell, so the comparison measures the
// model, not the drawing's scale.
#pragma once

#include "core/canvas.h"
#include "core/recordingcanvas.h"
#include "measures/periodictrace.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// Cells of `cellWidth` pixels, the first with its counter i = 0 at
// x = `firstCellX`; each cell draws i from `iFrom` to iFrom + cellWidth at the
// time theta0 + k·cellAngle + timePerPixel·i (k the cell's number from 0; the
// sines' 0.04 rad per pixel unless stated), the value scaled by
// `pixelsPerUnit` above the axis at y = `axis`.
struct PixelMap {
    double firstCellX;
    double cellWidth;
    double iFrom;
    double theta0;
    double axis;
    double pixelsPerUnit;
    double cellAngle = 0;
    double timePerPixel = 0.04;
};

// The model's curve, sampled every 0.02 px of counter, from the first cell to
// x = 700 (beyond every vertex the routines draw).
std::vector<PointF> modelCurve(const PeriodicTrace &trace, const PixelMap &map);

// Distance from a point to the curve (its sampled polyline).
double distanceToCurve(PointF p, const std::vector<PointF> &curve);

// The vertices drawn, by trace name.
using DrawnTraces = std::map<std::string, std::vector<PointF>>;

// Each run of lines that are not grey axes, named by the label printed right
// after it (the supply curves).
void addLabelledRuns(DrawnTraces &traces, const RecordingCanvas &canvas);

// Lines and pixels by colour, each colour naming one trace.
using ColourNames = std::vector<std::pair<Rgb, std::string>>;
void addByColour(DrawnTraces &traces, const RecordingCanvas &canvas, const ColourNames &names);

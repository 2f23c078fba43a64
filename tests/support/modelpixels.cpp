/*
 * Builds a model's curve in window pixels and measures drawn vertices against it. modelCurve
 * samples a PeriodicTrace cell by cell into a polyline, ordered by x, that runs up to x = 700.
 * distanceToCurve binary-searches that order and checks only the segments within 3 px of the
 * point. addLabelledRuns and addByColour fill DrawnTraces from a RecordingCanvas's operations: by
 * the label printed after each run, or by line colour.
 */
#include "modelpixels.h"

#include "core/colour.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double LastX = 700;
constexpr double Step = 0.02;

double distanceToSegment(PointF p, PointF a, PointF b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // A zero-length segment gives t = 0, so the distance falls back to the distance from a.
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

void addVertices(std::vector<PointF> &vertices, const DrawOp &op)
{
    vertices.push_back({op.x1, op.y1});
    if (op.kind == DrawOp::Kind::Line)
        vertices.push_back({op.x2, op.y2});
}

} // namespace

std::vector<PointF> modelCurve(const PeriodicTrace &trace, const PixelMap &map)
{
    std::vector<PointF> curve;
    for (int k = 0;; ++k) {
        const double cellX = map.firstCellX + k * map.cellWidth;
        // Stops once a cell's first sample would lie past x = 700.
        if (cellX + map.iFrom > LastX)
            break;
        // Example: with firstCellX 300, cellWidth 100 and iFrom 0, cells start at 300, 400 and so
        // on, each taking about 5000 steps. The cell at 700 is cut to min(100, 1) = 1 px, so it
        // takes 50 steps, and the cell at 800 ends the loop.
        const int steps = int(std::min(map.cellWidth, LastX - cellX - map.iFrom + 1) / Step);
        for (int s = 0; s <= steps; ++s) {
            const double i = map.iFrom + s * Step;
            const double v = trace.valueAt(map.theta0 + k * map.cellAngle + map.timePerPixel * i);
            // Screen y grows downward, so a positive value is drawn above the axis.
            curve.push_back({float(cellX + i), float(map.axis - v * map.pixelsPerUnit)});
        }
    }
    return curve;
}

double distanceToCurve(PointF p, const std::vector<PointF> &curve)
{
    // Stays 1e9 when no segment lies within 3 px in x, for instance on an empty curve.
    double best = 1e9;
    // The binary search relies on the curve being sorted by x, as modelCurve produces it.
    const auto first = std::lower_bound(curve.begin(), curve.end(), p.x - 3.0f,
                                        [](PointF q, float x) { return q.x < x; });
    for (auto it = first; it + 1 < curve.end() && it->x <= p.x + 3; ++it)
        best = std::min(best, distanceToSegment(p, *it, *(it + 1)));
    return best;
}

void addLabelledRuns(DrawnTraces &traces, const RecordingCanvas &canvas)
{
    std::vector<PointF> run;
    for (const DrawOp &op : canvas.operations()) {
        // Lines of the axis colour, and any operation other than a line or text, are skipped
        // without ending the current run.
        if (op.kind == DrawOp::Kind::Line && !(op.colour == Palette::Axis)) {
            addVertices(run, op);
        } else if (op.kind == DrawOp::Kind::Text) {
            // Only a non-empty run is named by the text. A later label with the same text replaces
            // the earlier run.
            if (!run.empty())
                traces[op.text] = run;
            run.clear();
        }
    }
}

void addByColour(DrawnTraces &traces, const RecordingCanvas &canvas, const ColourNames &names)
{
    for (const DrawOp &op : canvas.operations()) {
        if (op.kind == DrawOp::Kind::Text)
            continue;
        // Each name gets only the operations of its own colour. A line adds both of its ends; any
        // other operation adds only (x1, y1).
        for (const auto &[colour, name] : names)
            if (op.colour == colour)
                addVertices(traces[name], op);
    }
}

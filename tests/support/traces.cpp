/*
 * Reads traces back from a RecordingCanvas for the drawing tests. linesIn picks out the lines of
 * one colour, and polyline chains them into points. firstDifference compares two point lists, and
 * describe and pixelsOf help build the expected values and the failure messages.
 */
#include "traces.h"

#include <algorithm>
#include <cmath>

std::vector<DrawOp> linesIn(const RecordingCanvas &canvas, Rgb colour)
{
    std::vector<DrawOp> lines;
    for (const DrawOp &op : canvas.operations()) {
        if (op.kind == DrawOp::Kind::Line && op.colour == colour)
            lines.push_back(op);
    }
    return lines;
}

std::vector<Point> polyline(const std::vector<DrawOp> &lines, QString *broken)
{
    std::vector<Point> points;
    // Example: lines (0,0)–(5,2) and (5,2)–(9,4) give the points (0,0), (5,2), (9,4). No lines
    // give no points, and broken is left untouched.
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const DrawOp &op = lines[k];
        if (k == 0) {
            points.push_back({op.x1, op.y1});
        } else if (points.back() != Point{op.x1, op.y1}) {
            *broken = QStringLiteral("line %1 starts at (%2, %3), away from the previous end")
                          .arg(k).arg(op.x1).arg(op.y1);
            // broken is written only here, so a caller may pass a null pointer only when every
            // line is known to join the one before it.
            return {};
        }
        points.push_back({op.x2, op.y2});
    }
    return points;
}

QString firstDifference(const std::vector<Point> &actual, const std::vector<Point> &expected)
{
    // The common prefix is compared first, so a differing point is reported ahead of a difference
    // in length.
    const std::size_t n = std::min(actual.size(), expected.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (actual[k] != expected[k]) {
            return QStringLiteral("point %1 is (%2, %3), expected (%4, %5)")
                .arg(k).arg(actual[k].x).arg(actual[k].y).arg(expected[k].x).arg(expected[k].y);
        }
    }
    if (actual.size() != expected.size())
        return QStringLiteral("%1 points, expected %2").arg(actual.size()).arg(expected.size());
    return {};
}

// Half a turn, 180°, is 78 px. For example 30° gives 13 px exactly, while 45° gives 19.5, rounded
// down to 19.
double pixelsOf(int degrees) { return std::floor(degrees * 78.0 / 180.0); }

QString describe(const DrawOp &op)
{
    // The kind is printed as its number.
    return QString("kind %1 (%2, %3)-(%4, %5) rgb(%6, %7, %8) \"%9\"")
        .arg(int(op.kind))
        .arg(op.x1)
        .arg(op.y1)
        .arg(op.x2)
        .arg(op.y2)
        .arg(op.colour.r)
        .arg(op.colour.g)
        .arg(op.colour.b)
        .arg(QString::fromStdString(op.text));
}

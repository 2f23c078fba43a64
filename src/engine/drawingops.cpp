/*
 * Turns each recorded DrawOp into one JSON object, with a fixed key order per kind, and joins the
 * objects one per line. Colours are written as quoted "#RRGGBB" strings.
 */
#include "drawingops.h"

#include "jsonwriter.h"

#include "core/recordingcanvas.h"

#include <cstdio>

namespace {

std::string operation(const DrawOp &op)
{
    Json::Object object;
    switch (op.kind) {
    case DrawOp::Kind::Line:
        object.add("op", Json::string("line"))
            .add("x1", Json::number(op.x1))
            .add("y1", Json::number(op.y1))
            .add("x2", Json::number(op.x2))
            .add("y2", Json::number(op.y2))
            .add("color", jsonColour(op.colour));
        break;
    case DrawOp::Kind::Pixel:
        // Pixel and text operations store the same point in both ends, so only x1 and y1 are
        // written, as x and y.
        object.add("op", Json::string("pset"))
            .add("x", Json::number(op.x1))
            .add("y", Json::number(op.y1))
            .add("color", jsonColour(op.colour));
        break;
    case DrawOp::Kind::Text:
        object.add("op", Json::string("text"))
            .add("x", Json::number(op.x1))
            .add("y", Json::number(op.y1))
            .add("color", jsonColour(op.colour))
            .add("text", Json::string(op.text));
        break;
    }
    return object.text();
}

} // namespace

std::string jsonColour(Rgb colour)
{
    char text[8];
    // Eight bytes hold '#', six hex digits and the terminator. %02X writes uppercase, so red 255,
    // green 0, blue 16 gives "#FF0010".
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.r, colour.g, colour.b);
    return Json::string(text);
}

std::string drawingOperations(const RecordingCanvas &canvas)
{
    std::string out;
    for (const DrawOp &op : canvas.operations())
        out += operation(op) + '\n';
    return out;
}

// A canvas's drawing operations as text: one JSON object a line, in the order
// drawn since the last clear. This is what kestrava-export --ops writes and
// what the browser page's kestrava.ops() returns, from one writer.
#pragma once

#include "core/colour.h"

#include <string>

class RecordingCanvas;

std::string drawingOperations(const RecordingCanvas &canvas);

// A colour as JSON: "#RRGGBB".
std::string jsonColour(Rgb colour);

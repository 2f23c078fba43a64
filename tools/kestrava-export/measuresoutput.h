// The measurement outputs of the tool: the measurements of the study a window
// shows (JSON or CSV) and its model's traces sampled over one period. The
// texts are the engine's (measures/measureswriter.h), so that every face that
// writes them writes the same.
#pragma once

#include "exportoptions.h"

#include <QByteArray>

class QWidget;

// The contents of a --measures or --samples output for the window. Throws
// ExportError (Runtime) when the window shows no study with a model at this
// moment: an information text, or a study at a setting without one.
QByteArray measuresOutput(const Output &output, QWidget *window);

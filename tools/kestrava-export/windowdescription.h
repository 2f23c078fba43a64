// What a window shows, written as JSON: the drawing operations of its surface
// and its state (caption, its simulation settings, controls).
#pragma once

#include <QByteArray>

class RecordingCanvas;
class QWidget;

// One JSON object a line per drawing operation since the last clear.
QByteArray drawingOperations(const RecordingCanvas &canvas);

// The window's name and caption, the window's own simulation settings, and every
// named control of the window with its kind, visibility and text.
QByteArray windowState(QWidget *window);

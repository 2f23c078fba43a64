// What a window shows, written as JSON: its state (caption, its simulation
// settings, controls). The drawing operations and the state of a window whose
// behaviour is the engine's are the engine's writers' (engine/drawingops.h,
// engine/windowstate.h), shared with the browser page.
#pragma once

#include <QByteArray>

class QWidget;

// The window's name and caption, the window's own simulation settings, and every
// named control of the window with its kind, visibility and text.
QByteArray windowState(QWidget *window);

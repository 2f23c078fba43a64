// The picture of a window's client area with the controls shown at this
// moment, in the three file formats of the tool. Each returns the file's
// bytes, or an empty array when rendering failed.
#pragma once

#include <QByteArray>

class QWidget;

// With `smoothLines`, the drawing's lines are antialiased (see
// DrawingSurface::setSmoothLines); the window on screen is left as it was.
QByteArray pngPicture(QWidget *window, double scale, bool smoothLines);
QByteArray svgPicture(QWidget *window);
QByteArray pdfPicture(QWidget *window);

// Printing a window: the image of its client area on the default printer.
#pragma once

#include <QImage>

class QWidget;

// Prints the image of `window`'s client area (its drawing and the child
// controls visible at this moment) on one page of the default printer, without
// any dialog. Returns false, silently, when there is no default printer or
// printing failed.
bool printWindowImage(QWidget *window);

// The image of `window`'s client area, as printed, rendered at `scale` times
// its size in pixels.
QImage windowImage(QWidget *window, qreal scale = 1.0);

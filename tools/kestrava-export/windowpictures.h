// The picture of a window's client area, as it would be printed, in the
// three file formats of the tool. Each returns the file's bytes, or an empty
// array when rendering failed.
#pragma once

#include <QByteArray>

class QWidget;

QByteArray pngPicture(QWidget *window, double scale);
QByteArray svgPicture(QWidget *window);
QByteArray pdfPicture(QWidget *window);

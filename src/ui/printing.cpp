#include "printing.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace {

// The printed image is rendered at this multiple of the window's pixel size,
// so that text and lines stay sharp on paper.
constexpr qreal printScale = 4.0;

} // namespace

QImage windowImage(QWidget *window, qreal scale)
{
    const QSize size = window->size();
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(window->palette().color(window->backgroundRole()));
    window->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

bool printWindowImage(QWidget *window)
{
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        return false;

    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(window->windowTitle());
    // The window in its colours; a printer without colour makes them grey itself.
    printer.setColorMode(QPrinter::Color);
    if (!printer.isValid())
        return false;

    const QImage image = windowImage(window, printScale);

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The whole image across the width of the printable area, from its top
    // left corner; a window taller than the page is shrunk to fit its height.
    const QRect page = painter.viewport();
    const QSize printed = image.deviceIndependentSize().toSize().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(page.topLeft(), printed), image);
    return painter.end() && printer.printerState() != QPrinter::Error;
}

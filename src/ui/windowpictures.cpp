#include "ui/windowpictures.h"

#include "ui/printing.h"
#include "ui/toolwindow.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QWidget>

namespace {

// The SVG picture is laid out with one unit per pixel of the window, at the
// size of a pixel on a usual screen.
constexpr int PixelsPerInch = 96;
// The PDF page takes one point per pixel, so that its size in points is the
// window's size exactly (a page size is a whole number of points).
constexpr int PdfPixelsPerInch = 72;

// Paints the window as the printed image shows it: its background, its
// drawing and the controls shown at this moment.
bool paintWindow(QPainter &painter, QWidget *window)
{
    if (!painter.isActive())
        return false;
    painter.fillRect(QRect(QPoint(0, 0), window->size()), window->palette().color(window->backgroundRole()));
    window->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return painter.end();
}

// Smooth lines for one picture; the window's own look comes back after it.
class SmoothLinesFor {
public:
    SmoothLinesFor(QWidget *window, bool smooth)
        : m_window(qobject_cast<ToolWindow *>(window))
    {
        if (m_window) {
            m_was = m_window->surface().smoothLines();
            m_window->surface().setSmoothLines(smooth);
        }
    }
    ~SmoothLinesFor()
    {
        if (m_window)
            m_window->surface().setSmoothLines(m_was);
    }
    SmoothLinesFor(const SmoothLinesFor &) = delete;
    SmoothLinesFor &operator=(const SmoothLinesFor &) = delete;

private:
    ToolWindow *m_window;
    bool m_was = false;
};

} // namespace

QByteArray pngPicture(QWidget *window, double scale, bool smoothLines)
{
    const SmoothLinesFor lines(window, smoothLines);
    const QImage image = windowImage(window, scale);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

QByteArray svgPicture(QWidget *window)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(window->size());
    generator.setViewBox(QRect(QPoint(0, 0), window->size()));
    generator.setResolution(PixelsPerInch);
    generator.setTitle(window->windowTitle());
    generator.setDescription(QStringLiteral("Kestrava window %1").arg(window->objectName()));
    QPainter painter(&generator);
    return paintWindow(painter, window) ? bytes : QByteArray();
}

QByteArray pdfPicture(QWidget *window)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(window->windowTitle());
    writer.setCreator(QStringLiteral("kestrava-export"));
    writer.setResolution(PdfPixelsPerInch);
    // One page exactly the size of the window, without margins.
    writer.setPageLayout(QPageLayout(QPageSize(window->size(), QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    if (!paintWindow(painter, window))
        return {};
    buffer.close();
    return bytes;
}

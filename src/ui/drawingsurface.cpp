/*
 * Records drawing operations through its RecordingCanvas base and paints them into the owner
 * widget. changed() asks for one repaint and one accessibility notice per batch; the flag behind
 * it is cleared by the next paint. paintUnzoomed picks one of four paths: antialiased, plain
 * vector, a cached image rasterised pixel by pixel at integer scales, or a cached image drawn once
 * at fractional zoom. Both caches share m_cache and are rebuilt when the size, the revision, the
 * background or the scale changes. The line height is measured from the font only when first
 * needed after each font change.
 */
#include "drawingsurface.h"

#include "accessibility.h"

#include "core/linepixels.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <vector>

QColor toQColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

DrawingSurface::DrawingSurface(QWidget *owner)
    : m_owner(owner)
{
    // The owner's font is taken now, but its line height is measured only at the first lineHeight
    // or print.
    setFont(owner->font());
}

void DrawingSurface::setFont(const QFont &font)
{
    m_font = font;
    // Forces lineHeight and print to measure again with the new font.
    m_lineHeightMeasured = false;
}

void DrawingSurface::measureLineHeight()
{
    if (m_lineHeightMeasured)
        return;
    setLineHeight(static_cast<float>(QFontMetricsF(m_font).height()));
    m_lineHeightMeasured = true;
}

float DrawingSurface::lineHeight()
{
    // Makes sure the base class holds the measured height before it is returned.
    measureLineHeight();
    return RecordingCanvas::lineHeight();
}

void DrawingSurface::print(const std::string &text)
{
    measureLineHeight();
    RecordingCanvas::print(text);
}

void DrawingSurface::changed()
{
    // One repaint request per batch of drawing: asking at every line costs
    // more than drawing it.
    if (m_owner && !m_repaintRequested) {
        // The flag stays set until paintUnzoomed clears it, so every changed() between two paints
        // yields a single update and a single drawingChanged.
        m_repaintRequested = true;
        m_owner->update();
        Accessibility::drawingChanged(m_owner);
    }
}

namespace {

// Where a coordinate of the drawing falls on the pixel grid.
int toPixel(float v) { return static_cast<int>(std::floor(double(v) + 0.5)); }

// Far-away or broken coordinates are not worth a raster walk.
bool drawable(float v) { return std::isfinite(v) && std::fabs(v) < 1e5f; }

// The image being drawn into, read once: asking the image for each row at
// every pixel costs more than setting the pixel.
struct PixelTarget {
    // Rows are written as QRgb, which fits the Format_RGB32 image rasterise is given.
    explicit PixelTarget(QImage &image, int scale)
        : bits(image.bits()), stride(image.bytesPerLine()), width(image.width()), height(image.height()),
          scale(scale)
    {
    }
    uchar *bits;
    qsizetype stride;
    int width;
    int height;
    int scale;
};

// One window pixel: a scale x scale block of the image.
void plot(const PixelTarget &image, int x, int y, QRgb colour)
{
    const int scale = image.scale;
    const int left = x * scale;
    const int top = y * scale;
    // A block that does not fit entirely is dropped: with width 100 and scale 2, x = 49 fills
    // columns 98 and 99, x = 50 is skipped.
    if (left < 0 || top < 0 || left + scale > image.width || top + scale > image.height)
        return;
    for (int dy = 0; dy < scale; ++dy) {
        // Rows are located by stride, not width, since bytesPerLine may include padding.
        auto *row = reinterpret_cast<QRgb *>(image.bits + (top + dy) * image.stride);
        for (int dx = 0; dx < scale; ++dx)
            row[left + dx] = colour;
    }
}

// Bresenham's line, both ends included.
void rasteriseLine(const PixelTarget &image, int x1, int y1, int x2, int y2, QRgb colour)
{
    // Every pixel goes through plot, so lines leaving the image are clipped pixel by pixel.
    forEachLinePixel(x1, y1, x2, y2, [&](int x, int y) { plot(image, x, y, colour); });
}

} // namespace

QSize DrawingSurface::logicalSize() const
{
    if (!m_owner)
        return {};
    const QSize shown = m_owner->size();
    // The owner's size undone by the zoom, rounded: 300 pixels at zoom 1.5 give 200.
    return QSize(static_cast<int>(std::lround(shown.width() / m_zoom)),
                 static_cast<int>(std::lround(shown.height() / m_zoom)));
}

void DrawingSurface::paint(QPainter &painter, QColor background) const
{
    // At zoom 1 the painter is used as it is, without save, scale and restore.
    if (m_zoom == 1.0) {
        paintUnzoomed(painter, background);
        return;
    }
    painter.save();
    // Scaling here lets paintUnzoomed work in the window's logical coordinates.
    painter.scale(m_zoom, m_zoom);
    paintUnzoomed(painter, background);
    painter.restore();
}

void DrawingSurface::paintUnzoomed(QPainter &painter, QColor background) const
{
    // Cleared at every paint so the next changed() asks for a repaint again.
    m_repaintRequested = false;
    if (m_smoothLines) {
        // The antialiased path fills the logical area and draws every time; nothing is cached.
        painter.fillRect(QRectF(QPointF(0, 0), m_owner ? QSizeF(logicalSize()) : QSizeF()), background);
        paintSmooth(painter);
        return;
    }
    const QTransform transform = painter.deviceTransform();
    // The horizontal factor of the device transform, which combines the zoom and the device pixel
    // ratio.
    const qreal scale = transform.m11();
    const bool pixelPainter = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    // An integer scale of 1 to 8, equal on both axes, with no rotation: zoom 2 on a ratio-1 screen
    // qualifies, zoom 1.5 does not.
    const bool plainScale = transform.type() <= QTransform::TxScale && transform.m22() == scale && scale >= 1
                            && scale <= 8 && scale == std::round(scale);
    const bool uniformScale = transform.type() <= QTransform::TxScale && transform.m22() == scale && scale >= 1;
    // A uniform fractional scale on the raster engine with a zoomed owner on a ratio-1 device is
    // drawn once into a window-sized image.
    if (pixelPainter && uniformScale && !plainScale && m_owner && m_zoom != 1.0
        && painter.device()->devicePixelRatio() == 1) {
        paintLinesOnce(painter, background, scale);
        return;
    }
    // Every other case (no raster engine, rotation or shear, scale below 1, no owner) paints the
    // vectors directly at each paint.
    if (!pixelPainter || !plainScale || !m_owner) {
        painter.fillRect(QRectF(QPointF(0, 0), m_owner ? QSizeF(logicalSize()) : QSizeF()), background);
        paintVector(painter);
        return;
    }

    const int s = static_cast<int>(scale);
    // The cache is in device pixels: at scale 2 a 200 x 150 drawing needs a 400 x 300 image.
    const QSize size = logicalSize() * s;
    if (m_cache.size() != size || m_cacheRevision != revision() || m_cacheBackground != background.rgb()
        || m_cacheScale != s) {
        // The image is reallocated only when its size changes; otherwise rasterise refills the
        // existing one.
        if (m_cache.size() != size)
            m_cache = QImage(size, QImage::Format_RGB32);
        rasterise(m_cache, s, background);
        // A pixel ratio of s lets the image, drawn at logical (0, 0) through the painter's scale,
        // map one image pixel to one device pixel.
        m_cache.setDevicePixelRatio(s);
        m_cacheRevision = revision();
        m_cacheBackground = background.rgb();
        m_cacheScale = s;
    }
    painter.drawImage(QPointF(0, 0), m_cache);
}

void DrawingSurface::paintLinesOnce(QPainter &painter, QColor background, qreal scale) const
{
    // The zoomed window's pixels, on a screen of pixel ratio 1.
    const QSize size = m_owner->size();
    if (m_cache.size() != size || m_cacheRevision != revision() || m_cacheBackground != background.rgb()
        || m_cacheScale != scale) {
        // This cache is always reallocated when any key differs.
        m_cache = QImage(size, QImage::Format_RGB32);
        m_cache.fill(background);
        QPainter picture(&m_cache);
        // The vectors are drawn at the fractional scale into the image, which holds the window's
        // own pixels.
        picture.scale(scale, scale);
        paintVector(picture);
        picture.end();
        m_cacheRevision = revision();
        m_cacheBackground = background.rgb();
        m_cacheScale = scale;
    }
    painter.save();
    // With the identity transform the image is drawn 1:1 onto the window's pixels; the caller has
    // checked the device ratio is 1.
    painter.setWorldTransform(QTransform());
    painter.drawImage(QPointF(0, 0), m_cache);
    painter.restore();
}

void DrawingSurface::rasterise(QImage &image, int scale, QColor background) const
{
    // Ratio 1 while drawing, so the text painter works in image pixels; the caller sets the ratio
    // back to the scale afterwards.
    image.setDevicePixelRatio(1);
    image.fill(background);
    QPainter textPainter; // opened at the first text
    const QFontMetricsF metrics(m_font);
    const std::vector<DrawOp> &ops = operations();
    // Operations flagged here are skipped, both lines and texts.
    const std::vector<bool> later = linesDrawnAgainLater(ops);
    const PixelTarget target(image, scale);
    for (std::size_t k = 0; k < ops.size(); ++k) {
        const DrawOp &op = ops[k];
        if (later[k])
            continue;
        if (op.kind == DrawOp::Kind::Text) {
            if (!textPainter.isActive()) {
                textPainter.begin(&image);
                // Texts are drawn in logical coordinates scaled up; op.y1 is the top of the text,
                // hence the ascent added below.
                textPainter.scale(scale, scale);
                textPainter.setFont(m_font);
            }
            textPainter.setPen(toQColor(op.colour));
            textPainter.drawText(QPointF(op.x1, op.y1 + metrics.ascent()), QString::fromStdString(op.text));
            continue;
        }
        // A line with any endpoint out of range is dropped entirely.
        if (!drawable(op.x1) || !drawable(op.y1) || !drawable(op.x2) || !drawable(op.y2))
            continue;
        rasteriseLine(target, toPixel(op.x1), toPixel(op.y1), toPixel(op.x2), toPixel(op.y2),
                      qRgb(op.colour.r, op.colour.g, op.colour.b));
    }
}

void DrawingSurface::paintVector(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Cosmetic pens take the painter's fast path. Their width is in device
    // pixels: as wide as one pixel of the window at the painter's scale.
    const qreal scale = painter.deviceTransform().m11();
    // Cosmetic width in device pixels: scale 1.5 gives 2, scales of 1 or less give 1.
    const qreal width = scale > 1 ? std::round(scale) : 1.0;
    paintOperations(
        painter,
        [width](Rgb colour) {
            QPen p(toQColor(colour), width, Qt::SolidLine, Qt::SquareCap);
            p.setCosmetic(true);
            return p;
        },
        QPointF(0, 0), false);
    painter.restore();
}

void DrawingSurface::paintSmooth(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A line one window pixel wide through the middle of the pixels the
    // aliased drawing sets, its ends included: upright and level lines cover
    // the same pixels as on screen, slanting ones are smooth.
    paintOperations(
        painter, [](Rgb colour) { return QPen(toQColor(colour), 1.0, Qt::SolidLine, Qt::SquareCap); },
        QPointF(0.5, 0.5), true);
    painter.restore();
}

void DrawingSurface::paintOperations(QPainter &painter, const std::function<QPen(Rgb)> &pen, QPointF offset,
                                     bool squarePixels) const
{
    painter.setFont(m_font);
    const QFontMetricsF metrics(m_font);

    // Runs of lines of one colour go to the painter in one call.
    std::vector<QLineF> run;
    // Read only while run holds lines, which always sets it first.
    Rgb runColour;
    const auto flush = [&] {
        if (run.empty())
            return;
        painter.setPen(pen(runColour));
        painter.drawLines(run.data(), static_cast<int>(run.size()));
        run.clear();
    };

    const std::vector<DrawOp> &ops = operations();
    const std::vector<bool> later = linesDrawnAgainLater(ops);
    for (std::size_t k = 0; k < ops.size(); ++k) {
        const DrawOp &op = ops[k];
        if (later[k])
            continue;
        // Lines of zero length are not batched; they are drawn as single points below.
        if (op.kind == DrawOp::Kind::Line && !(op.x1 == op.x2 && op.y1 == op.y2)) {
            // A change of colour sends the lines gathered so far before starting a new run.
            if (!run.empty() && !(runColour == op.colour))
                flush();
            runColour = op.colour;
            run.emplace_back(QPointF(op.x1, op.y1) + offset, QPointF(op.x2, op.y2) + offset);
            continue;
        }
        // Pending lines go out before any other operation so the drawing order is kept.
        flush();
        const QColor colour = toQColor(op.colour);
        if (op.kind == DrawOp::Kind::Text) {
            painter.setPen(colour);
            painter.drawText(QPointF(op.x1, op.y1 + metrics.ascent()), QString::fromStdString(op.text));
        } else if (squarePixels) {
            // A single pixel, or a line without length: one window pixel.
            painter.fillRect(QRectF(op.x1, op.y1, 1, 1), colour);
        } else {
            painter.setPen(pen(op.colour));
            painter.drawPoint(QPointF(op.x1, op.y1) + offset);
        }
    }
    // The last run would otherwise never be drawn.
    flush();
}

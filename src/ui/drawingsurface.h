// The persistent drawing of a window: every operation since the last clear is
// kept and replayed whenever the window paints, below its child controls, so
// the drawing survives being covered and is part of the window's image.
#pragma once

#include "core/recordingcanvas.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>

#include <functional>

class QPainter;
class QWidget;

class DrawingSurface : public RecordingCanvas {
public:
    explicit DrawingSurface(QWidget *owner);

    // Font of printed texts; also sets the height of a printed line, measured
    // when the first text is printed: measuring loads the font database, which
    // a window need not wait for before it is on screen.
    void setFont(const QFont &font);
    QFont font() const { return m_font; }

    void print(const std::string &text) override;
    float lineHeight();

    // Paints the window's background and the drawing over it, aliased: a line
    // one pixel wide stays one window pixel wide, sharp at any pixel ratio.
    // On screen and into images the drawing is rasterised once into a cached
    // picture of the window; printers and vector files get the lines
    // themselves.
    void paint(QPainter &painter, QColor background) const;

    // Lines and pixels antialiased instead, as wide as one window pixel:
    // for a figure enlarged beyond the window's pixels, where stair steps
    // would show beside the smooth text. Off by default; whoever turns it on
    // for a picture turns it off again, so the window on screen keeps its
    // look.
    void setSmoothLines(bool smooth) { m_smoothLines = smooth; }

    // The window's zoom: the drawing keeps its coordinates and is painted
    // `factor` times larger, at the resolution of the enlarged window (a
    // line one pixel wide becomes `factor` pixels wide, as at that device
    // pixel ratio).
    void setZoom(double factor) { m_zoom = factor; }
    double zoom() const { return m_zoom; }
    bool smoothLines() const { return m_smoothLines; }

protected:
    void changed() override;

private:
    void measureLineHeight();
    // The owner's size in the drawing's coordinates.
    QSize logicalSize() const;
    void paintUnzoomed(QPainter &painter, QColor background) const;
    void paintVector(QPainter &painter) const;
    void paintSmooth(QPainter &painter) const;
    // The lines, pixels and texts to the painter, in drawing order; `pen`
    // gives a line's pen, `offset` moves lines and pixels on the grid, and
    // `squarePixels` fills a pixel's square instead of drawing a point.
    void paintOperations(QPainter &painter, const std::function<QPen(Rgb)> &pen, QPointF offset,
                         bool squarePixels) const;
    void rasterise(QImage &image, int scale, QColor background) const;
    // At a zoom between the whole steps (125 %, 150 %...) on a screen of
    // pixel ratio 1: the lines drawn as lines at the zoom, as a printer gets
    // them, once per change of the drawing into the cached picture.
    void paintLinesOnce(QPainter &painter, QColor background, qreal scale) const;

    QWidget *m_owner;
    QFont m_font;
    bool m_lineHeightMeasured = false;
    mutable bool m_repaintRequested = false;
    bool m_smoothLines = false;
    double m_zoom = 1.0;

    // The drawing rasterised at some scale, and what it was made from.
    mutable QImage m_cache;
    mutable unsigned long long m_cacheRevision = ~0ull;
    mutable QRgb m_cacheBackground = 0;
    mutable qreal m_cacheScale = 0;
};

QColor toQColor(Rgb colour);

// The persistent drawing of a window: every operation since the last clear is
// kept and replayed whenever the window paints, below its child controls, so
// the drawing survives being covered and is part of the window's image.
#pragma once

#include "core/recordingcanvas.h"

#include <QColor>
#include <QFont>
#include <QImage>

class QPainter;
class QWidget;

class DrawingSurface : public RecordingCanvas {
public:
    explicit DrawingSurface(QWidget *owner);

    // Font of printed texts; also sets the height of a printed line.
    void setFont(const QFont &font);
    QFont font() const { return m_font; }

    // Paints the window's background and the drawing over it, aliased: a line
    // one pixel wide stays one window pixel wide, sharp at any pixel ratio.
    // On screen and into images the drawing is rasterised once into a cached
    // picture of the window; printers and vector files get the lines
    // themselves.
    void paint(QPainter &painter, QColor background) const;

protected:
    void changed() override;

private:
    void paintVector(QPainter &painter) const;
    void rasterise(QImage &image, int scale, QColor background) const;

    QWidget *m_owner;
    QFont m_font;
    mutable bool m_repaintRequested = false;

    // The drawing rasterised at some scale, and what it was made from.
    mutable QImage m_cache;
    mutable unsigned long long m_cacheRevision = ~0ull;
    mutable QRgb m_cacheBackground = 0;
};

QColor toQColor(Rgb colour);

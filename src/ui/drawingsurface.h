// The persistent drawing of a window: every operation since the last clear is
// kept and replayed whenever the window paints, below its child controls, so
// the drawing survives being covered and is part of the window's image.
#pragma once

#include "core/recordingcanvas.h"

#include <QColor>
#include <QFont>

class QPainter;
class QWidget;

class DrawingSurface : public RecordingCanvas {
public:
    explicit DrawingSurface(QWidget *owner);

    // Font of printed texts; also sets the height of a printed line.
    void setFont(const QFont &font);
    QFont font() const { return m_font; }

    // Replays the drawing, aliased: one-pixel lines stay one device-independent
    // pixel wide and sharp at any device pixel ratio.
    void paint(QPainter &painter) const;

protected:
    void changed() override;

private:
    QWidget *m_owner;
    QFont m_font;
    mutable bool m_repaintRequested = false;
};

QColor toQColor(Rgb colour);

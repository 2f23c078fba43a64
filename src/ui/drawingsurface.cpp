#include "drawingsurface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include <vector>

QColor toQColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

DrawingSurface::DrawingSurface(QWidget *owner)
    : m_owner(owner)
{
    setFont(owner->font());
}

void DrawingSurface::setFont(const QFont &font)
{
    m_font = font;
    setLineHeight(static_cast<float>(QFontMetricsF(font).height()));
}

void DrawingSurface::changed()
{
    // One repaint request per batch of drawing: asking at every line costs
    // more than drawing it.
    if (m_owner && !m_repaintRequested) {
        m_repaintRequested = true;
        m_owner->update();
    }
}

void DrawingSurface::paint(QPainter &painter) const
{
    m_repaintRequested = false;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(m_font);
    const QFontMetricsF metrics(m_font);

    // Runs of lines of one colour go to the painter in one call.
    std::vector<QLineF> run;
    Rgb runColour;
    const auto flush = [&] {
        if (run.empty())
            return;
        painter.setPen(QPen(toQColor(runColour), 1.0, Qt::SolidLine, Qt::SquareCap));
        painter.drawLines(run.data(), static_cast<int>(run.size()));
        run.clear();
    };

    for (const DrawOp &op : operations()) {
        if (op.kind == DrawOp::Kind::Line && !(op.x1 == op.x2 && op.y1 == op.y2)) {
            if (!run.empty() && !(runColour == op.colour))
                flush();
            runColour = op.colour;
            run.emplace_back(op.x1, op.y1, op.x2, op.y2);
            continue;
        }
        flush();
        const QColor colour = toQColor(op.colour);
        if (op.kind == DrawOp::Kind::Text) {
            painter.setPen(colour);
            painter.drawText(QPointF(op.x1, op.y1 + metrics.ascent()), QString::fromStdString(op.text));
        } else {
            // A single pixel, or a line without length.
            painter.setPen(QPen(colour, 1.0));
            painter.drawPoint(QPointF(op.x1, op.y1));
        }
    }
    flush();
    painter.restore();
}

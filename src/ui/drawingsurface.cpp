#include "drawingsurface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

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
    if (m_owner)
        m_owner->update();
}

void DrawingSurface::paint(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(m_font);
    const QFontMetricsF metrics(m_font);
    for (const DrawOp &op : operations()) {
        const QColor colour = toQColor(op.colour);
        switch (op.kind) {
        case DrawOp::Kind::Line: {
            QPen pen(colour, 1.0, Qt::SolidLine, Qt::SquareCap);
            painter.setPen(pen);
            const QPointF from(op.x1, op.y1);
            const QPointF to(op.x2, op.y2);
            if (from == to)
                painter.drawPoint(from);
            else
                painter.drawLine(from, to);
            break;
        }
        case DrawOp::Kind::Pixel:
            painter.setPen(QPen(colour, 1.0));
            painter.drawPoint(QPointF(op.x1, op.y1));
            break;
        case DrawOp::Kind::Text:
            painter.setPen(colour);
            painter.drawText(QPointF(op.x1, op.y1 + metrics.ascent()),
                             QString::fromStdString(op.text));
            break;
        }
    }
    painter.restore();
}

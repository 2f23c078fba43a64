#include "harmonicbarsview.h"

#include "measures/harmonicchart.h"

#include <QPainter>

HarmonicBarsView::HarmonicBarsView(QWidget *parent)
    : QWidget(parent)
    , m_surface(this)
{
    setMinimumSize(560, 300);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void HarmonicBarsView::setTrace(const std::optional<TraceMeasures> &trace)
{
    m_trace = trace;
    redraw();
}

void HarmonicBarsView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    redraw();
}

void HarmonicBarsView::redraw()
{
    m_surface.setFont(font());
    m_surface.clear();
    if (m_trace) {
        const HarmonicChart::Frame frame{8, 8, float(width() - 16), float(height() - 16), m_surface.lineHeight()};
        HarmonicChart::draw(m_surface, *m_trace, frame);
    }
    update();
}

void HarmonicBarsView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_surface.paint(painter, Qt::white);
}

/*
 * Keeps one optional trace and, whenever the trace or the widget's size changes, clears the
 * drawing surface and has the chart routine draw it again inside an 8-pixel margin. Painting only
 * replays the surface over white. The accessible description is rebuilt with each trace, so screen
 * readers get the same bars in words.
 */
#include "harmonicbarsview.h"

#include "measures/harmonicchart.h"

#include <QLocale>
#include <QPainter>

#include <cmath>

namespace {

// The bars in words, for screen readers: the ranks whose bar shows (at least
// 1 % of the fundamental), largest first after the fundamental, at most ten.
QString barsInWords(const TraceMeasures &trace)
{
    const TraceQuantities &q = trace.quantities;
    const QString name = QString::fromStdString(trace.name);
    // A non-finite THD or a fundamental not above zero leaves nothing to divide by; NaN counts
    // too, since !(x > 0) holds for it.
    if (!std::isfinite(q.thd) || !(q.fundamental > 0))
        return name + QStringLiteral(" n'a pas de fondamental.");
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QStringList ranks;
    for (int rank = 2; rank <= TraceQuantities::HarmonicCount && ranks.size() < 10; ++rank) {
        // Harmonics are stored from the fundamental at index 0, so rank 2 is element 1; a harmonic
        // of 0.2 over a fundamental of 1.0 reads 20.0 %, with the locale's separator.
        const double ratio = q.harmonics[std::size_t(rank - 1)] / q.fundamental;
        if (ratio >= 0.01)
            ranks << QStringLiteral("rang %1 : %2 %").arg(rank).arg(locale.toString(ratio * 100, 'f', 1));
    }
    QString words = QStringLiteral("Harmoniques de %1, THD %2 %").arg(name, locale.toString(q.thd * 100, 'f', 1));
    return ranks.isEmpty() ? words + QStringLiteral(" ; aucun harmonique au-dessus de 1 %.")
                           : words + " ; " + ranks.join(", ") + ".";
}

} // namespace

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
    setAccessibleDescription(trace ? barsInWords(*trace) : QString());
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
        // setFont runs first so that lineHeight is measured with the widget's current font. The
        // frame is the widget less 8 pixels each side: a 760 by 360 widget gives a chart 744 by
        // 344 at (8, 8).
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

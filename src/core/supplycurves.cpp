/*
 * Samples each curve once per pixel through the given ordinate function and caches the samples. It
 * samples again only when the Pi passed differs or the number of curves changes. Each draw moves
 * to the curve's start, joins the cached points and writes the label.
 */
#include "supplycurves.h"

#include "canvas.h"

#include <limits>

SupplyCurves::SupplyCurves(int points, Ordinate ordinate)
    : m_points(points)
    , m_ordinate(ordinate)
    , m_pi(std::numeric_limits<double>::quiet_NaN())
{
}

void SupplyCurves::draw(Canvas &c, double pi, float left, std::span<const SupplyCurve> curves)
{
    // The cache is keyed on Pi and the curve count alone. Curves of the same count but other
    // contents reuse the old samples.
    if (!(m_pi == pi) || m_ordinates.size() != curves.size()) {
        m_ordinates.assign(curves.size(), std::vector<float>(std::size_t(m_points)));
        for (std::size_t k = 0; k < curves.size(); ++k)
            for (int i = 0; i < m_points; ++i)
                m_ordinates[k][std::size_t(i)] = m_ordinate(curves[k], i);
        m_pi = pi;
    }
    for (std::size_t k = 0; k < curves.size(); ++k) {
        const SupplyCurve &curve = curves[k];
        c.moveTo(curve.startX, curve.startY);
        for (int i = 0; i < m_points; ++i)
            c.lineTo(left + float(i), m_ordinates[k][std::size_t(i)], curve.colour);
        c.label(curve.name, curve.labelX, curve.labelY, curve.colour);
    }
}

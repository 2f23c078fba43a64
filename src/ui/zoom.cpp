/*
 * Holds the single zoom percent. Every change goes through setPercent, which ignores invalid or
 * unchanged values, so changed is emitted only when the percent really changes.
 */
#include "zoom.h"

#include <algorithm>

Zoom &Zoom::instance()
{
    static Zoom zoom;
    return zoom;
}

bool Zoom::isValid(int percent)
{
    return percent >= Smallest && percent <= Largest && (percent - Smallest) % Step == 0;
}

void Zoom::setPercent(int percent)
{
    if (!isValid(percent) || percent == m_percent)
        return;
    m_percent = percent;
    emit changed(m_percent);
}

void Zoom::zoomIn() { setPercent(std::min(m_percent + Step, Largest)); }

void Zoom::zoomOut() { setPercent(std::max(m_percent - Step, Smallest)); }

void Zoom::reset() { setPercent(Smallest); }

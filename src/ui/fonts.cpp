#include "fonts.h"

#include <QStringList>

#include <cmath>

namespace {
QFont make(const QStringList &families, double points, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
} // namespace

namespace Fonts {
QFont sansSerif(double points, bool bold)
{
    return make(QStringList{"Liberation Sans", "Arial", "DejaVu Sans"}, points, bold);
}

QFont serif(double points, bool bold)
{
    return make(QStringList{"Liberation Serif", "Times New Roman", "DejaVu Serif"}, points, bold);
}

// MS Sans Serif 8.25 is narrower than Arial at the same height: Liberation
// Sans one pixel smaller takes about the same room.
QFont windowDefault()
{
    QFont font = sansSerif(8.25);
    font.setPixelSize(10);
    return font;
}
} // namespace Fonts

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

QFont windowDefault() { return sansSerif(8.25); }
} // namespace Fonts

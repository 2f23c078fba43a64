/*
 * Keeps each control's sizes in logical, unzoomed units, stored as Qt properties, and shows them
 * multiplied by a factor. Each setter stores the logical value, then applies it at the factor of
 * the control's window, or at the program's zoom if that window has never been through apply.
 * apply records the factor on the window and recomputes every stored property of the window and
 * all its descendants. Values set on the widgets directly, without these setters, are not
 * rescaled. keptOnScreen and keepCentredOnScreen position windows after a move or resize.
 */
#include "zoomed.h"

#include "zoom.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// What the setters remember, as properties of the control.
constexpr const char *GeometryKey = "kestravaLogicalGeometry";
constexpr const char *FixedSizeKey = "kestravaLogicalFixedSize";
constexpr const char *FontKey = "kestravaLogicalFont";
constexpr const char *IconSizeKey = "kestravaLogicalIconSize";
constexpr const char *MarginKey = "kestravaLogicalMargin";
constexpr const char *TabStopKey = "kestravaLogicalTabStop";
constexpr const char *LineWidthKey = "kestravaLogicalLineWidth";
// On a window: the factor apply() last showed it at.
constexpr const char *FactorKey = "kestravaZoomFactor";

// Rounds half away from zero: 5 at 1.25 gives 6.25, which becomes 6; 10 at 1.25 gives 12.5, which
// becomes 13.
int edge(int position, double factor) { return static_cast<int>(std::lround(position * factor)); }

// A fixed control has equal minimum and maximum sizes, so setGeometry alone could not resize it.
bool isFixed(const QWidget *widget) { return widget->minimumSize() == widget->maximumSize(); }

void place(QWidget *control, QRect shown)
{
    // A control of fixed size (a picture) keeps a fixed size.
    if (isFixed(control)) {
        // The new fixed size is set first, then the control is moved; setGeometry would stay bound
        // by the old limits.
        control->setFixedSize(shown.size());
        control->move(shown.topLeft());
    } else {
        control->setGeometry(shown);
    }
}

// Each property is applied only when it was stored, and only to widgets of the matching type.
void applyTo(QWidget *widget, double factor)
{
    const QVariant font = widget->property(FontKey);
    if (font.isValid())
        widget->setFont(Zoomed::scaled(font.value<QFont>(), factor));
    const QVariant fixedSize = widget->property(FixedSizeKey);
    if (fixedSize.isValid())
        widget->setFixedSize(Zoomed::scaled(fixedSize.toSize(), factor));
    const QVariant geometry = widget->property(GeometryKey);
    if (geometry.isValid())
        place(widget, Zoomed::scaled(geometry.toRect(), factor));
    const QVariant iconSize = widget->property(IconSizeKey);
    if (auto *button = qobject_cast<QAbstractButton *>(widget); button && iconSize.isValid())
        button->setIconSize(Zoomed::scaled(iconSize.toSize(), factor));
    const QVariant margin = widget->property(MarginKey);
    if (auto *label = qobject_cast<QLabel *>(widget); label && margin.isValid())
        label->setMargin(Zoomed::scaled(margin.toInt(), factor));
    const QVariant lineWidth = widget->property(LineWidthKey);
    if (auto *frame = qobject_cast<QFrame *>(widget); frame && lineWidth.isValid())
        frame->setLineWidth(Zoomed::scaled(lineWidth.toInt(), factor));
    const QVariant tabStop = widget->property(TabStopKey);
    if (auto *edit = qobject_cast<QPlainTextEdit *>(widget); edit && tabStop.isValid())
        edit->setTabStopDistance(tabStop.toDouble() * factor);
}

} // namespace

namespace Zoomed {

int scaled(int length, double factor) { return edge(length, factor); }

QRect scaled(QRect rect, double factor)
{
    // Edges are scaled, not widths, so neighbouring controls stay touching. A rect at x 10, width
    // 10, at 1.25: left 13, right 25, width 12; a neighbour at x 20 also starts at 25.
    const int left = edge(rect.x(), factor);
    const int top = edge(rect.y(), factor);
    return QRect(left, top, edge(rect.x() + rect.width(), factor) - left,
                 edge(rect.y() + rect.height(), factor) - top);
}

QSize scaled(QSize size, double factor) { return QSize(edge(size.width(), factor), edge(size.height(), factor)); }

QFont scaled(const QFont &font, double factor)
{
    QFont shown = font;
    // Pixel sizes are rounded and kept at 1 or more; point sizes are multiplied exactly; a font
    // with neither is returned unchanged.
    if (font.pixelSize() > 0)
        shown.setPixelSize(std::max(1, edge(font.pixelSize(), factor)));
    else if (font.pointSizeF() > 0)
        shown.setPointSizeF(font.pointSizeF() * factor);
    return shown;
}

double factorOf(const QWidget *widget)
{
    // Read from the top-level window, so every control follows the factor its window was last
    // shown at, for example 1 for printing, whatever the program's zoom. A null widget gets the
    // program's zoom.
    const QVariant factor = widget ? widget->window()->property(FactorKey) : QVariant();
    return factor.isValid() ? factor.toDouble() : Zoom::instance().factor();
}

void setGeometry(QWidget *control, QRect logical)
{
    // The property is stored before placing, so that a later apply uses it.
    control->setProperty(GeometryKey, logical);
    place(control, scaled(logical, factorOf(control)));
}

void setFixedSize(QWidget *widget, QSize logical)
{
    widget->setProperty(FixedSizeKey, logical);
    widget->setFixedSize(scaled(logical, factorOf(widget)));
}

void setFont(QWidget *widget, const QFont &logical)
{
    widget->setProperty(FontKey, logical);
    widget->setFont(scaled(logical, factorOf(widget)));
}

void setIconSize(QAbstractButton *button, QSize logical)
{
    button->setProperty(IconSizeKey, logical);
    button->setIconSize(scaled(logical, factorOf(button)));
}

void setMargin(QLabel *label, int logical)
{
    label->setProperty(MarginKey, logical);
    label->setMargin(scaled(logical, factorOf(label)));
}

void setTabStopDistance(QPlainTextEdit *edit, double logical)
{
    edit->setProperty(TabStopKey, logical);
    edit->setTabStopDistance(logical * factorOf(edit));
}

void setLineWidth(QFrame *frame, int logical)
{
    frame->setProperty(LineWidthKey, logical);
    frame->setLineWidth(scaled(logical, factorOf(frame)));
}

QFont logicalFont(const QWidget *widget)
{
    const QVariant font = widget->property(FontKey);
    if (font.isValid())
        return font.value<QFont>();
    // Rounding a size multiplied by 1 or more and dividing it again gives the
    // size back.
    QFont inherited = widget->font();
    const double factor = factorOf(widget);
    // Pixel 13 at factor 1.5 is shown as 20, since 19.5 rounds up; 20 / 1.5 = 13.33, which rounds
    // back to 13.
    if (inherited.pixelSize() > 0)
        inherited.setPixelSize(static_cast<int>(std::lround(inherited.pixelSize() / factor)));
    else if (inherited.pointSizeF() > 0)
        inherited.setPointSizeF(inherited.pointSizeF() / factor);
    return inherited;
}

void apply(QWidget *window, double factor)
{
    // Set first, so that setters called later on this window's controls scale by the same factor.
    window->setProperty(FactorKey, factor);
    applyTo(window, factor);
    // findChildren searches recursively, so controls inside containers are reached too.
    for (QWidget *child : window->findChildren<QWidget *>())
        applyTo(child, factor);
}

QPoint keptOnScreen(QRect frame, QRect screen)
{
    // Screen 0,0,1920x1080, frame at x 1700 and width 400: x becomes min(1700, 1520) = 1520. A
    // frame larger than the screen ends up pinned to the screen's top-left by the max below.
    int x = std::min(frame.x(), screen.x() + screen.width() - frame.width());
    int y = std::min(frame.y(), screen.y() + screen.height() - frame.height());
    x = std::max(x, screen.x());
    y = std::max(y, screen.y());
    return {x, y};
}

void keepCentredOnScreen(QWidget *window, QSize before)
{
    const QSize after = window->size();
    // Shifts by half the change in size so the centre stays put: 400 wide before and 500 after
    // moves the window 50 to the left. Odd differences are truncated.
    const QPoint centred = window->pos() + QPoint((before.width() - after.width()) / 2,
                                                  (before.height() - after.height()) / 2);
    // Falls back to the primary screen; with no screen at all, the window is moved without
    // clamping.
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window->move(centred);
        return;
    }
    // The frame size includes the title bar, so the whole frame is kept on screen, not just the
    // client area.
    window->move(keptOnScreen(QRect(centred, window->frameGeometry().size()), screen->geometry()));
}

} // namespace Zoomed

/*
 * Gives windows keyboard use without code of their own: one pass chains Tab stops by their
 * top-left corners, and the other turns a plain Return or Enter into a click on the focused
 * button.
 */
#include "keyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace Keyboard {

void orderTabsByPosition(QWidget *window)
{
    struct Stop {
        QWidget *control;
        QPoint at;
    };
    QList<Stop> stops;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // Controls inside another top-level window parented here are skipped, since their corner
        // in this window means nothing.
        if ((control->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || control->window() != window)
            continue;
        stops.append({control, control->mapTo(window, QPoint(0, 0))});
    }
    std::stable_sort(stops.begin(), stops.end(), [](const Stop &a, const Stop &b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1].control, stops[i].control);
}

bool pressFocusedButton(QWidget *window, const QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // The keypad's Enter carries KeypadModifier and is let through, while Shift, Ctrl or Alt
    // refuse the key.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    auto *button = qobject_cast<QAbstractButton *>(window->focusWidget());
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

} // namespace Keyboard

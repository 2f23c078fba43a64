#include "menubarkeyboard.h"

#include "toolwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

MenuBarKeyboard::MenuBarKeyboard(QMenuBar *bar)
    : QObject(bar)
    , m_bar(bar)
{
}

MenuBarKeyboard::~MenuBarKeyboard()
{
    if (m_hasKeyboard && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void MenuBarKeyboard::take()
{
    const QList<QAction *> titles = m_bar->actions();
    if (titles.isEmpty())
        return;
    if (!m_hasKeyboard) {
        QWidget *active = QApplication::activeWindow();
        m_cameFrom = active;
        m_focusBefore = active ? active->focusWidget() : nullptr;
        m_hasKeyboard = true;
        QCoreApplication::instance()->installEventFilter(this);
    }
    ToolWindow::bringToFront(m_bar->window());
    m_bar->setActiveAction(titles.first());
}

bool MenuBarKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        break;
    case QEvent::MouseButtonPress:
        // A click outside the bar and its menus takes the keyboard from it.
        if (!QApplication::activePopupWidget() && widget && widget != m_bar && !m_bar->isAncestorOf(widget))
            release(false);
        return false;
    case QEvent::WindowActivate:
        // So does another window coming to the front (F6, the desktop).
        if (widget && widget->isWindow() && widget != m_bar->window() && !qobject_cast<QMenu *>(widget))
            release(false);
        return false;
    default:
        return false;
    }
    // The menu was closed by a choice or by the mouse: the keyboard is free.
    if (!barIsInUse()) {
        release(false);
        return false;
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    if (auto *open = QApplication::activePopupWidget()) {
        // An open menu takes its keys; Escape on a menu of the bar itself
        // (not on a submenu) leaves the bar.
        if (event->type() == QEvent::KeyPress && key->matches(QKeySequence::Cancel)
            && isMenuOfTheBar(qobject_cast<QMenu *>(open))) {
            release(true);
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress)
        keyOnBar(key);
    return true;
}

void MenuBarKeyboard::keyOnBar(const QKeyEvent *key)
{
    QAction *current = m_bar->activeAction();
    if (key->matches(QKeySequence::Cancel)) {
        release(true);
        return;
    }
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (QAction *next = neighbour(current, key->key() == Qt::Key_Left ? -1 : 1))
            m_bar->setActiveAction(next);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // An entry of the bar itself ("A propos...", "Sortie du programme").
        if (!current->menu()) {
            release(false);
            current->trigger();
        }
        return;
    default:
        // The bar has the keyboard: no other key reaches a window.
        return;
    }
}

bool MenuBarKeyboard::barIsInUse() const { return m_bar->activeAction() != nullptr; }

bool MenuBarKeyboard::isMenuOfTheBar(const QMenu *menu) const
{
    return menu && m_bar->actions().contains(menu->menuAction());
}

QAction *MenuBarKeyboard::neighbour(QAction *from, int step) const
{
    const QList<QAction *> titles = m_bar->actions();
    const qsizetype count = titles.size();
    qsizetype at = titles.indexOf(from);
    for (qsizetype tried = 0; tried < count; ++tried) {
        at = (at + step + count) % count;
        QAction *candidate = titles[at];
        if (!candidate->isSeparator() && candidate->isVisible() && candidate->isEnabled())
            return candidate;
    }
    return nullptr;
}

void MenuBarKeyboard::release(bool giveBack)
{
    if (!m_hasKeyboard)
        return;
    m_hasKeyboard = false;
    QCoreApplication::instance()->removeEventFilter(this);
    if (m_bar->activeAction()) {
        // Escape on the bar closes its menu and clears the highlight: the
        // bar is as it was before F10 (the mouse must click to open a menu).
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(m_bar, &escape);
    }
    QWidget *window = m_cameFrom;
    QWidget *control = m_focusBefore;
    m_cameFrom = nullptr;
    m_focusBefore = nullptr;
    if (!giveBack)
        return;
    // A window hidden meanwhile (the information window, when a menu opens)
    // leaves the keyboard with the bar's window.
    if (!window || !window->isVisible()) {
        ToolWindow::bringToFront(m_bar->window());
        return;
    }
    ToolWindow::bringToFront(window);
    if (control && control->window() == window)
        ToolWindow::setFocusIfVisible(control);
}

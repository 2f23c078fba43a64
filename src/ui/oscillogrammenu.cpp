#include "oscillogrammenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

namespace {
// The framed label over the oscillograms, in every study window's table.
constexpr const char *AreaName = "Label1";
} // namespace

OscillogramMenu &OscillogramMenu::of(QWidget *studyWindow)
{
    if (auto *existing = studyWindow->findChild<OscillogramMenu *>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new OscillogramMenu(studyWindow);
}

OscillogramMenu::OscillogramMenu(QWidget *studyWindow)
    : QObject(studyWindow)
    , m_window(studyWindow)
    , m_menu(std::make_unique<QMenu>())
{
    m_menu->setObjectName("MenuOscillogrammes");
    m_menu->setAccessibleName(QStringLiteral("Oscillogrammes"));
    studyWindow->installEventFilter(this);
    // The keyboard's ways to a context menu, wherever the focus is in the window.
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto *opener = new QAction(studyWindow);
        opener->setShortcut(keys);
        opener->setShortcutContext(Qt::WindowShortcut);
        connect(opener, &QAction::triggered, this, [this] { popup(); });
        studyWindow->addAction(opener);
    }
}

OscillogramMenu::~OscillogramMenu() = default;

QAction *OscillogramMenu::addEntry(const QString &text, std::function<void()> triggered, const QKeySequence &shortcut)
{
    QAction *action = m_menu->addAction(text);
    connect(action, &QAction::triggered, this, std::move(triggered));
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        // In the window's actions too, so that the shortcut works with the menu closed.
        m_window->addAction(action);
    }
    return action;
}

QRect OscillogramMenu::area() const
{
    if (const QWidget *label = m_window->findChild<QWidget *>(AreaName, Qt::FindDirectChildrenOnly))
        return label->geometry();
    return m_window->rect();
}

void OscillogramMenu::popup(std::optional<QPoint> globalPosition)
{
    m_menu->popup(globalPosition ? *globalPosition : m_window->mapToGlobal(area().center()));
    // From the keyboard, Enter chooses the first entry at once.
    if (!globalPosition && !m_menu->actions().isEmpty())
        m_menu->setActiveAction(m_menu->actions().first());
}

bool OscillogramMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    auto *request = static_cast<QContextMenuEvent *>(event);
    if (request->reason() == QContextMenuEvent::Mouse) {
        // A right click elsewhere (on a button) is not on the oscillograms.
        if (!area().contains(m_window->mapFromGlobal(request->globalPos())))
            return false;
        popup(request->globalPos());
    } else {
        popup();
    }
    return true;
}

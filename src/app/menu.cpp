#include "menu.h"

#include "shell/mainmenu.h"
#include "shell/menulayout.h"
#include "ui/layoutbuilder.h"
#include "ui/menubarkeyboard.h"
#include "ui/picture.h"
#include "ui/toolwindow.h"
#include "ui/zoomed.h"
#include "ui/zoomkeys.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

#include <map>

namespace {

// Captions are shown as written: '&' is not a mnemonic here.
QString plainCaption(std::string_view caption) { return LayoutBuilder::fromUtf8(caption).replace("&", "&&"); }

} // namespace

Menu::Menu(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(LayoutBuilder::fromUtf8(MenuLayout.name));
    setWindowTitle(mainCaption());
    setWindowIcon(::windowIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *client = new QWidget(this);
    client->setObjectName("MenuClient");
    Zoomed::setFixedSize(client, LayoutBuilder::clientSize(MenuLayout));
    QPalette p = client->palette();
    p.setColor(QPalette::Window, toQColor(MenuLayout.background));
    client->setPalette(p);
    client->setAutoFillBackground(true);
    LayoutBuilder::build(client, MenuLayout);
    setCentralWidget(client);

    menuBar()->setNativeMenuBar(false);
    // The menu bar and its menus keep the desktop's font, enlarged by the zoom.
    Zoomed::setFont(menuBar(), menuBar()->font());
    buildMenuBar();
    setFixedSize(sizeHint());
    centre();
    ZoomKeys::follow(this, [this](double factor) {
        Zoomed::apply(this, factor);
        setFixedSize(sizeHint());
    });

    m_keyboard = new MenuBarKeyboard(menuBar());
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setObjectName("F10");
    f10->setContext(Qt::ApplicationShortcut);
    connect(f10, &QShortcut::activated, this, &Menu::openMenuBarFromKeyboard);
}

void Menu::openMenuBarFromKeyboard()
{
    // Not while the credits are shown: the menu bar takes no input then.
    if (!isVisible() || !isEnabled())
        return;
    m_keyboard->take();
}

// Builds the menu bar from the main menu's table: every menu comes before
// its items, so each item finds its menu already made.
void Menu::buildMenuBar()
{
    const MenuTree &tree = mainMenu();
    std::map<std::string_view, QMenu *> menus;
    for (const MenuItem &item : tree.items()) {
        QWidget *container = item.parent.empty() ? static_cast<QWidget *>(menuBar()) : menus.at(item.parent);
        const QString name = LayoutBuilder::fromUtf8(item.name);
        if (item.isSeparator()) {
            auto *separator = new QAction(container);
            separator->setSeparator(true);
            separator->setObjectName(name);
            container->addAction(separator);
        } else if (!tree.opensMenu(item.name)) {
            auto *action = new QAction(plainCaption(item.caption), container);
            action->setObjectName(name);
            connect(action, &QAction::triggered, this, [this, name] { emit chosen(name); });
            container->addAction(action);
        } else {
            auto *menu = new QMenu(plainCaption(item.caption), container);
            menu->setObjectName(name);
            Zoomed::setFont(menu, menu->font());
            menu->menuAction()->setObjectName(name);
            if (item.parent.empty())
                connect(menu, &QMenu::aboutToShow, this, [this, name] { emit titleOpened(name); });
            container->addAction(menu->menuAction());
            menus[item.name] = menu;
        }
    }
}

void Menu::closeEvent(QCloseEvent *event)
{
    // The window has no close button; if the desktop closes it anyway (a
    // keyboard shortcut, logging out), leave the way the menu does.
    event->ignore();
    emit chosen("Quitte");
}

QString Menu::mainCaption() { return LayoutBuilder::fromUtf8(MenuLayout.caption); }

QAction *Menu::item(const QString &name) const
{
    const auto actions = findChildren<QAction *>(name);
    for (QAction *action : actions)
        if (!action->isSeparator() || name.startsWith("separ"))
            return action;
    return nullptr;
}

void Menu::centre()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QPoint centred = area.topLeft() + ToolWindow::centredPosition(area.size(), size(), Centring::Middle);
    move(Zoomed::keptOnScreen(QRect(centred, size()), area));
}

#include "menu.h"

#include "ui/menubarkeyboard.h"
#include "ui/picture.h"
#include "ui/toolwindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

#include <vector>

// One item of the menu bar; "-" as caption is a separator.
struct MenuNode {
    const char *name;
    const char *caption;
    std::vector<MenuNode> children = {};
};

namespace {

const std::vector<MenuNode> &menuTree()
{
    static const std::vector<MenuNode> tree = {
        {"Redresseur", "Redresseur     ", {
            {"RedMonophase", "Monophasé (double alternance)", {
                {"MonoDoubleNonCommande", "Non Commandé"},
                {"MonoDoubleCommande", "Commandé", {
                    {"Symetrique", "Pont Mixte Symétrique"},
                    {"Asymetrique", "Pont Mixte Asymétrique"},
                    {"MonoToutThyristors", "Pont Tout Thyristors"},
                }},
            }},
            {"RedTriphase", "Triphasé    ", {
                {"TriSimpleAlternance", "Simple Alternance", {
                    {"TriSimpleNonCommande", "Non Commandé"},
                    {"TriSimpleCommande", "Commandé"},
                }},
                {"TriDoubleAlternance", "Double Alternance", {
                    {"TriDoubleNonCommande", "Non Commandé"},
                    {"TriDoubleCommande", "Commandé", {
                        {"PontMixte", "Pont Mixte"},
                        {"TriToutThyristors", "Pont Tout Thyristors"},
                    }},
                }},
            }},
            {"separ1", "-"},
            {"InformationRedresseur", "Informations"},
        }},
        {"Gradateur", "Gradateur    ", {
            {"AnglePhase", "Angle de phase", {
                {"Monophase", "Monophasé"},
                {"Triphase", "Triphasé"},
            }},
            {"TrainOnde", "Train d'ondes"},
            {"Cycloconvertisseur", "Cycloconvertisseur"},
            {"separ2", "-"},
            {"InformationGradateur", "Informations"},
        }},
        {"Hacheur", "Hacheur    ", {
            {"Serie", "Série (dévolteur)"},
            {"Parallele", "Parallèle (survolteur)"},
            {"Reversible", "Réversible"},
            {"separ3", "-"},
            {"InformationHacheur", "Informations"},
        }},
        {"Onduleur", "Onduleur     ", {
            {"Tension", "de tension"},
            {"Courant", "de courant"},
            {"MLI", "à modulation de largeur d'impulsion"},
            {"separ4", "-"},
            {"InformationOnduleur", "Informations"},
        }},
        {"Apropos", "A propos...     "},
        {"Quitte", "Sortie du programme"},
    };
    return tree;
}

// Captions are shown as written: '&' is not a mnemonic here.
QString plainCaption(const char *caption) { return QString::fromUtf8(caption).replace("&", "&&"); }

} // namespace

Menu::Menu(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName("Menu");
    setWindowTitle(mainCaption());
    setWindowIcon(windowIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *client = new QWidget(this);
    client->setObjectName("MenuClient");
    client->setFixedSize(640, 441);
    QPalette p = client->palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    client->setPalette(p);
    client->setAutoFillBackground(true);
    createPicture(client, "main-power-semiconductors", "Picture1", 8, 8);
    setCentralWidget(client);

    menuBar()->setNativeMenuBar(false);
    for (const MenuNode &top : menuTree())
        addItem(menuBar(), top, true);
    setFixedSize(sizeHint());
    centre();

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

// Adds one item, and its submenu if it has one, to the menu bar or a menu.
void Menu::addItem(QWidget *container, const MenuNode &node, bool topLevel)
{
    const QString name = QString::fromLatin1(node.name);
    if (QString::fromUtf8(node.caption) == "-") {
        auto *separator = new QAction(container);
        separator->setSeparator(true);
        separator->setObjectName(name);
        container->addAction(separator);
        return;
    }
    if (node.children.empty()) {
        auto *action = new QAction(plainCaption(node.caption), container);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, name] { emit chosen(name); });
        container->addAction(action);
        return;
    }
    auto *menu = new QMenu(plainCaption(node.caption), container);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    if (topLevel)
        connect(menu, &QMenu::aboutToShow, this, [this, name] { emit titleOpened(name); });
    container->addAction(menu->menuAction());
    for (const MenuNode &child : node.children)
        addItem(menu, child, false);
}

void Menu::closeEvent(QCloseEvent *event)
{
    // The window has no close button; if the desktop closes it anyway (a
    // keyboard shortcut, logging out), leave the way the menu does.
    event->ignore();
    emit chosen("Quitte");
}

QString Menu::mainCaption() { return QString(48, QLatin1Char(' ')) + "Kestrava"; }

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
    move(area.topLeft() + ToolWindow::centredPosition(area.size(), size(), Centring::Middle));
}

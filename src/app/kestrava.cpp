/*
 * Owns the program's windows and routes between them. The constructor makes only the splash;
 * loadWindows, fired by the splash timer, makes the study windows, Message and Menu, then shows
 * Menu in place of the splash. choose sends each menu item to its place: information topics to
 * Message, credits to Debut, study items through the registry to their window. quit hides and
 * schedules the deletion of every window and then emits finished.
 */
#include "kestrava.h"

#include "debut.h"
#include "menu.h"
#include "studies.h"

#include "core/sharedstate.h"
#include "ui/message.h"
#include "ui/studywindow.h"
#include "ui/toolwindow.h"

#include <QAction>
#include <QApplication>
#include <QShortcut>

namespace {
// The windows loaded by the splash timer, in this order (Message among them).
const char *const loadOrder[] = {"Grad", "Hach", "Message", "Mono", "Ondul", "TrainImp", "Tri"};
} // namespace

Kestrava::Kestrava()
{
    m_debut = new Debut;
    // The splash timer and OK button drive the rest: loading the windows, and closing the credits.
    connect(m_debut, &Debut::timerFired, this, &Kestrava::loadWindows);
    connect(m_debut, &Debut::okClicked, this, &Kestrava::endCredits);
}

Kestrava::~Kestrava()
{
    delete m_debut;
    delete m_menu;
    delete m_message;
    for (auto &[name, window] : m_studies)
        delete window;
}

Debut *Kestrava::debut() const { return m_debut; }
Menu *Kestrava::menu() const { return m_menu; }
Message *Kestrava::message() const { return m_message; }

void Kestrava::start() { m_debut->showSplash(); }

void Kestrava::loadWindows()
{
    // Runs once: a second call, from the timer after a direct call, does nothing.
    if (m_menu)
        return;
    // Pi is put in the shared state before any study window is created.
    EP.Pi = ProgramPi;
    const StudyRegistry &registry = studyRegistry();
    for (const char *name : loadOrder) {
        const QString windowName = QString::fromLatin1(name);
        if (windowName == "Message") {
            m_message = new Message;
            continue;
        }
        // A name with no registered window type is skipped; studyWindow then gives null for it.
        if (const StudyWindowType *type = registry.window(windowName))
            m_studies[windowName] = type->create();
    }
    m_menu = new Menu;
    connect(m_menu, &Menu::chosen, this, &Kestrava::choose);
    // The study and information windows have no taskbar entry: F6 reaches them.
    for (const auto &[keys, step] : {std::pair{QKeySequence(Qt::Key_F6), 1},
                                     std::pair{QKeySequence(Qt::SHIFT | Qt::Key_F6), -1}}) {
        // Parented to the menu but with application context, so F6 works from any window of the
        // program.
        auto *shortcut = new QShortcut(keys, m_menu);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { activateNextWindow(step); });
    }
    connect(m_menu, &Menu::titleOpened, this, &Kestrava::onTitleOpened);
    m_menu->show();
    // The splash is hidden only once the menu is shown.
    m_debut->hide();
}

StudyWindow *Kestrava::studyWindow(const QString &name) const
{
    const auto found = m_studies.find(name);
    return found == m_studies.end() ? nullptr : found->second.data();
}

QWidget *Kestrava::window(const QString &name) const
{
    if (name == "Debut")
        return m_debut;
    if (name == "Menu")
        return m_menu;
    if (name == "Message")
        return m_message;
    return studyWindow(name);
}

QString Kestrava::windowOfItem(const QString &item) const
{
    const StudyEntry *entry = studyRegistry().entry(item);
    return entry ? entry->window : QString();
}

void Kestrava::choose(const QString &item)
{
    if (item == "InformationRedresseur")
        m_message->showTopic(InformationTopic::Rectifiers);
    else if (item == "InformationGradateur")
        m_message->showTopic(InformationTopic::AcControllers);
    else if (item == "InformationHacheur")
        m_message->showTopic(InformationTopic::Choppers);
    else if (item == "InformationOnduleur")
        m_message->showTopic(InformationTopic::Inverters);
    else if (item == "Apropos")
        showCredits();
    else if (item == "Quitte")
        quit();
    else if (const StudyEntry *entry = studyRegistry().entry(item)) {
        // An item whose window was not loaded opens nothing.
        if (StudyWindow *window = studyWindow(entry->window))
            entry->open(*window);
    }
}

void Kestrava::activateNextWindow(int step)
{
    QList<QWidget *> shown;
    // A fixed cycling order; only visible windows take part.
    for (const char *name : {"Menu", "Message", "Grad", "Hach", "Mono", "Ondul", "TrainImp", "Tri", "Debut"}) {
        QWidget *w = window(QString::fromLatin1(name));
        if (w && w->isVisible())
            shown.append(w);
    }
    if (shown.isEmpty())
        return;
    const qsizetype at = shown.indexOf(QApplication::activeWindow());
    // With three windows shown and the first active, step -1 gives (0 - 1 + 3) % 3 = 2, the last;
    // when no listed window is active, the first is chosen.
    const qsizetype next = at < 0 ? 0 : (at + step + shown.size()) % shown.size();
    ToolWindow::bringToFront(shown[next]);
}

void Kestrava::onTitleOpened(const QString &)
{
    // Opening a menu title hides the information window.
    if (m_message)
        m_message->hide();
}

void Kestrava::showCredits()
{
    m_debut->showCredits();
    // The menu stays disabled while the credits are shown, until OK calls endCredits.
    m_menu->setEnabled(false);
}

void Kestrava::endCredits()
{
    m_menu->setEnabled(true);
    m_debut->hide();
}

void Kestrava::quit()
{
    // Unload every window, in this order; with none left the program ends.
    const QStringList order = {"Debut", "Grad", "Hach", "Menu", "Message", "Mono", "Ondul", "TrainImp", "Tri"};
    for (const QString &name : order) {
        QWidget *w = window(name);
        if (!w)
            continue;
        w->hide();
        // deleteLater defers each deletion until control returns to the event loop, since quit
        // runs from the menu's own signal.
        w->deleteLater();
    }
    // Emitted after every window has been hidden and scheduled for deletion.
    emit finished();
}

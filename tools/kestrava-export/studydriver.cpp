/*
 * Drives the application's windows as a user would, following the command line's steps.
 * StudyDriver owns the application object, starts it and loads its windows. check then tests the
 * whole list of steps against the menu and the buttons before any of them runs. run carries out
 * one step at a time on m_current, which menu and window steps set and which press and calc act
 * on. After each step posted events are delivered, while timers fire only through tick.
 */
#include "studydriver.h"

#include "exporterror.h"
#include "transcriptasker.h"

#include "app/debut.h"
#include "app/kestrava.h"
#include "app/menu.h"
#include "ui/message.h"
#include "app/studies.h"
#include "ui/studyregistry.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

QString quoted(const QString &text) { return "'" + text + "'"; }

// A list of names for an error message: "A, B and C".
QString names(const QStringList &list)
{
    // An empty list gives an empty text and one name gives itself; ["A","B","C"] gives "A, B and
    // C".
    if (list.size() < 2)
        return list.join(QString());
    return list.mid(0, list.size() - 1).join(", ") + " and " + list.last();
}

// The menu items under a menu bar or a menu, depth first, in their order.
void collectItems(const QList<QAction *> &actions, QList<QAction *> &items)
{
    for (QAction *action : actions) {
        if (action->isSeparator())
            continue;
        // A submenu's items take its place, recursively, so the order is the one the menus show;
        // separators and the submenu entries themselves are left out.
        if (QMenu *submenu = action->menu())
            collectItems(submenu->actions(), items);
        else
            items.append(action);
    }
}

// Lets the windows settle after a step (layout, polish), without running
// timers: ticks only come from --ticks.
void settle() { QCoreApplication::sendPostedEvents(); }

// Puts the previous asker back whatever happens.
class AskerInstalled {
public:
    // The destructor clears the asker even when the press throws, so no later step is left with an
    // asker that points at a TranscriptAsker that no longer exists.
    explicit AskerInstalled(ValueAsker *asker) { setValueAsker(asker); }
    ~AskerInstalled() { setValueAsker(nullptr); }
};

} // namespace

StudyDriver::StudyDriver(QTextStream &transcript)
    : m_app(std::make_unique<Kestrava>())
    , m_transcript(transcript)
{
    // The splash window's timer loads the windows and stops: one tick of it
    // now, so that it is not among the running timers of --ticks later.
    m_app->start();
    // A direct connection runs the handlers of timeout at once, in this call, instead of queuing
    // them; a splash timer that is not active is left alone.
    if (QTimer *splash = m_app->debut()->timer1(); splash && splash->isActive())
        QMetaObject::invokeMethod(splash, "timeout", Qt::DirectConnection);
    m_app->loadWindows();
    settle();
}

StudyDriver::~StudyDriver() = default;

QWidget *StudyDriver::windowOfItem(const QString &item) const
{
    const QAction *action = m_app->menu()->item(item);
    // Separators and submenus open nothing and give null; an Information item is shown in the
    // message window rather than in a window named by the application.
    if (!action || action->isSeparator() || action->menu())
        return nullptr;
    if (item.startsWith("Information"))
        return m_app->message();
    const QString window = m_app->windowOfItem(item);
    return window.isEmpty() ? nullptr : m_app->window(window);
}

QStringList StudyDriver::windowItems() const
{
    QList<QAction *> actions;
    collectItems(m_app->menu()->menuBar()->actions(), actions);
    QStringList items;
    // An item is kept only when windowOfItem finds a window for it, so --list and the error
    // messages name the same items.
    for (const QAction *action : actions)
        if (windowOfItem(action->objectName()))
            items.append(action->objectName());
    return items;
}

QStringList StudyDriver::studyWindowNames()
{
    QStringList windows;
    // Several entries can share one window; each window name is listed once, in the order first
    // met.
    for (const StudyEntry &entry : studyRegistry().entries())
        if (!windows.contains(entry.window))
            windows.append(entry.window);
    return windows;
}

QWidget *StudyDriver::requireWindow(const QString &item) const
{
    if (QWidget *window = windowOfItem(item))
        return window;
    const QAction *action = m_app->menu()->item(item);
    // The message starts from the general case and is narrowed to a submenu or to an item without
    // a window; every variant ends with the items that do open one.
    QString message = QString("unknown menu item %1").arg(quoted(item));
    if (action && action->menu())
        message = QString("menu item %1 is a submenu, not a study").arg(quoted(item));
    else if (action)
        message = QString("menu item %1 opens no study window").arg(quoted(item));
    message += QString("; the items that open a window are %1 (see --list)").arg(names(windowItems()));
    throw ExportError{ExportError::Usage, message};
}

QPushButton *StudyDriver::findButton(QWidget *window, const QString &name)
{
    return window->findChild<QPushButton *>(name);
}

void StudyDriver::unknownButton(QWidget *window, const QString &name)
{
    QStringList buttons;
    // Unnamed buttons and those named with the qt_ prefix are left out of the choices offered; a
    // repeated name appears once.
    for (const QPushButton *button : window->findChildren<QPushButton *>())
        if (!button->objectName().isEmpty() && !button->objectName().startsWith("qt_")
            && !buttons.contains(button->objectName()))
            buttons.append(button->objectName());
    const QString which = buttons.isEmpty() ? QStringLiteral("it has no buttons")
                                            : QString("its buttons are %1").arg(names(buttons));
    throw ExportError{ExportError::Usage,
                      QString("unknown button %1 in window %2; %3").arg(quoted(name), window->objectName(), which)};
}

QWidget *StudyDriver::studyWindow(const QString &name) const
{
    // Only names in the study registry are looked up, so a window the application has but the
    // registry lacks gives null.
    return studyRegistry().window(name) ? m_app->window(name) : nullptr;
}

QString StudyDriver::menuListing()
{
    const QStringList items = windowItems();
    qsizetype itemWidth = 0;
    qsizetype windowWidth = 0;
    for (const QString &item : items) {
        // The widths are measured first so that each column is padded to its longest entry; the
        // negative field width makes arg pad on the right, which aligns the columns to the left.
        itemWidth = std::max(itemWidth, item.size());
        windowWidth = std::max(windowWidth, windowOfItem(item)->objectName().size());
    }
    QString listing;
    for (const QString &item : items) {
        // Each item is really chosen so that the title shown is the one the window takes once
        // opened; the last item's window stays current afterwards.
        chooseItem(item);
        settle();
        listing += QString("%1  %2  %3\n")
                       .arg(item, -int(itemWidth))
                       .arg(m_current->objectName(), -int(windowWidth))
                       .arg(m_current->windowTitle());
    }
    return listing;
}

void StudyDriver::check(const QList<Step> &steps) const
{
    // Tracks, without running anything, which window each step would act on: window follows the
    // --menu and --window steps, and opened holds what the menu steps have opened so far.
    QWidget *window = nullptr;
    QList<QWidget *> opened;
    for (const Step &step : steps) {
        if (step.kind == Step::Menu) {
            window = requireWindow(step.value);
            opened.append(window);
            continue;
        }
        if (step.kind == Step::Window) {
            QWidget *named = studyWindow(step.value);
            if (!named)
                throw ExportError{ExportError::Usage, QString("unknown study window %1 for --window; the study "
                                                              "windows are %2")
                                                          .arg(quoted(step.value), names(studyWindowNames()))};
            // A --window step may only return to a window that an earlier --menu step in the same
            // list opened.
            if (!opened.contains(named))
                throw ExportError{ExportError::Usage,
                                  QString("--window %1: no --menu before it has opened that window")
                                      .arg(quoted(step.value))};
            window = named;
            continue;
        }
        // Only Press and Calc name buttons, and Calc always presses Calcul; before any window is
        // chosen the button is not checked, and press reports that case when it runs.
        if (step.kind != Step::Press && step.kind != Step::Calc)
            continue;
        const QString button = step.kind == Step::Press ? step.value : QStringLiteral("Calcul");
        if (window && !findButton(window, button))
            unknownButton(window, button);
    }
}

void StudyDriver::run(const Step &step)
{
    switch (step.kind) {
    case Step::Menu:
        chooseItem(step.value);
        break;
    case Step::Window:
        returnTo(step.value);
        break;
    case Step::Press:
        press(step.value);
        break;
    case Step::Ticks:
        tick(step.ticks);
        break;
    case Step::Calc:
        calculate(step.value);
        break;
    case Step::Figure:
        // The figures are the handout's: the window is only looked at.
        break;
    }
    // Posted events are delivered after every step, Figure included.
    settle();
}

void StudyDriver::chooseItem(const QString &item)
{
    QWidget *window = requireWindow(item);
    // requireWindow throws before the item is triggered, so an unknown item changes nothing.
    m_app->menu()->item(item)->trigger();
    m_current = window;
}

void StudyDriver::returnTo(const QString &name)
{
    // studyWindow gives null for a name outside the registry; the steps run receives are the ones
    // check has already accepted.
    QWidget *window = studyWindow(name);
    // As a click on the window: it comes to the front with its own settings,
    // drawing and focus; nothing is set up again.
    window->raise();
    window->activateWindow();
    m_current = window;
}

void StudyDriver::press(const QString &name)
{
    if (!m_current)
        throw ExportError{ExportError::Usage, QString("--press %1: no window is open").arg(quoted(name))};
    QPushButton *button = findButton(m_current, name);
    const QString window = m_current->objectName();
    if (!button)
        unknownButton(m_current, name);
    // isVisibleTo and isEnabledTo judge the button relative to the window, so a window that is not
    // on screen still counts its shown buttons; the window's own enabled state is checked on its
    // own.
    if (!button->isVisibleTo(m_current))
        throw ExportError{ExportError::Runtime,
                          QString("button %1 of window %2 is hidden at this step").arg(quoted(name), window)};
    if (!button->isEnabledTo(m_current) || !m_current->isEnabled())
        throw ExportError{ExportError::Runtime,
                          QString("button %1 of window %2 is disabled at this step").arg(quoted(name), window)};
    button->click();
}

void StudyDriver::tick(int times)
{
    for (int i = 0; i < times; ++i) {
        // Gathered anew at every tick: a handler may start or stop timers.
        QList<QPointer<QTimer>> running;
        // Only timers that are children of top-level widgets are found, and each active one fires
        // once per tick, whatever its interval.
        for (QWidget *window : QApplication::topLevelWidgets())
            for (QTimer *timer : window->findChildren<QTimer *>())
                if (timer->isActive())
                    running.append(timer);
        // A timeout earlier in the same tick can destroy a timer gathered here; its QPointer is
        // then null and it is skipped.
        for (const QPointer<QTimer> &timer : running)
            if (timer)
                QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        settle();
    }
}

void StudyDriver::calculate(const QString &answers)
{
    // The answers from the command line go to an asker that writes to the transcript; it is
    // installed only for the press of Calcul and removed before the result is read.
    TranscriptAsker asker(calcAnswers(answers), m_transcript);
    {
        AskerInstalled installed(&asker);
        press(QStringLiteral("Calcul"));
    }
    // A press of Calcul that showed no result is written to the transcript as cancelled; flush
    // writes the transcript out at once.
    if (!asker.resultShown())
        m_transcript << "Calculation cancelled.\n";
    m_transcript.flush();
}

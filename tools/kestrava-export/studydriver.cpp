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
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

QString quoted(const QString &text) { return "'" + text + "'"; }

// Lets the windows settle after a step (layout, polish), without running
// timers: ticks only come from --ticks.
void settle() { QCoreApplication::sendPostedEvents(); }

// Puts the previous asker back whatever happens.
class AskerInstalled {
public:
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
    if (QTimer *splash = m_app->debut()->timer1(); splash && splash->isActive())
        QMetaObject::invokeMethod(splash, "timeout", Qt::DirectConnection);
    m_app->loadWindows();
    settle();
}

StudyDriver::~StudyDriver() = default;

QWidget *StudyDriver::windowOfItem(const QString &item) const
{
    const QAction *action = m_app->menu()->item(item);
    if (!action || action->isSeparator() || action->menu())
        return nullptr;
    if (item.startsWith("Information"))
        return m_app->message();
    const QString window = m_app->windowOfItem(item);
    return window.isEmpty() ? nullptr : m_app->window(window);
}

QWidget *StudyDriver::requireWindow(const QString &item) const
{
    if (QWidget *window = windowOfItem(item))
        return window;
    const QAction *action = m_app->menu()->item(item);
    QString message = QString("unknown menu item %1").arg(quoted(item));
    if (action && action->menu())
        message = QString("menu item %1 is a submenu, not a study").arg(quoted(item));
    else if (action)
        message = QString("menu item %1 opens no study window").arg(quoted(item));
    throw ExportError{ExportError::Usage, message};
}

QPushButton *StudyDriver::findButton(QWidget *window, const QString &name)
{
    return window->findChild<QPushButton *>(name);
}

QWidget *StudyDriver::studyWindow(const QString &name) const
{
    return studyRegistry().window(name) ? m_app->window(name) : nullptr;
}

void StudyDriver::check(const QList<Step> &steps) const
{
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
                throw ExportError{ExportError::Usage, QString("unknown study window %1 for --window (Mono, Tri, "
                                                              "Grad, TrainImp, Hach or Ondul)")
                                                          .arg(quoted(step.value))};
            if (!opened.contains(named))
                throw ExportError{ExportError::Usage,
                                  QString("--window %1: no --menu before it has opened that window")
                                      .arg(quoted(step.value))};
            window = named;
            continue;
        }
        if (step.kind != Step::Press && step.kind != Step::Calc)
            continue;
        const QString button = step.kind == Step::Press ? step.value : QStringLiteral("Calcul");
        if (window && !findButton(window, button))
            throw ExportError{ExportError::Usage,
                              QString("unknown button %1 in window %2").arg(quoted(button), window->objectName())};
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
    }
    settle();
}

void StudyDriver::chooseItem(const QString &item)
{
    QWidget *window = requireWindow(item);
    m_app->menu()->item(item)->trigger();
    m_current = window;
}

void StudyDriver::returnTo(const QString &name)
{
    QWidget *window = studyWindow(name);
    // As a click on the window: it comes to the front with its own settings,
    // drawing and focus; nothing is set up again.
    window->raise();
    window->activateWindow();
    m_current = window;
}

void StudyDriver::press(const QString &name)
{
    QPushButton *button = m_current ? findButton(m_current, name) : nullptr;
    const QString window = m_current ? m_current->objectName() : QStringLiteral("(none)");
    if (!button)
        throw ExportError{ExportError::Usage, QString("unknown button %1 in window %2").arg(quoted(name), window)};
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
        for (QWidget *window : QApplication::topLevelWidgets())
            for (QTimer *timer : window->findChildren<QTimer *>())
                if (timer->isActive())
                    running.append(timer);
        for (const QPointer<QTimer> &timer : running)
            if (timer)
                QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        settle();
    }
}

void StudyDriver::calculate(const QString &answers)
{
    TranscriptAsker asker(calcAnswers(answers), m_transcript);
    {
        AskerInstalled installed(&asker);
        press(QStringLiteral("Calcul"));
    }
    if (!asker.resultShown())
        m_transcript << "Calculation cancelled.\n";
    m_transcript.flush();
}

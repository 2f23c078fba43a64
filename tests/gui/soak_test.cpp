// The soak: thousands of random user events from a seed, through the real
// program, with the program's invariants checked after every event.
//
// Events: menu entries of every study, clicks on every visible and enabled
// push button of the window in front (Calcul answered with good, bad and
// cancelled values; Imprimer printing through the print hook), returns to an
// already opened study window, and ticks of the running timers, delivered
// at once instead of waited for.
//
// After every event: every opened study window is still shown and refuses to
// be closed from the desktop; it shows at most one schematic; its display
// boxes agree with its own settings and these lie in their ranges (the rules
// of each window, in the table below); no window's settings moved through an
// event of another window (a tick may move only the chopper's, whose braking
// timer it is); a chopper set-up leaves the braking timer stopped.
//
// A failure prints the seed and the shortest list of events found that still
// fails. KESTRAVA_SOAK_SEED and KESTRAVA_SOAK_EVENTS change the run.
#include "app/kestrava.h"
#include "app/menu.h"
#include "app/studies.h"
#include "core/numbers.h"
#include "core/rounding.h"
#include "ui/controls.h"
#include "ui/picture.h"
#include "ui/studyregistry.h"
#include "ui/studywindow.h"
#include "ui/valeur.h"
#include "scriptedasker.h"
#include "studyfixture.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>

namespace {

struct Event {
    enum Kind { Menu, Click, Return, Tick };
    Kind kind = Tick;
    QString name;        // menu item, button or window
    QStringList answers; // for Calcul: what the user types, "" cancels

    QString describe() const
    {
        switch (kind) {
        case Menu:
            return "menu " + name;
        case Click:
            return "click " + name + (name == "Calcul" ? " answering [" + answers.join(" | ") + "]" : QString());
        case Return:
            return "return to " + name;
        case Tick:
            return QStringLiteral("tick");
        }
        return {};
    }
};

// ---------------------------------------------------------------------------
// Reading a window's controls by name.

std::optional<QString> textOf(QWidget &window, const QString &name)
{
    QWidget *control = window.findChild<QWidget *>(name);
    if (!control)
        return std::nullopt;
    if (auto *box = qobject_cast<DisplayBox *>(control))
        return box->text();
    if (auto *edit = qobject_cast<QTextEdit *>(control))
        return edit->toPlainText();
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return line->text();
    const QVariant text = control->property("text");
    return text.isValid() ? std::optional<QString>(text.toString()) : std::nullopt;
}

bool shown(QWidget &window, const QString &name)
{
    QWidget *control = window.findChild<QWidget *>(name);
    return control && control->isVisibleTo(&window);
}

// The number at the end of a display box's text ("a = 0,55", "x = 120°"),
// either decimal separator.
double numberAtEnd(QString text, const QString &suffix = QString())
{
    text = text.trimmed();
    if (!suffix.isEmpty() && text.endsWith(suffix))
        text.chop(suffix.size());
    const qsizetype equals = text.lastIndexOf('=');
    if (equals >= 0)
        text = text.mid(equals + 1);
    return readNumber(text.trimmed().replace(',', '.').toStdString());
}

const QString degree = QString::fromUtf8("°");

// The faults found by a rule, each a line.
class Faults {
public:
    explicit Faults(QString window)
        : m_window(std::move(window))
    {
    }
    void require(bool condition, const QString &what)
    {
        if (!condition)
            m_list << m_window + ": " + what;
    }
    // The text of a display box, or a fault if the window lacks it.
    QString text(QWidget &window, const QString &name)
    {
        const std::optional<QString> t = textOf(window, name);
        require(t.has_value(), "no control " + name);
        return t.value_or(QString());
    }
    QStringList list() const { return m_list; }

private:
    QString m_window;
    QStringList m_list;
};

QString number(double value) { return localNumber(value); }

bool isWhole(double value) { return value == std::floor(value); }

// ---------------------------------------------------------------------------
// What each window's settings and displays must satisfy. A window still to
// come (the empty placeholder window) is skipped; a new window adds its row.

using WindowRule = std::function<void(StudyWindow &, const SharedState &, Faults &)>;

void delayInDegrees(StudyWindow &w, const SharedState &s, Faults &f, double highest)
{
    f.require(s.AnglePixel == Int(s.Reglage * 78 / 180), "AnglePixel is not Int(Reglage * 78 / 180)");
    if (shown(w, "FrameRetard")) {
        f.require(s.Reglage >= 0 && s.Reglage <= highest && isWhole(s.Reglage),
                  QStringLiteral("x = %1 out of 0 to %2").arg(s.Reglage).arg(highest));
        f.require(f.text(w, "TextAngle") == "x = " + number(s.Reglage) + degree,
                  "TextAngle shows '" + f.text(w, "TextAngle") + "' for x = " + number(s.Reglage));
    } else {
        f.require(s.Reglage == 0, "a study without firing delay has Reglage " + number(s.Reglage));
    }
    if (shown(w, "FrameBond")) {
        f.require(s.Bond >= 1 && s.Bond <= 30, QStringLiteral("step %1 out of 1 to 30").arg(s.Bond));
        f.require(f.text(w, "TextBond") == number(s.Bond) + degree,
                  "TextBond shows '" + f.text(w, "TextBond") + "' for a step of " + number(s.Bond));
    }
}

void rectifierRule(StudyWindow &w, const SharedState &s, Faults &f) { delayInDegrees(w, s, f, 170); }

void phaseAngleRule(StudyWindow &w, const SharedState &s, Faults &f)
{
    f.require(shown(w, "FrameRetard") && shown(w, "FrameBond"), "the setting frames are not shown");
    delayInDegrees(w, s, f, 180);
}

void burstRule(StudyWindow &w, const SharedState &s, Faults &f)
{
    if (w.caption() == QString::fromUtf8("Cycloconvertisseur")) {
        f.require(s.Reglage >= 1 && s.Reglage <= 4 && isWhole(2 * s.Reglage),
                  "cycloconverter setting " + number(s.Reglage) + " out of 1 to 4 by 0.5");
        f.require(s.OrigineX == 0.5, "cycloconverter step " + number(s.OrigineX) + " is not 0.5");
        QStringList bars;
        for (int i = 0; i < int(2 * s.Reglage) - 1; ++i)
            bars << "|";
        f.require(QString::fromStdString(s.MotifTrain) == bars.join(' '),
                  "pattern '" + QString::fromStdString(s.MotifTrain) + "' for setting " + number(s.Reglage));
        f.require(f.text(w, "TextAngle").trimmed() == QString::fromStdString(s.MotifTrain),
                  "TextAngle shows '" + f.text(w, "TextAngle") + "'");
    } else {
        f.require(s.Reglage >= 0 && s.Reglage <= 100 && isWhole(s.Reglage / 10),
                  "share " + number(s.Reglage) + " out of 0 to 100 by 10");
        f.require(f.text(w, "TextAngle").trimmed() == number(s.Reglage) + "%",
                  "TextAngle shows '" + f.text(w, "TextAngle") + "' for " + number(s.Reglage));
    }
}

void chopperRule(StudyWindow &w, const SharedState &s, Faults &f)
{
    const bool parallel = w.caption() == QString::fromUtf8("Hacheur parallèle (survolteur)");
    bool braking = false;
    for (QTimer *timer : w.findChildren<QTimer *>())
        braking = braking || timer->isActive();
    f.require(!braking || parallel, "the braking timer runs outside the parallel study");
    if (parallel) {
        if (braking || shown(w, "Recommencer")) {
            f.require(s.Reglage >= 10 && s.Reglage <= 90 && isWhole(s.Reglage),
                      "braking duty cycle " + number(s.Reglage) + " out of 10 to 90");
            f.require(s.Bond == 1, QStringLiteral("braking step %1 is not 1").arg(s.Bond));
        }
        return;
    }
    f.require(s.Reglage >= 10 && s.Reglage <= 90 && isWhole(s.Reglage),
              "duty cycle " + number(s.Reglage) + " out of 10 to 90");
    f.require(s.Bond >= 1 && s.Bond <= 10, QStringLiteral("step %1 out of 1 to 10").arg(s.Bond));
    f.require(std::fabs(numberAtEnd(f.text(w, "TextAngle")) - s.Reglage / 100) < 1e-9,
              "TextAngle shows '" + f.text(w, "TextAngle") + "' for a = " + number(s.Reglage / 100));
    f.require(std::fabs(numberAtEnd(f.text(w, "TextBond")) - s.Bond / 100.0) < 1e-9,
              "TextBond shows '" + f.text(w, "TextBond") + "' for a step of " + number(s.Bond / 100.0));
}

void inverterRule(StudyWindow &w, const SharedState &s, Faults &f)
{
    const QString caption = w.caption();
    const bool current = caption == QString::fromUtf8("Onduleur de courant");
    const bool pwm = caption == QString::fromUtf8("Onduleur à modulation de largeur d'impulsion");
    f.require(s.Reglage >= 0 && s.Reglage <= 100 && isWhole(s.Reglage / 10),
              "speed " + number(s.Reglage) + " out of 0 to 100 by 10");
    f.require(f.text(w, "TextVitesse").trimmed() == number(s.Reglage) + "%",
              "TextVitesse shows '" + f.text(w, "TextVitesse") + "' for " + number(s.Reglage));
    f.require(s.AmplitudeTension >= 0 && s.AmplitudeTension <= 50,
              QStringLiteral("voltage amplitude %1 out of 0 to 50").arg(s.AmplitudeTension));
    if (!current)
        f.require(2 * s.AmplitudeTension == s.Reglage,
                  QStringLiteral("voltage amplitude %1 for speed %2").arg(s.AmplitudeTension).arg(s.Reglage));
    f.require(shown(w, "FrameCouple") == current, "the torque frame is shown outside the current study, or hidden in it");
    f.require(shown(w, "Sens") == !pwm, "Sens is shown in the PWM study, or hidden in another");
    if (current) {
        f.require(s.AmplitudeCourant >= 5 && s.AmplitudeCourant <= 50 && s.AmplitudeCourant % 5 == 0,
                  QStringLiteral("current amplitude %1 out of 5 to 50 by 5").arg(s.AmplitudeCourant));
        f.require(f.text(w, "TextCouple").trimmed() == number(2 * s.AmplitudeCourant) + "%",
                  "TextCouple shows '" + f.text(w, "TextCouple") + "' for " + number(s.AmplitudeCourant));
    }
}

const std::map<QString, WindowRule> &windowRules()
{
    static const std::map<QString, WindowRule> rules = {
        {"Mono", rectifierRule}, {"Tri", rectifierRule},  {"Grad", phaseAngleRule},
        {"TrainImp", burstRule}, {"Hach", chopperRule},   {"Ondul", inverterRule},
    };
    return rules;
}

// A window still to come is the bare study window.
bool isPlaceholder(const StudyWindow &window) { return window.metaObject() == &StudyWindow::staticMetaObject; }

// ---------------------------------------------------------------------------

QString describeState(const SharedState &s)
{
    auto rgb = [](const Rgb &c) { return QStringLiteral("(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b); };
    return QStringLiteral("Reglage=%1 Bond=%2 AnglePixel=%3 OrigineX=%4 DecalageTrain=%5 MotifTrain='%6' "
                          "Ordonnee1=%7 Ordonnee2=%8 Couleur1=%9 Couleur2=%10 Couleur3=%11 SensRotation=%12 "
                          "AmplitudeTension=%13 AmplitudeCourant=%14 Pi=%15")
        .arg(s.Reglage, 0, 'g', 17)
        .arg(s.Bond)
        .arg(s.AnglePixel, 0, 'g', 17)
        .arg(s.OrigineX, 0, 'g', 17)
        .arg(s.DecalageTrain, 0, 'g', 17)
        .arg(QString::fromStdString(s.MotifTrain))
        .arg(s.Ordonnee1)
        .arg(s.Ordonnee2)
        .arg(rgb(s.Couleur1), rgb(s.Couleur2), rgb(s.Couleur3))
        .arg(s.SensRotation)
        .arg(s.AmplitudeTension)
        .arg(s.AmplitudeCourant)
        .arg(s.Pi, 0, 'g', 17);
}

const char *const chopperEntries[] = {"Serie", "Parallele", "Reversible"};

// Texts typed into the value dialog: accepted somewhere, refused everywhere,
// or an empty answer, which cancels.
const char *const typedAnswers[] = {"400", "230", "90", "0.5", "50", "1000", "180", "0",
                                    "6", "0.1", "0.9", "4 0 0", "1e3", "&H190", "400 V", "49.9",
                                    "1001", "-1", "181", "abc", "0,5", "1e400", "-1e400", " ",
                                    "0.05", "&O777", "", ""};

// One program driven by events.
class SoakRun {
public:
    SoakRun()
    {
        // Nothing may ever wait for a real dialog, nor print on paper.
        StudyWindow::setPrintHook([this](QWidget *) {
            ++prints;
            if (sabotage)
                sabotage(*this);
        });
        for (const StudyEntry &entry : studyRegistry().entries())
            windows.insert(entry.window);
    }
    ~SoakRun() { StudyWindow::setPrintHook(nullptr); }

    StudyWindow *window(const QString &name) { return m_fixture.app().studyWindow(name); }

    // Carries the event out, if it can be at this moment (a replayed event
    // may no longer apply); tells whether it was.
    bool apply(const Event &event)
    {
        ScriptedAsker asker(event.answers);
        switch (event.kind) {
        case Event::Menu: {
            QAction *item = m_fixture.app().menu()->item(event.name);
            if (!item)
                return false;
            item->trigger();
            front = m_fixture.app().windowOfItem(event.name);
            if (!opened.contains(front))
                opened << front;
            break;
        }
        case Event::Click: {
            StudyWindow *w = front.isEmpty() ? nullptr : window(front);
            QPushButton *button = w ? w->findChild<QPushButton *>(event.name) : nullptr;
            if (!button || !button->isVisibleTo(w) || !button->isEnabledTo(w))
                return false;
            button->click();
            if (event.name == "Calcul")
                ++calculations;
            break;
        }
        case Event::Return: {
            if (!opened.contains(event.name))
                return false;
            StudyWindow *w = window(event.name);
            w->raise();
            w->activateWindow();
            front = event.name;
            break;
        }
        case Event::Tick: {
            QList<QPointer<QTimer>> running;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->objectName() == "Debut")
                    continue; // the splash timer is not the user's
                for (QTimer *timer : top->findChildren<QTimer *>())
                    if (timer->isActive())
                        running << timer;
            }
            for (const QPointer<QTimer> &timer : running)
                if (timer && timer->isActive())
                    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
            ++ticks;
            if (!running.isEmpty())
                ++timerTicks;
            break;
        }
        }
        QCoreApplication::sendPostedEvents();
        return true;
    }

    std::map<QString, QString> snapshot()
    {
        std::map<QString, QString> states;
        for (const QString &name : std::as_const(windows))
            if (StudyWindow *w = window(name))
                states[name] = describeState(w->state());
        return states;
    }

    // The window whose settings the event may change, if any.
    QString target(const Event &event)
    {
        switch (event.kind) {
        case Event::Menu:
            return m_fixture.app().windowOfItem(event.name);
        case Event::Click:
            return event.name == "Calcul" || event.name == "Imprimer" ? QString() : front;
        case Event::Return:
            return QString();
        case Event::Tick:
            return QStringLiteral("Hach"); // the braking timer
        }
        return {};
    }

    QStringList check(const Event &event, const std::map<QString, QString> &before)
    {
        QStringList faults;
        const std::map<QString, QString> after = snapshot();
        const QString allowed = target(event);
        for (const auto &[name, state] : before) {
            if (name != allowed && after.at(name) != state)
                faults << name + ": settings changed by this event: " + state + " -> " + after.at(name);
        }
        for (const QString &name : std::as_const(opened)) {
            StudyWindow *w = window(name);
            if (!w->isVisible()) {
                faults << name + ": no longer shown";
                continue;
            }
            // As the desktop closes it: a spontaneous close event, handed
            // straight to the window (sendEvent would mark it as the
            // program's own).
            QCloseEvent close;
            QSpontaneKeyEvent::setSpontaneous(&close);
            static_cast<QObject *>(w)->event(&close);
            if (close.isAccepted())
                faults << name + ": the desktop may close it";

            int schematics = 0;
            for (Picture *picture : w->findChildren<Picture *>())
                if (picture->objectName().startsWith("Image") && !picture->objectName().startsWith("ImageEqu")
                    && picture->isVisibleTo(w))
                    ++schematics;
            if (schematics > 1)
                faults << name + QStringLiteral(": %1 schematics shown").arg(schematics);

            const auto rule = windowRules().find(name);
            if (rule != windowRules().end() && !isPlaceholder(*w)) {
                Faults found(name);
                rule->second(*w, w->state(), found);
                faults << found.list();
            }
        }
        if (event.kind == Event::Menu && std::find(std::begin(chopperEntries), std::end(chopperEntries),
                                                   event.name) != std::end(chopperEntries)) {
            for (QTimer *timer : window("Hach")->findChildren<QTimer *>())
                if (timer->isActive())
                    faults << "Hach: the braking timer still runs after the set-up " + event.name;
        }
        return faults;
    }

    // Carries the events out in order, checking after each; returns the
    // faults of the first event that shows any, with its index.
    std::pair<qsizetype, QStringList> replay(const QList<Event> &events)
    {
        for (qsizetype i = 0; i < events.size(); ++i) {
            const auto before = snapshot();
            if (!apply(events[i]))
                continue;
            const QStringList faults = check(events[i], before);
            if (!faults.isEmpty())
                return {i, faults};
        }
        return {-1, {}};
    }

    // For the test of the soak itself: a fault planted in every print.
    static inline std::function<void(SoakRun &)> sabotage;

    QString front;
    QStringList opened;
    QSet<QString> windows;
    int prints = 0;
    int calculations = 0;
    int ticks = 0;
    int timerTicks = 0; // ticks that found a timer running

private:
    StudyFixture m_fixture;
};

// A random event that applies now.
Event randomEvent(std::mt19937 &random, SoakRun &run)
{
    auto pick = [&random](qsizetype count) {
        return static_cast<qsizetype>(std::uniform_int_distribution<qsizetype>(0, count - 1)(random));
    };
    const QList<StudyEntry> &entries = studyRegistry().entries();
    const int roll = std::uniform_int_distribution<int>(0, 99)(random);

    if (roll < 12 || run.front.isEmpty())
        return {Event::Menu, entries.at(pick(entries.size())).menuItem, {}};
    if (roll < 20)
        return {Event::Return, run.opened.at(pick(run.opened.size())), {}};
    if (roll < 35)
        return {Event::Tick, {}, {}};

    StudyWindow *w = run.window(run.front);
    QList<QPushButton *> buttons;
    for (QPushButton *button : w->findChildren<QPushButton *>())
        if (button->isVisibleTo(w) && button->isEnabledTo(w))
            buttons << button;
    if (buttons.isEmpty())
        return {Event::Tick, {}, {}};
    Event click{Event::Click, buttons.at(pick(buttons.size()))->objectName(), {}};
    if (click.name == "Calcul") {
        const qsizetype count = 1 + pick(4);
        for (qsizetype i = 0; i < count; ++i)
            click.answers << QString::fromUtf8(typedAnswers[pick(std::size(typedAnswers))]);
    }
    return click;
}

// The shortest list found that still fails: drops ever smaller runs of
// events while the failure remains, within a bounded number of replays.
QList<Event> shrink(QList<Event> events)
{
    int replays = 0;
    for (qsizetype chunk = events.size() / 2; chunk >= 1 && replays < 400; chunk /= 2) {
        bool removed = true;
        while (removed && replays < 400) {
            removed = false;
            for (qsizetype start = 0; start + chunk <= events.size() && replays < 400;) {
                QList<Event> fewer = events;
                fewer.remove(start, chunk);
                ++replays;
                SoakRun run;
                const auto [at, faults] = run.replay(fewer);
                if (at >= 0) {
                    events = fewer.mid(0, at + 1);
                    removed = true;
                } else {
                    start += chunk;
                }
            }
        }
    }
    return events;
}

int environmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

// The offscreen platform says at every return to a window that it cannot
// raise it; thousands of those lines would hide the rest.
QtMessageHandler qtHandler = nullptr;

void withoutRaiseNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("does not support raise()")))
        qtHandler(type, context, message);
}

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qtHandler = qInstallMessageHandler(withoutRaiseNotes); }
    void cleanupTestCase() { qInstallMessageHandler(qtHandler); }
    void randomEventsKeepEveryWindowSound();
    void faultsAreCaughtAndShrunk_data();
    void faultsAreCaughtAndShrunk();
};

void SoakTest::randomEventsKeepEveryWindowSound()
{
    const unsigned seed = static_cast<unsigned>(environmentNumber("KESTRAVA_SOAK_SEED", 20261212));
    const int count = environmentNumber("KESTRAVA_SOAK_EVENTS", 10000);
    std::mt19937 random(seed);

    QList<Event> events;
    QStringList faults;
    int applied = 0;
    {
        SoakRun run;
        for (int i = 0; i < count && faults.isEmpty(); ++i) {
            const Event event = randomEvent(random, run);
            const auto before = run.snapshot();
            if (!run.apply(event))
                continue;
            ++applied;
            events << event;
            faults = run.check(event, before);
        }
        std::printf("soak: seed %u, %d events (%d calculations, %d prints, %d ticks of which %d found a timer "
                    "running), windows opened: %s\n",
                    seed, applied, run.calculations, run.prints, run.ticks, run.timerTicks,
                    qPrintable(run.opened.join(", ")));
        std::fflush(stdout);
    }
    if (faults.isEmpty())
        return;

    const QList<Event> shortest = shrink(events);
    SoakRun again;
    const QStringList shortFaults = again.replay(shortest).second;
    QString report = QStringLiteral("seed %1: after event %2 (%3):\n  %4\nshortest list found (%5 events):\n")
                         .arg(seed)
                         .arg(events.size())
                         .arg(events.last().describe(), faults.join("\n  "))
                         .arg(shortest.size());
    for (qsizetype i = 0; i < shortest.size(); ++i)
        report += QStringLiteral("  %1. %2\n").arg(i + 1).arg(shortest[i].describe());
    report += "  fails with: " + (shortFaults.isEmpty() ? QStringLiteral("(no longer fails)") : shortFaults.join("; "));
    QFAIL(qPrintable(report));
}

// Faults planted in the print of Mono, each of a kind the soak looks for.
struct PlantedFault {
    const char *name;
    std::function<void(SoakRun &)> plant;
    const char *caught; // part of the fault reported
};

const PlantedFault plantedFaults[] = {
    {"another window's setting moves", [](SoakRun &run) { run.window("Tri")->state().Reglage += 1; },
     "Tri: settings changed by this event"},
    {"a setting out of range", [](SoakRun &run) { run.window("Mono")->state().Reglage = 175; },
     "Mono: x = 175 out of 0 to 170"},
    {"a display box disagreeing",
     [](SoakRun &run) { run.window("Mono")->findChild<DisplayBox *>("TextAngle")->setText("x = 1"); },
     "Mono: TextAngle shows 'x = 1'"},
    {"a second schematic",
     [](SoakRun &run) {
         for (Picture *picture : run.window("Mono")->findChildren<Picture *>())
             if (picture->objectName().startsWith("ImagePD2"))
                 picture->show();
     },
     "schematics shown"},
};

// The checks catch each planted fault, and the shrinking brings the events
// down to those that matter: the Mono set-up and the print.
void SoakTest::faultsAreCaughtAndShrunk_data()
{
    QTest::addColumn<int>("fault");
    for (int i = 0; i < int(std::size(plantedFaults)); ++i)
        QTest::newRow(plantedFaults[i].name) << i;
}

void SoakTest::faultsAreCaughtAndShrunk()
{
    QFETCH(int, fault);
    const PlantedFault &planted = plantedFaults[fault];
    struct Planting {
        explicit Planting(const PlantedFault &p) { SoakRun::sabotage = p.plant; }
        ~Planting() { SoakRun::sabotage = nullptr; }
    };
    const QList<Event> events = {{Event::Menu, "TriToutThyristors", {}}, {Event::Menu, "MonoToutThyristors", {}},
                                 {Event::Click, "BPPlus", {}},          {Event::Tick, {}, {}},
                                 {Event::Return, "Tri", {}},            {Event::Click, "BPMoinsBond", {}},
                                 {Event::Return, "Mono", {}},           {Event::Click, "Imprimer", {}}};
    {
        SoakRun run;
        QCOMPARE(run.replay(events).first, qsizetype(-1)); // sound without the fault
    }
    Planting planting(planted);
    {
        SoakRun run;
        const auto [at, faults] = run.replay(events);
        QCOMPARE(at, events.size() - 1);
        QVERIFY2(faults.join('\n').contains(QString::fromUtf8(planted.caught)), qPrintable(faults.join('\n')));
    }
    const QList<Event> shortest = shrink(events);
    QCOMPARE(shortest.size(), qsizetype(2));
    QCOMPARE(shortest.at(0).describe(), QStringLiteral("menu MonoToutThyristors"));
    QCOMPARE(shortest.at(1).describe(), QStringLiteral("click Imprimer"));
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"

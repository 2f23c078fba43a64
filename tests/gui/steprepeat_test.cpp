// Press-and-hold on the "+" and "-" buttons of the study windows, through the
// real buttons: a click is one step, a hold repeats after 500 ms and then
// every 100 ms, with the mouse as with Space held on the focused button, and
// every repeat is one step of the study's own, so its step and its limits
// hold. No other button repeats.
#include "studyfixture.h"

#include "ui/steprepeat.h"
#include "ui/studywindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

enum class Quantity { Reglage, Bond, AmplitudeCourant };
enum class Input { Mouse, Keyboard };

struct StepCase {
    const char *item;     // menu entry that sets the window up
    const char *button;
    Quantity quantity;    // the setting the button moves
    double step;          // its step; 0: the window's step ("Bond"), signed by the button
    int sign;             // +1 for "+", -1 for "-"
    double limit;         // where the button stops
    bool focusToImprimer; // the study puts the focus on Imprimer after a step
};

// One case per kind of step and limit, over every family; Monophase and
// TrainOnde are windows of the toolkit's own, the others faces over the engine.
const StepCase Cases[] = {
    {"MonoToutThyristors", "BPPlus", Quantity::Reglage, 0, +1, 170, true},
    {"MonoToutThyristors", "BPMoins", Quantity::Reglage, 0, -1, 0, true},
    {"TriToutThyristors", "BPPlusBond", Quantity::Bond, 1, +1, 30, true},
    {"TriToutThyristors", "BPMoinsBond", Quantity::Bond, 1, -1, 1, true},
    {"Serie", "BPMoins", Quantity::Reglage, 0, -1, 10, true},
    {"Serie", "BPPlusBond", Quantity::Bond, 1, +1, 10, true},
    {"Courant", "BPPlus", Quantity::Reglage, 10, +1, 100, true},
    {"Courant", "BPPlusCouple", Quantity::AmplitudeCourant, 5, +1, 50, false},
    {"Courant", "BPMoinsCouple", Quantity::AmplitudeCourant, 5, -1, 5, false},
    {"Monophase", "BPPlus", Quantity::Reglage, 0, +1, 180, true},
    {"TrainOnde", "BPMoins", Quantity::Reglage, 10, -1, 0, true},
};

double valueOf(const SharedState &state, Quantity quantity)
{
    switch (quantity) {
    case Quantity::Bond:
        return state.Bond;
    case Quantity::AmplitudeCourant:
        return state.AmplitudeCourant;
    case Quantity::Reglage:
        break;
    }
    return state.Reglage;
}

// The setting after one step from `value`, stopped at the limit.
double nextValue(const StepCase &c, double step, double value)
{
    const double next = value + c.sign * step;
    return c.sign > 0 ? std::min(next, c.limit) : std::max(next, c.limit);
}

// A spin box's timing: the first repeat after 500 ms, then one every 100 ms.
constexpr int RepeatDelayMs = 500;
constexpr int RepeatIntervalMs = 100;

// Steps a hold of `heldMs` gives: one at the release, and the repeats due
// at 500 ms, 600 ms, ... while the button was down.
int expectedSteps(qint64 heldMs)
{
    if (heldMs < RepeatDelayMs)
        return 1;
    return 1 + 1 + int((heldMs - RepeatDelayMs) / RepeatIntervalMs);
}

// Runs the event loop for that long, timers and all.
void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void sendSpace(QWidget *window, bool press, bool autoRepeat)
{
    QTest::simulateEvent(window->windowHandle(), press, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                         autoRepeat);
}

// Holds the button for `holdMs` with the mouse, or with Space held on it and
// the keyboard's own auto-repeat (a release and a press, both marked as
// repeats, every 33 ms after 250 ms, as X sends them). Gives how long the
// button was held.
qint64 hold(QAbstractButton *button, Input input, int holdMs, QElapsedTimer &held)
{
    QWidget *window = button->window();
    if (input == Input::Mouse) {
        QTest::mousePress(button, Qt::LeftButton);
        held.start();
        runEvents(holdMs);
        const qint64 elapsed = held.elapsed();
        QTest::mouseRelease(button, Qt::LeftButton);
        return elapsed;
    }
    button->setFocus(Qt::TabFocusReason);
    sendSpace(window, true, false);
    held.start();
    QTimer keyboardRepeat;
    QObject::connect(&keyboardRepeat, &QTimer::timeout, window, [window] {
        sendSpace(window, false, true);
        sendSpace(window, true, true);
    });
    QTimer::singleShot(std::min(250, holdMs), &keyboardRepeat, [&keyboardRepeat] { keyboardRepeat.start(33); });
    runEvents(holdMs);
    keyboardRepeat.stop();
    const qint64 elapsed = held.elapsed();
    sendSpace(window, false, false);
    return elapsed;
}

struct HoldResult {
    qint64 heldMs = 0;
    QList<double> values;     // the setting after each step
    QList<qint64> repeatAtMs; // when each repeat fired, from the press
};

HoldResult holdAndRecord(StudyWindow &window, QAbstractButton *button, Quantity quantity, Input input, int holdMs)
{
    HoldResult result;
    QElapsedTimer held;
    // Connected after the window's own handler: sees the setting after the step.
    const QMetaObject::Connection recording = QObject::connect(
        button, &QAbstractButton::clicked, &window, [&] { result.values << valueOf(window.state(), quantity); });
    // A repeat releases the button while it stays down, before its click.
    const QMetaObject::Connection timing = QObject::connect(button, &QAbstractButton::released, &window, [&] {
        if (button->isDown())
            result.repeatAtMs << held.elapsed();
    });
    result.heldMs = hold(button, input, holdMs, held);
    QCoreApplication::processEvents();
    QObject::disconnect(recording);
    QObject::disconnect(timing);
    return result;
}

} // namespace

Q_DECLARE_METATYPE(Input)

class StepRepeatTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("CUPS_SERVER", "/nonexistent/kestrava-test.sock"); }

    void onlyTheStepButtonsRepeat();
    void pressAndHold_data();
    void pressAndHold();
};

void StepRepeatTest::onlyTheStepButtonsRepeat()
{
    StudyFixture fixture;
    QSet<QString> stepButtonsSeen;
    for (const char *item : {"MonoToutThyristors", "TriToutThyristors", "Monophase", "TrainOnde", "Serie", "Courant"}) {
        QWidget &window = fixture.open<QWidget>(item);
        for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            const QString where = QString("%1 %2").arg(item, button->objectName());
            const bool stepButton = StepRepeat::isStepButton(button->objectName());
            QVERIFY2(button->autoRepeat() == stepButton, qPrintable(where));
            if (!stepButton)
                continue;
            stepButtonsSeen << button->objectName();
            QVERIFY2(button->autoRepeatDelay() == RepeatDelayMs, qPrintable(where));
            QVERIFY2(button->autoRepeatInterval() == RepeatIntervalMs, qPrintable(where));
        }
    }
    QCOMPARE(stepButtonsSeen, (QSet<QString>{"BPPlus", "BPMoins", "BPPlusBond", "BPMoinsBond", "BPPlusCouple",
                                            "BPMoinsCouple"}));
}

void StepRepeatTest::pressAndHold_data()
{
    QTest::addColumn<int>("caseIndex");
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("holdMs");
    for (int i = 0; i < int(std::size(Cases)); ++i) {
        const QString name = QString("%1 %2").arg(Cases[i].item, Cases[i].button);
        QTest::newRow(qPrintable(name + " click")) << i << Input::Mouse << 0;
        QTest::newRow(qPrintable(name + " Space")) << i << Input::Keyboard << 0;
        QTest::newRow(qPrintable(name + " held 1.5 s")) << i << Input::Mouse << 1500;
        QTest::newRow(qPrintable(name + " Space held 1.5 s")) << i << Input::Keyboard << 1500;
    }
    // A slow click, still shorter than the delay, is one step too.
    QTest::newRow("MonoToutThyristors BPPlus slow click") << 0 << Input::Mouse << 250;
    QTest::newRow("Courant BPPlusCouple slow Space") << 7 << Input::Keyboard << 250;
}

void StepRepeatTest::pressAndHold()
{
    QFETCH(int, caseIndex);
    QFETCH(Input, input);
    QFETCH(int, holdMs);
    const StepCase &c = Cases[caseIndex];

    // A machine busy elsewhere fires the repeats late, never early: fewer
    // steps than the time held may be its doing, so the hold is tried again
    // (up to three times); more steps never are.
    for (int attempt = 1;; ++attempt) {
        StudyFixture fixture;
        auto &window = fixture.open<StudyWindow>(c.item);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *button = window.findChild<QAbstractButton *>(c.button);
        QVERIFY(button && button->isVisible() && button->isEnabled());
        const double step = c.step ? c.step : window.state().Bond;
        const double start = valueOf(window.state(), c.quantity);

        const HoldResult result = holdAndRecord(window, button, c.quantity, input, holdMs);
        const int steps = int(result.values.size());
        const int expected = expectedSteps(result.heldMs);
        const QString counts = QString("%1 step(s) in %2 ms held, %3 expected (attempt %4)")
                                   .arg(steps)
                                   .arg(result.heldMs)
                                   .arg(expected)
                                   .arg(attempt);

        // Every step is one of the study's, and none goes past the limit.
        double value = start;
        for (int i = 0; i < steps; ++i) {
            value = nextValue(c, step, value);
            QVERIFY2(qFuzzyCompare(1 + result.values[i], 1 + value),
                     qPrintable(QString("step %1: %2, not %3").arg(i + 1).arg(result.values[i]).arg(value)));
        }
        QVERIFY2(qFuzzyCompare(1 + valueOf(window.state(), c.quantity), 1 + value), qPrintable(counts));
        // Once let go, the focus is where the study puts it after a step.
        QWidget *focus = c.focusToImprimer ? static_cast<QWidget *>(window.imprimer()) : button;
        QVERIFY2(window.focusWidget() == focus,
                 qPrintable(window.focusWidget() ? window.focusWidget()->objectName() : QString("no focus")));

        // Each repeat is one step, and the release gives the last.
        QVERIFY2(result.repeatAtMs.size() == steps - 1, qPrintable(counts));
        // The repeats come no sooner than the delay, then the interval,
        // allows (a busy machine only delays them; timers may fire a little
        // early, and the clock starts once the press is taken).
        for (int i = 0; i < int(result.repeatAtMs.size()); ++i) {
            const qint64 since = result.repeatAtMs[i] - (i == 0 ? 0 : result.repeatAtMs[i - 1]);
            const int soonest = (i == 0 ? RepeatDelayMs : RepeatIntervalMs) * 9 / 10;
            QVERIFY2(since >= soonest, qPrintable(QString("repeat %1 after %2 ms").arg(i + 1).arg(since)));
        }
        if (result.heldMs < RepeatDelayMs - 50) {
            QVERIFY2(steps == 1, qPrintable(counts));
            return;
        }
        QVERIFY2(steps <= expected + 1, qPrintable(counts));
        if (steps >= expected - 1)
            return;
        if (attempt == 3)
            QFAIL(qPrintable(counts));
        qWarning("%s", qPrintable(counts + ": trying again"));
    }
}

QTEST_MAIN(StepRepeatTest)
#include "steprepeat_test.moc"

// The chopper window driven through its menu entries, its real buttons and
// its braking timer. The timer is ticked by the test, never by waiting: its
// own timer events are held back so that the count of ticks is the test's.
#include "studyfixture.h"
#include "facereading.h"
#include "windowreading.h"
#include "scriptedasker.h"

#include "choppers/desktop/hach.h"
#include "choppers/hachdrawing.h"
#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "ui/studyface.h"
#include "ui/controls.h"
#include "ui/picture.h"
#include "ui/valeur.h"

#include <QApplication>
#include <QGroupBox>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Captions of the three studies, checked after each set-up.
const QString Serie = QStringLiteral("Hacheur série (dévolteur)");
const QString Parallele = QStringLiteral("Hacheur parallèle (survolteur)");
const QString Reversible = QStringLiteral("Hacheur réversible");
// Caption and prompts of the calculator's questions. calculator picks the prompt expected for each
// entry, E or a.
const QString CalculCaption = QStringLiteral("Calcul de la valeur moyenne de la tension Uc");
const QString VoltagePrompt = QStringLiteral("Valeur moyenne de la tension\r\nE   (6 à 1000v):");
const QString DutyCyclePrompt = QStringLiteral("Valeur du rapport cyclique\r\na   (0.1 à 0.9):");
// SeriesText is the series study's commentary. BrakingText is the parallel study's commentary from
// the second braking tick until the motor stops. MotorSentence ends the reversible commentary
// whenever the duty cycle is off 0.5.
const QString SeriesText = QStringLiteral(
    "On suppose que la valeur moyenne du courant   ic  est constante (cas du fonctionnement à couple constant).");
const QString BrakingText = QStringLiteral(
    "Le moteur ralentit.\r\n\r\nOn suppose que la valeur moyenne du courant   im  est constante (cas du freinage "
    "à couple constant).");
const QString MotorSentence = QStringLiteral(
    "On suppose que la valeur moyenne du courant   ic  est constante (cas du fonctionnement d'un moteur à couple "
    "constant).");

// Swallows the timer's own events: it stays active with its interval, but
// only the test makes it tick.
class HeldTimer : public QObject {
public:
    // Filters the timer's own Timer events, so a started QTimer reports itself active with its
    // interval but never fires by itself. Only tick makes it fire, which keeps the count of
    // braking steps exact however long a test runs.
    explicit HeldTimer(QTimer *timer)
        : m_timer(timer)
    {
        timer->installEventFilter(this);
    }
    // QPointer becomes null if the timer is destroyed first, so the filter is removed only from a
    // timer that still exists.
    ~HeldTimer() override
    {
        if (m_timer)
            m_timer->removeEventFilter(this);
    }
    // One tick, as the timer gives it.
    void tick(int times = 1)
    {
        // Emits timeout with a direct connection, so every connected slot has finished before tick
        // returns. For example, tick(5) during braking raises Reglage by five steps of Bond.
        for (int i = 0; i < times; ++i)
            QMetaObject::invokeMethod(m_timer, "timeout", Qt::DirectConnection);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returns true, and so swallows the event, only for Timer events of the held timer. Every
        // other event reaches it as usual.
        return watched == m_timer && event->type() == QEvent::Timer;
    }

private:
    QPointer<QTimer> m_timer;
};

// Answers like ScriptedAsker, and lets something happen while each question
// or result is on screen (as timer ticks do while the dialog waits).
class BusyAsker : public ScriptedAsker {
public:
    // Runs meanwhile before each question and before the result, then answers as ScriptedAsker
    // would. With held.tick() as meanwhile, it gives one braking tick per dialog shown.
    BusyAsker(QStringList answers, std::function<void()> meanwhile)
        : ScriptedAsker(std::move(answers))
        , m_meanwhile(std::move(meanwhile))
    {
    }
    QString ask(const QString &caption, const QString &prompt, const QString &defaultText) override
    {
        m_meanwhile();
        return ScriptedAsker::ask(caption, prompt, defaultText);
    }
    void showResult(const QString &caption, const QString &text) override
    {
        m_meanwhile();
        ScriptedAsker::showResult(caption, text);
    }

private:
    std::function<void()> m_meanwhile;
};

// Runs a drawing routine on a fresh canvas with a default SharedState in which only Reglage is
// set. For example, drawingOf(GrapheParallele, 10) is what the first braking tick should leave on
// the surface.
std::vector<DrawOp> drawingOf(void (*routine)(Canvas &, SharedState &), double reglage)
{
    RecordingCanvas canvas;
    SharedState ep;
    ep.Reglage = reglage;
    routine(canvas, ep);
    return canvas.operations();
}

// What the surface must hold once braking has reached its end.
std::vector<DrawOp> stoppedMotor()
{
    RecordingCanvas canvas;
    HachDrawing::StoppedMotor(canvas);
    return canvas.operations();
}


// Every named control that would be on screen, with its text when it has one.
QStringList controlsShown(Hach &hach)
{
    QStringList out;
    for (QWidget *w : hach.findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(&hach))
            continue;
        QString entry = w->objectName();
        if (auto *box = qobject_cast<DisplayBox *>(w))
            entry += "=" + box->text();
        out << entry;
    }
    return out;
}

// Also false when no child has that name. isVisibleTo is false for a control inside a hidden frame
// even when the control itself is not hidden.
bool shown(Hach &hach, const char *name)
{
    auto *w = hach.findChild<QWidget *>(name);
    return w && w->isVisibleTo(&hach);
}

// Opens the parallel study and presses Freinage, which leaves Reglage 10, Bond 1 and Timer1
// running. The caller then holds the timer and counts ticks from there.
Hach &startBraking(StudyFixture &fixture)
{
    Hach &hach = fixture.open<Hach>("Parallele");
    StudyFixture::click(hach, "Freinage");
    return hach;
}

} // namespace

class HachTest : public QObject {
    Q_OBJECT
private slots:
    // The default locale is US English, so the window's computed texts use a point, as
    // QString::number does. displayTexts changes the locale and sets this one back at its end.
    void initTestCase()
    {
        qputenv("CUPS_SERVER", "/nonexistent/kestrava-test.sock");
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void controlsInTheirPlaces();
    void manualSetUps_data();
    void manualSetUps();
    void parallelSetUpDrawsNothingAndKeepsItsSettings();
    void dutyCycleButtonsClampAndRedraw_data();
    void dutyCycleButtonsClampAndRedraw();
    void stepButtonsOnlyChangeTheStep();
    void reversibleCommentaryFollowsTheDutyCycle_data();
    void reversibleCommentaryFollowsTheDutyCycle();
    void brakingTickByTick();
    void restartAfterTheMotorStopped();
    void brakingGoesOnWhileAnotherWindowIsUsed();
    void brakingGoesOnWhileTheDialogWaits();
    void brakingGoesOnUnderTheModalDialog();
    void setUpDuringBrakingStopsTheTimer_data();
    void setUpDuringBrakingStopsTheTimer();
    void displayTexts_data();
    void displayTexts();
    void calculator_data();
    void calculator();
    void printingLeavesEveryControlAsItWas_data();
    void printingLeavesEveryControlAsItWas();
};

// Rectangles are taken in window coordinates through mapTo, so controls nested in frames are
// compared where they appear in the window. Timer1 exists with a 100 ms interval but does not run
// until Freinage.
void HachTest::controlsInTheirPlaces()
{
    StudyFixture fixture;
    Hach &hach = fixture.open<Hach>("Serie");
    struct Place {
        const char *name;
        QRect geometry; // in the window
    };
    const Place places[] = {
        {"Frame1", {0, 8, 169, 289}},        {"ImageSerie", {8, 32, 150, 250}},
        {"FrameBond", {176, 8, 113, 57}},    {"FrameRetard", {176, 72, 113, 57}},
        {"BPMoins", {184, 96, 25, 25}},      {"BPPlus", {256, 96, 25, 25}},
        {"TextAngle", {208, 96, 49, 33}},    {"Freinage", {184, 24, 97, 33}},
        {"Recommencer", {184, 64, 97, 29}},  {"TextCommentaire", {176, 136, 113, 153}},
        {"Imprimer", {232, 304, 41, 33}},    {"Calcul", {216, 344, 73, 33}},
        {"Frame7", {0, 312, 209, 65}},       {"TextValeur", {8, 336, 193, 33}},
        {"Label1", {296, 8, 329, 369}},
    };
    for (const Place &place : places) {
        auto *w = hach.findChild<QWidget *>(place.name);
        QVERIFY2(w, place.name);
        QCOMPARE(QRect(w->mapTo(&hach, QPoint(0, 0)), w->size()), place.geometry);
    }
    // The timer is found by its object name, the same one hach.timer1() returns elsewhere.
    auto *timer = hach.findChild<QTimer *>("Timer1");
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 100);
    QVERIFY(!timer->isActive());
    QCOMPARE(hach.freinage()->toolTip(), QStringLiteral("Mise en service du hacheur"));
    QCOMPARE(hach.recommencer()->toolTip(), QStringLiteral("Recommencer le cycle de freinage"));
    QCOMPARE(hach.frameRetard()->title(), QStringLiteral("Rapport cyclique"));
    QCOMPARE(hach.frameBond()->title(), QStringLiteral("Bonds de : "));
    for (QWidget *button : {static_cast<QWidget *>(hach.imprimer()), static_cast<QWidget *>(hach.calcul())})
        QCOMPARE(controlsCovering(hach, button), QStringList());
}

// The series set-up writes its texts with a comma and the reversible one with a point.
// displayTexts shows that these literals keep their separator under any locale.
void HachTest::manualSetUps_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("schematic");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("bond");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("comment");
    QTest::newRow("series") << "Serie" << Serie << "ImageSerie" << "a = 0,5" << "0,05"
                            << QStringLiteral("Uc(moy) = a  ×  E\r\na : rapport cyclique") << SeriesText;
    QTest::newRow("reversible") << "Reversible" << Reversible << "ImageReversible" << "a = 0.5" << "0.05"
                                << QStringLiteral("Uc(moy) =  E (2a-1)\r\na : rapport cyclique")
                                << QStringLiteral("Arrêt du moteur");
}

void HachTest::manualSetUps()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, schematic);
    QFETCH(QString, angle);
    QFETCH(QString, bond);
    QFETCH(QString, formula);
    QFETCH(QString, comment);

    // Thirty braking ticks come first, so the set-up below must undo a running parallel study as
    // well as set up its own.
    StudyFixture fixture;
    // Another study of the window first: the set-up starts afresh.
    Hach &hach = startBraking(fixture);
    HeldTimer held(hach.timer1());
    held.tick(30);
    fixture.open<Hach>(item);

    QVERIFY(hach.isVisible());
    QCOMPARE(hach.caption(), caption);
    QCOMPARE(visibleSchematics(hach), QStringList{schematic});
    QCOMPARE(hach.textAngle()->text(), angle);
    QCOMPARE(hach.textBond()->text(), bond);
    QCOMPARE(hach.textValeur()->text(), formula);
    QCOMPARE(hach.textCommentaire()->text(), comment);
    // Both manual set-ups start at Reglage 50 and Bond 5, shown as a = 0.5 changing by 0.05, with
    // OrigineX at 300.
    QCOMPARE(hach.state().Reglage, 50.0);
    QCOMPARE(hach.state().Bond, 5);
    QCOMPARE(hach.state().OrigineX, 300.0);
    for (const char *name : {"Imprimer", "FrameBond", "FrameRetard", "BPMoins", "BPPlus", "BPMoinsBond",
                             "BPPlusBond", "Calcul", "Frame7"})
        QVERIFY2(shown(hach, name), name);
    // The braking buttons are hidden in the manual studies, and the timer is stopped.
    QVERIFY(!shown(hach, "Freinage"));
    QVERIFY(!shown(hach, "Recommencer"));
    QVERIFY(!hach.timer1()->isActive());
    QCOMPARE(hach.focusWidget(), hach.imprimer());
    const auto routine = item == "Serie" ? HachDrawing::GrapheSerie : HachDrawing::GrapheReversible;
    QVERIFY(hach.surface().operations() == drawingOf(routine, 50));
}

// Bond is raised to 6 and Reglage to 56 in the series study. The parallel set-up must keep both
// and show them as 0.56 and 0.06, draw nothing and give no focus. A press in another study's
// window in between must not reach these settings.
void HachTest::parallelSetUpDrawsNothingAndKeepsItsSettings()
{
    StudyFixture fixture;
    Hach &hach = fixture.open<Hach>("Serie");
    QVERIFY(StudyFixture::click(hach, "BPPlusBond"));
    QVERIFY(StudyFixture::click(hach, "BPPlus"));
    QCOMPARE(hach.state().Reglage, 56.0);
    // Another window's settings are its own: they do not reach Hach.
    StudyFace &mono = fixture.open<StudyFace>("MonoToutThyristors");
    QVERIFY(StudyFixture::click(mono, "BPPlus"));
    hach.calcul()->setFocus();

    fixture.open<Hach>("Parallele");
    QCOMPARE(hach.caption(), Parallele);
    QVERIFY(hach.surface().operations().empty());
    QCOMPARE(hach.textCommentaire()->text(), QStringLiteral("Le moteur tourne."));
    QCOMPARE(hach.textValeur()->text(), QStringLiteral("Uc(moy) =  E (1-a)\r\na : rapport cyclique"));
    QCOMPARE(visibleSchematics(hach), QStringList{"ImageParallele"});
    QCOMPARE(hach.state().Reglage, 56.0);
    QCOMPARE(hach.state().Bond, 6);
    QCOMPARE(hach.textAngle()->text(), QStringLiteral("a= 0.56"));
    QCOMPARE(hach.textBond()->text(), QStringLiteral("0.06"));
    QCOMPARE(mono.state().Reglage, 100.0);
    for (const char *name : {"Freinage", "Calcul", "Frame7", "TextCommentaire"})
        QVERIFY2(shown(hach, name), name);
    for (const char *name : {"Imprimer", "FrameBond", "FrameRetard", "Recommencer"})
        QVERIFY2(!shown(hach, name), name);
    // isHidden checks each button's own hidden flag, not only whether something around it hides
    // it.
    QVERIFY(hach.bpMoins()->isHidden());
    QVERIFY(hach.bpPlus()->isHidden());
    QVERIFY(!hach.timer1()->isActive());
    QVERIFY(hach.isVisible());
    QCOMPARE(hach.focusWidget(), hach.calcul()); // no focus given
}

// Bond starts at 5 and stepPresses moves it first, so 2 gives 7 and -4 gives 1. Reglage stays
// within 10 to 90, so from 50 a step of 7 gives 43, 36, 29, 22, 15 and then stops at 10 instead of
// 8.
void HachTest::dutyCycleButtonsClampAndRedraw_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("stepPresses");   // on BPPlusBond (> 0) or BPMoinsBond (< 0) first
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<double>>("values"); // Reglage after each press
    QTest::newRow("series up to 90") << "Serie" << 0 << "BPPlus"
                                     << QList<double>{55, 60, 65, 70, 75, 80, 85, 90, 90, 90};
    QTest::newRow("series down by 10") << "Serie" << 5 << "BPMoins" << QList<double>{40, 30, 20, 10, 10};
    QTest::newRow("step 7 down stops at 10") << "Serie" << 2 << "BPMoins"
                                             << QList<double>{43, 36, 29, 22, 15, 10};
    QTest::newRow("step 7 up stops at 90") << "Reversible" << 2 << "BPPlus" << QList<double>{57, 64, 71, 78, 85, 90};
    QTest::newRow("reversible down by 1") << "Reversible" << -4 << "BPMoins" << QList<double>{49, 48};
}

void HachTest::dutyCycleButtonsClampAndRedraw()
{
    QFETCH(QString, item);
    QFETCH(int, stepPresses);
    QFETCH(QString, button);
    QFETCH(QList<double>, values);

    StudyFixture fixture;
    Hach &hach = fixture.open<Hach>(item);
    if (stepPresses != 0)
        QVERIFY(StudyFixture::click(hach, stepPresses > 0 ? "BPPlusBond" : "BPMoinsBond", std::abs(stepPresses)));
    const auto routine = item == "Serie" ? HachDrawing::GrapheSerie : HachDrawing::GrapheReversible;
    for (double value : values) {
        hach.calcul()->setFocus();
        QVERIFY(StudyFixture::click(hach, button));
        QCOMPARE(hach.state().Reglage, value);
        // After a press the text is "a= " followed by the duty cycle as a fraction, so 55 gives
        // "a= 0.55". Under the US default this matches QString::number.
        QCOMPARE(hach.textAngle()->text(), "a= " + QString::number(value / 100));
        QVERIFY(hach.surface().operations() == drawingOf(routine, value));
        // The focus is moved to Calcul before each press, so this shows that every press hands it
        // back to Imprimer.
        QCOMPARE(hach.focusWidget(), hach.imprimer());
    }
}

// Bond stays within 1 to 10 here: 5 + 4 = 9, three more presses stop at 10, and twelve down stop
// at 1. Bond is shown as Bond / 100, so 10 reads "0.1". The duty cycle, its set-up text and the
// surface revision stay as they were.
void HachTest::stepButtonsOnlyChangeTheStep()
{
    StudyFixture fixture;
    Hach &hach = fixture.open<Hach>("Serie");
    const auto revision = hach.surface().revision();
    QVERIFY(StudyFixture::click(hach, "BPPlusBond", 4));
    QCOMPARE(hach.state().Bond, 9);
    QCOMPARE(hach.textBond()->text(), QStringLiteral("0.09"));
    QVERIFY(StudyFixture::click(hach, "BPPlusBond", 3));
    QCOMPARE(hach.state().Bond, 10);
    QCOMPARE(hach.textBond()->text(), QStringLiteral("0.1"));
    QVERIFY(StudyFixture::click(hach, "BPMoinsBond", 12));
    QCOMPARE(hach.state().Bond, 1);
    QCOMPARE(hach.textBond()->text(), QStringLiteral("0.01"));
    QCOMPARE(hach.state().Reglage, 50.0);
    QCOMPARE(hach.textAngle()->text(), QStringLiteral("a = 0,5"));
    QCOMPARE(hach.surface().revision(), revision);
    QCOMPARE(hach.focusWidget(), hach.imprimer());
}

// Above 0.5 the commentary names one direction of rotation and below 0.5 the other, each followed
// by MotorSentence.
void HachTest::reversibleCommentaryFollowsTheDutyCycle_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("comment");
    const QString sens1 = QStringLiteral("Rotation du moteur dans le sens 1\r\n\r\n") + MotorSentence;
    const QString sens2 = QStringLiteral("Rotation du moteur dans le sens 2\r\n\r\n") + MotorSentence;
    QTest::newRow("0.55") << "BPPlus" << 1 << sens1;
    QTest::newRow("0.9") << "BPPlus" << 9 << sens1;
    QTest::newRow("0.45") << "BPMoins" << 1 << sens2;
    QTest::newRow("0.1") << "BPMoins" << 9 << sens2;
}

void HachTest::reversibleCommentaryFollowsTheDutyCycle()
{
    QFETCH(QString, button);
    QFETCH(int, presses);
    QFETCH(QString, comment);
    StudyFixture fixture;
    Hach &hach = fixture.open<Hach>("Reversible");
    QVERIFY(StudyFixture::click(hach, button, presses));
    QCOMPARE(hach.textCommentaire()->text(), comment);
    // And back to the stop.
    QVERIFY(StudyFixture::click(hach, button == "BPPlus" ? "BPMoins" : "BPPlus", presses == 1 ? 1 : 8));
    QCOMPARE(hach.state().Reglage, 50.0);
    QCOMPARE(hach.textCommentaire()->text(), QStringLiteral("Arrêt du moteur"));
}

// Each braking tick draws the current Reglage and then raises it by Bond, which Freinage sets to 1
// from a start of 10. Ticks 1 to 80 therefore draw 0.10 to 0.89, and the 80th tick also ends
// braking at 0.9.
void HachTest::brakingTickByTick()
{
    StudyFixture fixture;
    Hach &hach = fixture.open<Hach>("Serie");
    QVERIFY(StudyFixture::click(hach, "BPMoins")); // a= 0.45, left in TextAngle
    fixture.open<Hach>("Parallele");
    HeldTimer held(hach.timer1());

    // Freinage shows the duty cycle without its buttons, shows Imprimer in place of Freinage, and
    // draws nothing until the first tick.
    QVERIFY(StudyFixture::click(hach, "Freinage"));
    QCOMPARE(hach.state().Reglage, 10.0);
    QCOMPARE(hach.state().Bond, 1);
    QVERIFY(hach.timer1()->isActive());
    QCOMPARE(hach.timer1()->interval(), 100);
    QVERIFY(shown(hach, "FrameRetard"));
    QVERIFY(shown(hach, "TextAngle"));
    QVERIFY(!shown(hach, "BPMoins") && !shown(hach, "BPPlus"));
    QVERIFY(shown(hach, "Imprimer"));
    QVERIFY(!shown(hach, "Freinage"));
    QCOMPARE(hach.textAngle()->text(), QStringLiteral("a= 0.45")); // until the first tick
    QVERIFY(hach.surface().operations().empty());

    // First tick: a = 0.10 drawn, still "Le moteur tourne.", the next duty cycle shown.
    held.tick();
    QVERIFY(hach.surface().operations() == drawingOf(HachDrawing::GrapheParallele, 10));
    QCOMPARE(hach.textCommentaire()->text(), QStringLiteral("Le moteur tourne."));
    QCOMPARE(hach.state().Reglage, 11.0);
    QCOMPARE(hach.textAngle()->text(), QStringLiteral("a = 0.11"));

    // From the second tick the motor slows down.
    for (int drawn = 11; drawn <= 88; ++drawn) {
        // Ticks 2 to 79 draw 0.11 to 0.88 and each leaves Reglage one above what it drew.
        held.tick();
        QVERIFY2(hach.surface().operations() == drawingOf(HachDrawing::GrapheParallele, drawn),
                 qPrintable(QString::number(drawn)));
        QCOMPARE(hach.textCommentaire()->text(), BrakingText);
        QCOMPARE(hach.state().Reglage, drawn + 1.0);
        QCOMPARE(hach.textAngle()->text(), "a = " + QString::number((drawn + 1) / 100.0));
        QVERIFY(hach.timer1()->isActive());
    }
    QCOMPARE(hach.state().OrigineX, 300.0);

    // The 80th tick draws 0.89 and replaces it at once by the stopped motor.
    held.tick();
    // Once stopped, Reglage rests at 90 with its text and Recommencer is offered. Imprimer and
    // FrameRetard are hidden, while Calcul stays.
    QVERIFY(hach.surface().operations() == stoppedMotor());
    QCOMPARE(hach.textCommentaire()->text(), QStringLiteral("Le moteur est arrêté."));
    QCOMPARE(hach.state().Reglage, 90.0);
    QCOMPARE(hach.textAngle()->text(), QStringLiteral("a = 0.9"));
    QVERIFY(!hach.timer1()->isActive());
    QVERIFY(shown(hach, "Recommencer"));
    QVERIFY(!shown(hach, "FrameRetard"));
    QVERIFY(!shown(hach, "Imprimer"));
    QVERIFY(shown(hach, "Calcul"));
}

// Eighty ticks run braking to its end before Recommencer is pressed.
void HachTest::restartAfterTheMotorStopped()
{
    StudyFixture fixture;
    Hach &hach = startBraking(fixture);
    HeldTimer held(hach.timer1());
    held.tick(80);
    QVERIFY(!hach.timer1()->isActive());

    QVERIFY(StudyFixture::click(hach, "Recommencer"));
    // Recommencer clears the drawing and shows Freinage again while Reglage stays at 0.9. Imprimer
    // stays hidden until braking runs again.
    QVERIFY(hach.surface().operations().empty());
    QCOMPARE(hach.textCommentaire()->text(), QStringLiteral("Le moteur tourne."));
    QVERIFY(!shown(hach, "Recommencer"));
    QVERIFY(shown(hach, "Freinage"));
    QVERIFY(!shown(hach, "Imprimer"));
    QCOMPARE(hach.state().Reglage, 90.0);
    QCOMPARE(hach.textAngle()->text(), QStringLiteral("a = 0.9"));

    // A new start brakes from 0.10 again.
    QVERIFY(StudyFixture::click(hach, "Freinage"));
    QVERIFY(shown(hach, "Imprimer"));
    QVERIFY(hach.timer1()->isActive());
    // The restart begins again at 10, so two ticks draw 0.10 and then 0.11 and leave 12.
    held.tick(2);
    QVERIFY(hach.surface().operations() == drawingOf(HachDrawing::GrapheParallele, 11));
    QCOMPARE(hach.state().Reglage, 12.0);
}

// Three ticks leave Reglage at 13 before Mono's window is used, and Mono's settings are captured
// after its own press.
void HachTest::brakingGoesOnWhileAnotherWindowIsUsed()
{
    StudyFixture fixture;
    Hach &hach = startBraking(fixture);
    HeldTimer held(hach.timer1());
    held.tick(3);

    StudyFace &mono = fixture.open<StudyFace>("MonoToutThyristors");
    QVERIFY(StudyFixture::click(mono, "BPPlus"));
    const SharedState monoBefore = mono.state();
    const auto monoDrawing = mono.surface().operations();
    const auto monoRevision = mono.surface().revision();
    const QString monoAngle = boxText(mono, "TextAngle");

    // Five more ticks while Mono is in use: 13 + 5 = 18, with 0.17 as the last drawing.
    held.tick(5);
    QVERIFY(hach.timer1()->isActive());
    QCOMPARE(hach.state().Reglage, 18.0);
    QCOMPARE(hach.state().Bond, 1);
    QVERIFY(hach.surface().operations() == drawingOf(HachDrawing::GrapheParallele, 17));
    // Mono: settings, drawing and display as they were.
    QCOMPARE(mono.state().Reglage, monoBefore.Reglage);
    QCOMPARE(mono.state().Bond, monoBefore.Bond);
    QCOMPARE(mono.state().AnglePixel, monoBefore.AnglePixel);
    QCOMPARE(mono.state().OrigineX, monoBefore.OrigineX);
    QCOMPARE(mono.surface().revision(), monoRevision);
    QVERIFY(mono.surface().operations() == monoDrawing);
    QCOMPARE(boxText(mono, "TextAngle"), monoAngle);

    // Mono's buttons still work on Mono's own settings meanwhile.
    QVERIFY(StudyFixture::click(mono, "BPMoins"));
    QCOMPARE(mono.state().Reglage, 90.0);
    QCOMPARE(hach.state().Reglage, 18.0);
}

// Three ticks leave 13. Mono's calculator then adds one tick per question and per result, giving
// 16 with 0.15 drawn.
void HachTest::brakingGoesOnWhileTheDialogWaits()
{
    StudyFixture fixture;
    Hach &hach = startBraking(fixture);
    HeldTimer held(hach.timer1());
    held.tick(3);

    // Mono's calculator: two questions and the result, one tick during each.
    StudyFace &mono = fixture.open<StudyFace>("MonoToutThyristors");
    const SharedState monoBefore = mono.state();
    const auto monoDrawing = mono.surface().operations();
    {
        // Two answers and one result make three calls to the asker, so three ticks.
        BusyAsker asker({"400", "60"}, [&] { held.tick(); });
        QVERIFY(StudyFixture::click(mono, "Calcul"));
        QCOMPARE(asker.results.size(), 1);
    }
    QVERIFY(hach.timer1()->isActive());
    QCOMPARE(hach.state().Reglage, 16.0);
    QVERIFY(hach.surface().operations() == drawingOf(HachDrawing::GrapheParallele, 15));
    QCOMPARE(mono.state().Reglage, monoBefore.Reglage);
    QCOMPARE(mono.state().AnglePixel, monoBefore.AnglePixel);
    QVERIFY(mono.surface().operations() == monoDrawing);

    // Hach's own calculator during braking: the ticks go on, the result is
    // the one of the values typed, whatever the duty cycle on screen.
    {
        // The typed a = 0.5 gives 400 × 0.5 = 200, although braking meanwhile shows other values
        // on screen. The three ticks raise Reglage from 16 to 19.
        BusyAsker asker({"400", "0.5"}, [&] { held.tick(); });
        QVERIFY(StudyFixture::click(hach, "Calcul"));
        QCOMPARE(asker.results, QStringList{QStringLiteral("Valeur moyenne de la tension Uc :\r\n\r\n200  V")});
    }
    QVERIFY(hach.timer1()->isActive());
    QCOMPARE(hach.state().Reglage, 19.0);
    QCOMPARE(hach.textAngle()->text(), QStringLiteral("a = 0.19"));
    QCOMPARE(hach.textCommentaire()->text(), BrakingText);
}

void HachTest::brakingGoesOnUnderTheModalDialog()
{
    // The real dialog, modal: ticks delivered while it waits for the supply
    // voltage redraw the chopper behind it.
    StudyFixture fixture;
    Hach &hach = startBraking(fixture);
    HeldTimer held(hach.timer1());
    held.tick(3);

    bool dialogShown = false;
    bool runningMeanwhile = false;
    std::vector<DrawOp> drawingMeanwhile;
    // The single shot fires from the event loop run while click waits on the modal dialog. Four
    // ticks from 13 then draw up to 0.16 and leave 17, and every Valeur window is cancelled.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<Valeur *>(QApplication::activeModalWidget());
        dialogShown = dialog != nullptr;
        held.tick(4);
        runningMeanwhile = hach.timer1()->isActive();
        drawingMeanwhile = hach.surface().operations();
        // Cancelling every Valeur window ends the modal wait, so click returns and the recorded
        // values can be checked.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *valeur = qobject_cast<Valeur *>(w))
                valeur->annulerButton()->click();
    });
    QVERIFY(StudyFixture::click(hach, "Calcul"));
    QVERIFY(dialogShown);
    QVERIFY(runningMeanwhile);
    QVERIFY(drawingMeanwhile == drawingOf(HachDrawing::GrapheParallele, 16));
    QCOMPARE(hach.state().Reglage, 17.0);
    QVERIFY(hach.timer1()->isActive());
}

void HachTest::setUpDuringBrakingStopsTheTimer_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("series") << "Serie";
    QTest::newRow("parallel") << "Parallele";
    QTest::newRow("reversible") << "Reversible";
}

// Five ticks leave Reglage at 15 before another set-up is opened over the running braking.
void HachTest::setUpDuringBrakingStopsTheTimer()
{
    QFETCH(QString, item);
    StudyFixture fixture;
    Hach &hach = startBraking(fixture);
    HeldTimer held(hach.timer1());
    held.tick(5);

    const auto revision = hach.surface().revision();
    fixture.open<Hach>(item);
    // Stopped by the set-up: no tick can overdraw the new study.
    QVERIFY(!hach.timer1()->isActive());
    // The revision changes for every study, including the parallel one, which leaves the surface
    // empty.
    QVERIFY(hach.surface().revision() != revision);

    if (item == "Parallele") {
        QVERIFY(hach.surface().operations().empty());
        QCOMPARE(hach.textCommentaire()->text(), QStringLiteral("Le moteur tourne."));
        QVERIFY(shown(hach, "Freinage"));
        QVERIFY(!shown(hach, "FrameRetard"));
        QCOMPARE(hach.state().Reglage, 15.0); // where braking left it
    } else {
        QCOMPARE(hach.state().Reglage, 50.0);
        QCOMPARE(hach.state().Bond, 5);
        const auto routine = item == "Serie" ? HachDrawing::GrapheSerie : HachDrawing::GrapheReversible;
        QVERIFY(hach.surface().operations() == drawingOf(routine, 50));
    }
}

void HachTest::displayTexts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("point");
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << ",";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << ".";
}

// local writes an expected text with the row's decimal separator. Texts the window computes follow
// the default locale; the set-ups' literals do not.
void HachTest::displayTexts()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, point);
    QLocale::setDefault(locale);
    const auto local = [&point](const char *text) { return QString::fromLatin1(text).replace('.', point); };

    StudyFixture fixture;
    Hach &hach = fixture.open<Hach>("Serie");
    // The set-ups' literals keep their own separators.
    QCOMPARE(hach.textAngle()->text(), QStringLiteral("a = 0,5"));
    QCOMPARE(hach.textBond()->text(), QStringLiteral("0,05"));
    QVERIFY(StudyFixture::click(hach, "BPPlus"));
    QCOMPARE(hach.textAngle()->text(), local("a= 0.55"));
    // From Bond 5, four presses down give 1 and nine up give 10, shown as 0.01 and 0.1.
    QVERIFY(StudyFixture::click(hach, "BPMoinsBond", 4));
    QCOMPARE(hach.textBond()->text(), local("0.01"));
    QVERIFY(StudyFixture::click(hach, "BPPlusBond", 9));
    QCOMPARE(hach.textBond()->text(), local("0.1"));
    // Bond is now 10, so BPMoins takes 55 to 45.
    QVERIFY(StudyFixture::click(hach, "BPMoins"));
    QCOMPARE(hach.textAngle()->text(), local("a= 0.45"));

    fixture.open<Hach>("Reversible");
    QCOMPARE(hach.textAngle()->text(), QStringLiteral("a = 0.5"));
    QCOMPARE(hach.textBond()->text(), QStringLiteral("0.05"));
    QVERIFY(StudyFixture::click(hach, "BPMoins"));
    QCOMPARE(hach.textAngle()->text(), local("a= 0.45"));

    fixture.open<Hach>("Parallele");
    HeldTimer held(hach.timer1());
    QVERIFY(StudyFixture::click(hach, "Freinage"));
    held.tick();
    QCOMPARE(hach.textAngle()->text(), local("a = 0.11"));
    // Seventy-nine more ticks make eighty in all, the end of braking at 0.9.
    held.tick(79);
    QCOMPARE(hach.textAngle()->text(), local("a = 0.9"));

    // Restores the default set in initTestCase for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Answers feed the questions in order, and prompts names which question each one was for. E must
// lie within 6 to 1000 and a within 0.1 to 0.9, or the same question is asked again. Results are
// shown rounded down to whole volts: series E × a, parallel E(1 − a), reversible E(2a − 1).
void HachTest::calculator_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("prompts"); // E or a, in order
    QTest::addColumn<QString>("result");      // empty: cancelled, nothing shown

    const QStringList ea = {"E", "a"};
    QTest::newRow("series 400 x 0.5") << "Serie" << QStringList{"400", "0.5"} << ea << "200";
    QTest::newRow("parallel 400, 0.5") << "Parallele" << QStringList{"400", "0.5"} << ea << "200";
    QTest::newRow("reversible 400, 0.5") << "Reversible" << QStringList{"400", "0.5"} << ea << "0";
    QTest::newRow("reversible 400, 0.3 is -160") << "Reversible" << QStringList{"400", "0.3"} << ea << "-160";
    // 400 × (1 − 0.9) comes out just under 40 in floating point, and rounding down gives 39, as
    // -30.00…04 gives -31 in the next row.
    QTest::newRow("parallel 400, 0.9 is 39 (39.99...)") << "Parallele" << QStringList{"400", "0.9"} << ea << "39";
    QTest::newRow("reversible 100, 0.35 is -31 (-30.00...04)") << "Reversible" << QStringList{"100", "0.35"}
                                                                << ea << "-31";
    QTest::newRow("series bounds 6 and 0.1") << "Serie" << QStringList{"6", "0.1"} << ea << "0";
    QTest::newRow("series bounds 1000 and 0.9") << "Serie" << QStringList{"1000", "0.9"} << ea << "900";
    QTest::newRow("E out of range asked again") << "Serie" << QStringList{"5.9", "1000.5", "400", "0.25"}
                                                << QStringList{"E", "E", "E", "a"} << "100";
    // "0,5" reads as 0, which is below 0.1, so a is asked again.
    QTest::newRow("0,5 reads 0, asked again") << "Serie" << QStringList{"400", "0,5", "0.5"}
                                              << QStringList{"E", "a", "a"} << "200";
    QTest::newRow("a out of range asked again") << "Reversible" << QStringList{"400", "0.95", "0.05", "0.75"}
                                                << QStringList{"E", "a", "a", "a"} << "200";
    // A blank answer also reads as 0 and is refused, while ".5" reads as 0.5.
    QTest::newRow("blank a reads 0, asked again") << "Serie" << QStringList{"400", "  ", ".5"}
                                                  << QStringList{"E", "a", "a"} << "200";
    QTest::newRow("E cancelled") << "Serie" << QStringList{""} << QStringList{"E"} << "";
    QTest::newRow("a cancelled") << "Reversible" << QStringList{"400", ""} << ea << "";
    QTest::newRow("a cancelled after a wrong one") << "Parallele" << QStringList{"400", "0,5", ""}
                                                   << QStringList{"E", "a", "a"} << "";
}

void HachTest::calculator()
{
    QFETCH(QString, item);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, prompts);
    QFETCH(QString, result);

    StudyFixture fixture;
    Hach &hach = fixture.open<Hach>(item);
    HeldTimer held(hach.timer1());
    if (item == "Parallele") // braking under way: the duty cycle on screen is not the one typed
        QVERIFY(StudyFixture::click(hach, "Freinage"));
    else
        QVERIFY(StudyFixture::click(hach, "BPPlus"));
    // Timer events are held, so no tick can change the setting or the drawing while the calculator
    // runs. These copies show that the calculator leaves both alone.
    const auto drawing = hach.surface().operations();
    const double reglage = hach.state().Reglage;
    hach.calcul()->setFocus();

    ScriptedAsker asker(answers);
    QVERIFY(StudyFixture::click(hach, "Calcul"));
    QCOMPARE(asker.questions.size(), prompts.size());
    // Each question must carry the calculator's caption, the prompt for E or a, and 400 or 0.5 as
    // its default answer.
    for (qsizetype i = 0; i < prompts.size(); ++i) {
        const ScriptedAsker::Asked &asked = asker.questions.at(i);
        QCOMPARE(asked.caption, CalculCaption);
        QCOMPARE(asked.prompt, prompts.at(i) == "E" ? VoltagePrompt : DutyCyclePrompt);
        QCOMPARE(asked.defaultText, prompts.at(i) == "E" ? QStringLiteral("400") : QStringLiteral("0.5"));
    }
    if (result.isEmpty()) {
        QVERIFY(asker.results.isEmpty());
    } else {
        QCOMPARE(asker.results, QStringList{QStringLiteral("Valeur moyenne de la tension Uc :\r\n\r\n") + result
                                            + "  V"});
        QCOMPARE(asker.resultCaptions, QStringList{CalculCaption});
    }
    QCOMPARE(hach.focusWidget(), hach.calcul()); // the focus is not moved
    QCOMPARE(hach.state().Reglage, reglage);
    QVERIFY(hach.surface().operations() == drawing);
}

void HachTest::printingLeavesEveryControlAsItWas_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("ticks"); // of braking before printing; -1: no braking
    QTest::addColumn<bool>("focusBack"); // the routine puts the focus on Imprimer
    QTest::newRow("series") << "Serie" << -1 << true;
    QTest::newRow("reversible") << "Reversible" << -1 << true;
    QTest::newRow("braking, first tick") << "Parallele" << 1 << false;
    QTest::newRow("braking, halfway") << "Parallele" << 40 << false;
}

// Braking rows print while Timer1 is active, after one tick or after forty. The manual rows print
// their set-up state.
void HachTest::printingLeavesEveryControlAsItWas()
{
    QFETCH(QString, item);
    QFETCH(int, ticks);
    QFETCH(bool, focusBack);

    StudyFixture fixture;
    Hach &hach = fixture.open<Hach>(item);
    HeldTimer held(hach.timer1());
    if (ticks >= 0) {
        QVERIFY(StudyFixture::click(hach, "Freinage"));
        held.tick(ticks);
    }
    // Records names, visibility and texts before printing, for the check that printing restores
    // all of them.
    const QStringList before = controlsShown(hach);
    const auto drawing = hach.surface().operations();

    QStringList whilePrinting;
    std::vector<DrawOp> printedDrawing;
    int prints = 0;
    // The hook is called with the window when it prints. It records the controls and the drawing
    // as they are at that moment.
    StudyWindow::setPrintHook([&](QWidget *window) {
        ++prints;
        QCOMPARE(window, &hach);
        whilePrinting = controlsShown(hach);
        printedDrawing = hach.surface().operations();
    });
    hach.calcul()->setFocus();
    QVERIFY(StudyFixture::click(hach, "Imprimer"));
    // Cleared right after the click, before any check can return early, because the hook refers to
    // this function's locals.
    StudyWindow::setPrintHook(nullptr);

    QCOMPARE(prints, 1);
    // No button may appear on the page, either by its bare name or, for a display box, with its
    // text appended.
    for (const QString &entry : whilePrinting)
        for (const char *button : {"Imprimer", "FrameBond", "BPMoins", "BPPlus", "BPMoinsBond", "BPPlusBond",
                                   "Calcul", "Freinage", "Recommencer"})
            QVERIFY2(!entry.startsWith(QLatin1String(button) + "=") && entry != QLatin1String(button),
                     qPrintable(entry));
    // The setting display, the commentary and the values stay on the printout,
    // with the picture of the last tick during braking.
    QVERIFY(whilePrinting.contains("FrameRetard"));
    // TextAngle is printed with the text it has now, which during braking is the duty cycle after
    // the last tick.
    QVERIFY(whilePrinting.contains("TextAngle=" + hach.textAngle()->text()));
    for (const char *name : {"Frame1", "Frame7", "Label1"})
        QVERIFY2(whilePrinting.contains(name), name);
    QVERIFY(printedDrawing == drawing);

    // Afterwards every control is as it was, during braking too.
    QCOMPARE(controlsShown(hach), before);
    if (focusBack)
        QCOMPARE(hach.focusWidget(), hach.imprimer());
    if (ticks >= 0) {
        // Braking goes on, and Imprimer and Calcul are still there for the
        // next print.
        QVERIFY(hach.timer1()->isActive());
        // One more tick shows that braking still runs after the print, with both buttons kept for
        // the next print.
        held.tick();
        QVERIFY(shown(hach, "Imprimer"));
        QVERIFY(shown(hach, "Calcul"));
    }
}

QTEST_MAIN(HachTest)
#include "hach_test.moc"

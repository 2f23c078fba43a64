// The value-entry dialog, for real: typed text, Enter, Annuler, the length
// limit, results, timers running meanwhile, and numbers in the user's locale.
#include "studyfixture.h"

#include "core/sharedstate.h"
#include "ui/studyface.h"
#include "core/numbers.h"
#include "ui/valeur.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// Drives the real Valeur dialog through DialogAsker, answering it from a timer queued before the
// call that opens it.
class ValeurTest : public QObject {
    Q_OBJECT
private slots:
    // EP is shared state, so each test starts from a default SharedState and sees no answer left
    // by another.
    void init() { EP = SharedState{}; }
    // The locale test changes the default QLocale, so the C locale is put back after every test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void typedAnswerWithEnter();
    void annulerLeavesNothing();
    void okOnEmptyBoxAnswersNothing();
    void entryIsLimitedTo50Characters();
    void resultHidesTheEntryBox();
    void timersRunWhileTheDialogWaits();
    void calculatorEndToEnd();
    void resultFollowsTheLocale_data();
    void resultFollowsTheLocale();
};

namespace {
// Runs `step` on the dialog once it is on screen and modal.
void whenDialogShows(std::function<void(Valeur *)> step)
{
    // The zero-delay timer runs only once the event loop turns again, which happens inside the
    // dialog's modal wait. QTRY_VERIFY then keeps polling until a Valeur is the active modal
    // widget. Because of this, whenDialogShows must be called before the call that opens the
    // dialog.
    QTimer::singleShot(0, [step] {
        QTRY_VERIFY(qobject_cast<Valeur *>(QApplication::activeModalWidget()) != nullptr);
        step(qobject_cast<Valeur *>(QApplication::activeModalWidget()));
    });
}
} // namespace

void ValeurTest::typedAnswerWithEnter()
{
    QPointer<Valeur> seen;
    whenDialogShows([&seen](Valeur *dialog) {
        seen = dialog;
        QCOMPARE(dialog->objectName(), QStringLiteral("Valeur"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Calcul"));
        QCOMPARE(dialog->size(), QSize(310, 85));
        QCOMPARE(dialog->texte()->text(), QStringLiteral("Valeur\nV:"));
        QCOMPARE(dialog->texteValeur()->text(), QStringLiteral("400"));
        // The default text starts fully selected, so the typed "250" replaces it instead of
        // following it.
        QCOMPARE(dialog->texteValeur()->selectedText(), QStringLiteral("400"));
        QCOMPARE(dialog->focusWidget(), dialog->texteValeur());
        QTest::keyClicks(dialog->texteValeur(), "250");
        QTest::keyClick(dialog->texteValeur(), Qt::Key_Return);
    });
    const QString answer = DialogAsker().ask("Calcul", "Valeur\r\nV:", "400");
    QCOMPARE(answer, QStringLiteral("250"));
    // OK also leaves the answer in EP.Saisie.
    QCOMPARE(EP.Saisie, std::string("250"));
    // Deferred deletions are processed here, so a dialog deleted with deleteLater shows up as a
    // null QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(seen.isNull()); // the dialog is gone after OK
}

// Annuler must return an empty answer and empty EP.Saisie, which starts as "earlier" so the
// clearing can be seen.
void ValeurTest::annulerLeavesNothing()
{
    EP.Saisie = "earlier";
    QPointer<Valeur> seen;
    whenDialogShows([&seen](Valeur *dialog) {
        seen = dialog;
        QTest::mouseClick(dialog->annulerButton(), Qt::LeftButton);
    });
    QCOMPARE(DialogAsker().ask("Calcul", "x", "90"), QString());
    QCOMPARE(EP.Saisie, std::string());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(seen.isNull());
}

// OK with the box cleared returns an empty answer, the same as Annuler.
void ValeurTest::okOnEmptyBoxAnswersNothing()
{
    whenDialogShows([](Valeur *dialog) {
        dialog->texteValeur()->clear();
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    QCOMPARE(DialogAsker().ask("Calcul", "x", "90"), QString());
}

void ValeurTest::entryIsLimitedTo50Characters()
{
    whenDialogShows([](Valeur *dialog) {
        // Sixty characters are typed, and only the first fifty must be kept.
        QTest::keyClicks(dialog->texteValeur(), QString(60, '7'));
        QTest::keyClick(dialog->texteValeur(), Qt::Key_Enter);
    });
    QCOMPARE(DialogAsker().ask("Calcul", "V", "400"), QString(50, '7'));
}

// A result is shown in the same dialog with the entry box hidden and the line breaks turned into
// "\n". Return closes it.
void ValeurTest::resultHidesTheEntryBox()
{
    bool checked = false;
    whenDialogShows([&checked](Valeur *dialog) {
        // The entry box must be hidden while the result shows.
        QVERIFY(!dialog->texteValeur()->isVisibleTo(dialog));
        QCOMPARE(dialog->texte()->text(), QStringLiteral("Valeur moyenne de la tension Uc :\n\n180  V"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Calcul de la valeur moyenne de la tension Uc"));
        checked = true;
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    DialogAsker().showResult("Calcul de la valeur moyenne de la tension Uc",
                             "Valeur moyenne de la tension Uc :\r\n\r\n180  V");
    QVERIFY(checked);
}

// A 10 ms timer runs while ask waits, and OK is clicked after 200 ms. At least five ticks show
// that other timers keep firing while the dialog is open.
void ValeurTest::timersRunWhileTheDialogWaits()
{
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();
    whenDialogShows([](Valeur *dialog) {
        // Clicking after a delay keeps the dialog open long enough for the timer to tick.
        QTimer::singleShot(200, dialog->okButton(), &QPushButton::click);
    });
    DialogAsker().ask("Calcul", "V", "400");
    // QVERIFY2 prints the tick count if too few arrive.
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
}

// Each handler schedules the next one before pressing Return, because the next dialog opens while
// that key press is still being handled.
void ValeurTest::calculatorEndToEnd()
{
    // The symmetrical bridge: 400 typed, the default delay accepted with
    // Enter, then the result closed with OK.
    StudyFixture fixture;
    StudyFace &mono = fixture.open<StudyFace>("Symetrique");
    QStringList seen;
    // The three handlers are declared first so that each lambda can refer to the next one by
    // reference.
    std::function<void(Valeur *)> answerVoltage, answerDelay, closeResult;
    closeResult = [&seen](Valeur *dialog) {
        seen << dialog->texte()->text();
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    };
    answerDelay = [&](Valeur *dialog) {
        seen << dialog->texte()->text();
        QCOMPARE(dialog->texteValeur()->selectedText(), QStringLiteral("90"));
        // Queues the result handler before the Return that accepts the delay.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<Valeur *>(QApplication::activeModalWidget()) != nullptr);
            closeResult(qobject_cast<Valeur *>(QApplication::activeModalWidget()));
        });
        QTest::keyClick(dialog->texteValeur(), Qt::Key_Return);
    };
    answerVoltage = [&](Valeur *dialog) {
        seen << dialog->texte()->text();
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<Valeur *>(QApplication::activeModalWidget()) != nullptr);
            answerDelay(qobject_cast<Valeur *>(QApplication::activeModalWidget()));
        });
        // The default text is selected, so "4 0 0" replaces it. The answer is typed with spaces
        // between the digits.
        QTest::keyClicks(dialog->texteValeur(), "4 0 0");
        QTest::keyClick(dialog->texteValeur(), Qt::Key_Return);
    };
    whenDialogShows(answerVoltage);
    // A real mouse click on Calcul starts the chain. All three dialogs must have been seen and
    // answered before it returns.
    QTest::mouseClick(mono.control<QPushButton>("Calcul"), Qt::LeftButton);
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen[0], QStringLiteral("Valeur efficace de la tension du réseau\nV   (50 à 1000v):"));
    QCOMPARE(seen[1], QStringLiteral("Valeur du retard à l'amorçage\ndes thyristors \nx   (0 à 180°):"));
    QCOMPARE(seen[2], QStringLiteral("Valeur moyenne de la tension Uc :\n\n180  V"));
    QCOMPARE(mono.focusWidget(), mono.imprimer());
}

void ValeurTest::resultFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << 0.55 << "0,55";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << 0.55 << "0.55";
    QTest::newRow("French negative") << QLocale(QLocale::French, QLocale::France) << -12.5 << "-12,5";
    QTest::newRow("German whole") << QLocale(QLocale::German, QLocale::Germany) << 1351.0 << "1351";
}

// localNumber and resultText write numbers in the default locale, while readNumber reads typed
// text with a decimal point only.
void ValeurTest::resultFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QLocale::setDefault(locale);
    // 0.55 shows as "0,55" in French and "0.55" in English, and 1351.0 shows with no fraction and
    // no grouping in German.
    QCOMPARE(localNumber(value), shown);
    QCOMPARE(resultText("Valeur moyenne de la tension Uc :", value),
             "Valeur moyenne de la tension Uc :\r\n\r\n" + shown + "  V");
    // Typed numbers are read with the point whatever the locale.
    EP.Pi = 3.141592654;
    // Whatever the locale, "0.5" reads as 0.5 and "0,5" reads as 0.
    QCOMPARE(readNumber("0.5"), 0.5);
    QCOMPARE(readNumber("0,5"), 0.0);
}

QTEST_MAIN(ValeurTest)
#include "valeur_test.moc"

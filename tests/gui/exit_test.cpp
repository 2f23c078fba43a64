// The program's run from the splash window to "Sortie du programme".
#include "app/kestrava.h"
#include "app/menu.h"
#include "app/run.h"
#include "core/sharedstate.h"

#include <QAction>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

class ExitTest : public QObject {
    Q_OBJECT
private slots:
    void quitEndsTheProgramWithStatusZero();
};

void ExitTest::quitEndsTheProgramWithStatusZero()
{
    QElapsedTimer clock;
    clock.start();
    bool menuWasShown = false;
    qint64 menuAfter = 0;
    const int status = runKestrava([&](Kestrava &app) {
        menuWasShown = app.menu() && app.menu()->isVisible();
        menuAfter = clock.elapsed();
        app.choose("MonoToutThyristors");
        // Choose the entry the way the user does, from the menu bar.
        QTimer::singleShot(0, app.menu(), [&app] { app.menu()->item("Quitte")->trigger(); });
    });
    QCOMPARE(status, 0);
    QVERIFY(menuWasShown);
    QVERIFY2(menuAfter >= 1900, qPrintable(QString::number(menuAfter)));
    QCOMPARE(EP.Pi, 3.141592654);
}

QTEST_MAIN(ExitTest)
#include "exit_test.moc"

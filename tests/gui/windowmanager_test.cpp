// F10 and the minimized windows with a real desktop: an X server, a window
// manager that decides which window has the keyboard and that minimizes
// windows, and keys typed through the X server (xdotool), so that they reach
// whatever the desktop gives them to, as a user's keys do. The offscreen
// platform has none of that: there the test skips; the windowmanager_openbox
// test runs it under xvfb-run with openbox.
#include "studyfixture.h"

#include "app/menu.h"
#include "ui/studyface.h"
#include "ui/message.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>
#include <QtTest>

class WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void f10FromAStudy_data();
    void f10FromAStudy();
    void aMinimizedWindowComesBack_data();
    void aMinimizedWindowComesBack();
};

namespace {

// Types the keys through the X server, into the window that has the keyboard.
void typeThroughTheServer(const QStringList &keys)
{
    for (const QString &key : keys) {
        QCOMPARE(QProcess::execute("xdotool", {"key", "--delay", "50", key}), 0);
        // Let the program take the key and the desktop answer.
        QTest::qWait(150);
    }
}

QMenu *openPopup() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

} // namespace

void WindowManagerTest::initTestCase()
{
    qputenv("CUPS_SERVER", "/nonexistent/kestrava-test.sock");
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X server with a window manager (run under xvfb-run with openbox)");
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        QSKIP("needs xdotool to type through the X server");
}

void WindowManagerTest::f10FromAStudy_data()
{
    QTest::addColumn<bool>("fromInformations"); // F10 typed there, not in the study
    QTest::addColumn<QStringList>("keys");     // after F10
    // Quitte, back (the keyboard returns to the study), or the window opened.
    QTest::addColumn<QString>("outcome");
    QTest::newRow("Sortie du programme") << false << QStringList{"Left", "Return"} << "Quitte";
    QTest::newRow("a submenu entry") << false << QStringList{"Down", "Down", "Right", "Down", "Right", "Return"} << "Tri";
    QTest::newRow("Escape on Sortie du programme") << false << QStringList{"Left", "Escape"} << "back";
    QTest::newRow("Escape in the first menu") << false << QStringList{"Escape"} << "back";
    QTest::newRow("from Informations: Sortie du programme") << true << QStringList{"Left", "Return"} << "Quitte";
    QTest::newRow("from Informations: Informations") << true << QStringList{"Up", "Return"} << "Message";
}

void WindowManagerTest::f10FromAStudy()
{
    QFETCH(bool, fromInformations);
    QFETCH(QStringList, keys);
    QFETCH(QString, outcome);
    const bool quits = outcome == "Quitte";

    StudyFixture fixture;
    StudyFace &mono = fixture.open<StudyFace>("MonoToutThyristors");
    QVERIFY(QTest::qWaitForWindowActive(&mono));
    mono.findChild<QWidget *>("BPPlus")->setFocus();
    QStringList pressed;
    QObject recording;
    for (QAbstractButton *button : mono.findChildren<QAbstractButton *>()) {
        const QString name = button->objectName();
        connect(button, &QAbstractButton::pressed, &recording, [&pressed, name] { pressed << name; });
    }
    QSignalSpy finished(&fixture.app(), &Kestrava::finished);
    if (fromInformations) {
        fixture.app().choose("InformationRedresseur");
        QVERIFY(QTest::qWaitForWindowActive(fixture.app().message()));
    }

    typeThroughTheServer({"F10"});
    QTRY_VERIFY(openPopup());
    QCOMPARE(openPopup()->objectName(), QString("Redresseur"));
    typeThroughTheServer(keys);

    // On "Sortie du programme" the windows are gone by now: the recorded
    // presses tell what the keys did to the study.
    QCOMPARE(pressed, QStringList());
    QCOMPARE(finished.count(), quits ? 1 : 0);
    if (quits)
        return;
    QCOMPARE(mono.state().Reglage, 90.0);
    QVERIFY(!openPopup());
    QCOMPARE(fixture.app().menu()->menuBar()->activeAction(), nullptr);
    if (outcome == "back") {
        QTRY_COMPARE(QApplication::activeWindow(), &mono);
        QCOMPARE(mono.focusWidget()->objectName(), QString("BPPlus"));
    } else {
        QWidget *opened = fixture.app().window(outcome);
        QTRY_COMPARE(QApplication::activeWindow(), opened);
        QVERIFY(opened->windowHandle()->isExposed());
    }
}

void WindowManagerTest::aMinimizedWindowComesBack_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("keys"); // typed in the main window
    const QStringList monoEntry{"F10", "Down", "Right", "Down", "Right", "Down", "Down", "Return"};
    QTest::newRow("study, its menu entry") << "MonoToutThyristors" << monoEntry;
    QTest::newRow("study, F6") << "MonoToutThyristors" << QStringList{"F6"};
    QTest::newRow("information window, its menu entry") << "InformationRedresseur" << QStringList{"F10", "Up", "Return"};
    QTest::newRow("information window, F6") << "InformationRedresseur" << QStringList{"F6"};
}

void WindowManagerTest::aMinimizedWindowComesBack()
{
    QFETCH(QString, item);
    QFETCH(QStringList, keys);

    StudyFixture fixture;
    fixture.app().choose(item);
    const QString name = item.startsWith("Information") ? QString("Message") : fixture.app().windowOfItem(item);
    QWidget *window = fixture.app().window(name);
    QVERIFY(QTest::qWaitForWindowActive(window));

    // The window manager minimizes it: unmapped, no longer on screen.
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());
    QTRY_VERIFY(!window->windowHandle()->isExposed());
    Menu *menu = fixture.app().menu();
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));

    typeThroughTheServer(keys);
    QTRY_VERIFY(!window->isMinimized());
    QTRY_VERIFY(window->windowHandle()->isExposed());
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

QTEST_MAIN(WindowManagerTest)
#include "windowmanager_test.moc"

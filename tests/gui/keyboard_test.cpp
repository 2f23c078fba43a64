// The program without a mouse: F10 gives the keyboard to the menu bar from
// any window, the arrow keys move through the menus, Enter chooses and
// Escape gives the keyboard back; Tab goes through a study window's buttons
// in reading order, Space and Enter press them, and the focus goes back to
// Imprimer as the window's rules say; F6 and the menu entries bring back a
// window the desktop minimized.
#include "studyfixture.h"
#include "facereading.h"

#include "app/debut.h"
#include "app/menu.h"
#include "rectifiers/monostudy.h"
#include "ui/studyface.h"
#include "ui/controls.h"
#include "ui/message.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QtTest>

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("CUPS_SERVER", "/nonexistent/kestrava-test.sock"); }

    void f10ArrowsAndEnterOpenAStudy_data();
    void f10ArrowsAndEnterOpenAStudy();
    void f10DoesNothingWhileTheCreditsAreShown();
    void escapeLeavesTheStudyWindowAsItWas();
    void f10GivesTheKeyboardToTheMenuBar_data();
    void f10GivesTheKeyboardToTheMenuBar();
    void tabGoesThroughTheButtonsInReadingOrder_data();
    void tabGoesThroughTheButtonsInReadingOrder();
    void spaceAndEnterPressTheFocusedButton();
    void f6GoesFromWindowToWindow();
    void aMinimizedWindowComesBack_data();
    void aMinimizedWindowComesBack();
};

namespace {

QMenu *openPopup() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

// Types the keys into whatever has the keyboard: the open menu, or else the
// active window's focused control.
void type(const QList<Qt::Key> &keys)
{
    for (Qt::Key key : keys) {
        QWidget *target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QVERIFY2(target, "nothing takes the keyboard");
        QTest::keyClick(target, key);
    }
}

QString focusName(QWidget *window)
{
    return window->focusWidget() ? window->focusWidget()->objectName() : QString();
}

// Types the keys as the toolkit routes them: to the open menu if there is
// one, or else to the given control.
void typeInto(QWidget *control, const QList<Qt::Key> &keys)
{
    for (Qt::Key key : keys) {
        QWidget *target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : control;
        QVERIFY2(target, "nothing takes the keyboard");
        QTest::keyClick(target, key);
    }
}

// Records every press and click of the window's buttons, by name, for as
// long as the context lives.
void recordPresses(QWidget &window, QObject &context, QStringList &pressed)
{
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        const QString name = button->objectName();
        QObject::connect(button, &QAbstractButton::pressed, &context, [&pressed, name] { pressed << name + " pressed"; });
        QObject::connect(button, &QAbstractButton::clicked, &context, [&pressed, name] { pressed << name + " clicked"; });
    }
}

// The bar is back at rest: nothing highlighted, and the mouse passing over
// a title opens nothing (only a click does).
bool barAtRest(QMenuBar *bar)
{
    if (bar->activeAction() || QApplication::activePopupWidget())
        return false;
    const QPointF over = bar->actionGeometry(bar->actions().first()).center();
    QMouseEvent move(QEvent::MouseMove, over, bar->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    return QApplication::activePopupWidget() == nullptr;
}

} // namespace

void KeyboardTest::f10ArrowsAndEnterOpenAStudy_data()
{
    QTest::addColumn<QList<Qt::Key>>("keys"); // after F10, which opens "Redresseur"
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    using K = QList<Qt::Key>;
    QTest::newRow("Pont Tout Thyristors")
        << K{Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}
        << "Mono" << QString::fromUtf8(MonoStudy::ThyristorBridge);
    QTest::newRow("Triphasé Double Non Commandé")
        << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}
        << "Tri" << QStringLiteral("Redresseur Non Commandé Triphasé Double Alternance");
    QTest::newRow("Informations, with Up") << K{Qt::Key_Up, Qt::Key_Enter} << "Message" << "Informations";
}

void KeyboardTest::f10ArrowsAndEnterOpenAStudy()
{
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(QString, window);
    QFETCH(QString, caption);

    StudyFixture fixture;
    Menu *menu = fixture.app().menu();
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    const QStringList captionsBefore = [&] {
        QStringList out;
        for (QAction *title : menu->menuBar()->actions())
            out << title->text();
        return out;
    }();

    type({Qt::Key_F10});
    QMenu *popup = openPopup();
    QVERIFY(popup);
    QCOMPARE(popup->objectName(), QString("Redresseur"));
    type(keys);
    QVERIFY(!openPopup());

    QWidget *opened = fixture.app().window(window);
    QVERIFY(opened->isVisible());
    QCOMPARE(opened->windowTitle(), caption);
    // The menu bar's captions are the program's own: no accelerator marks.
    QStringList captionsAfter;
    for (QAction *title : menu->menuBar()->actions())
        captionsAfter << title->text();
    QCOMPARE(captionsAfter, captionsBefore);
    QCOMPARE(captionsAfter.first(), QString("Redresseur     "));
}

void KeyboardTest::f10DoesNothingWhileTheCreditsAreShown()
{
    StudyFixture fixture;
    StudyFace &mono = fixture.open<StudyFace>("MonoToutThyristors");
    QVERIFY(QTest::qWaitForWindowActive(&mono));
    fixture.app().choose("Apropos");
    QVERIFY(!fixture.app().menu()->isEnabled());
    fixture.app().menu()->openMenuBarFromKeyboard();
    QVERIFY(!openPopup());

    // Back from the credits, F10 works from the study window.
    fixture.app().choose("Apropos");
    QVERIFY(StudyFixture::click(*fixture.app().debut(), "OK"));
    mono.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mono));
    type({Qt::Key_F10});
    QVERIFY(openPopup());
    type({Qt::Key_Escape, Qt::Key_Escape});
}

void KeyboardTest::escapeLeavesTheStudyWindowAsItWas()
{
    StudyFixture fixture;
    StudyFace &mono = fixture.open<StudyFace>("MonoToutThyristors");
    QVERIFY(QTest::qWaitForWindowActive(&mono));
    QCOMPARE(focusName(&mono), QString("Imprimer"));
    type({Qt::Key_F10, Qt::Key_Right});
    QCOMPARE(openPopup()->objectName(), QString("Gradateur"));
    type({Qt::Key_Escape});
    QVERIFY(!openPopup());
    QCOMPARE(QApplication::activeWindow(), &mono);
    QCOMPARE(focusName(&mono), QString("Imprimer"));
    QCOMPARE(mono.state().Reglage, 90.0);
}

void KeyboardTest::f10GivesTheKeyboardToTheMenuBar_data()
{
    QTest::addColumn<QString>("from"); // Mono (its focus on BPPlus), Message or Menu
    // Whether the desktop gives the main window the keyboard before the next
    // keys; if not, they still go to the window F10 was pressed in.
    QTest::addColumn<bool>("desktopFollows");
    QTest::addColumn<QList<Qt::Key>>("keys"); // after F10, which opens "Redresseur"
    // What the keys do: Quitte, Apropos, back (to the window and control F10
    // came from), Menu (the keyboard stays there), or the window opened.
    QTest::addColumn<QString>("outcome");
    using K = QList<Qt::Key>;
    // Left in the first menu highlights the last entry of the bar.
    const K quit{Qt::Key_Left, Qt::Key_Return};
    const K credits{Qt::Key_Left, Qt::Key_Left, Qt::Key_Enter};
    const K triDouble{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return};
    for (bool follows : {true, false}) {
        const QString how = follows ? "study: " : "study, keys still sent to it: ";
        QTest::newRow(qPrintable(how + "Sortie du programme")) << "Mono" << follows << quit << "Quitte";
        QTest::newRow(qPrintable(how + "A propos...")) << "Mono" << follows << credits << "Apropos";
        QTest::newRow(qPrintable(how + "a submenu entry")) << "Mono" << follows << triDouble << "Tri";
        QTest::newRow(qPrintable(how + "Escape in the first menu")) << "Mono" << follows << K{Qt::Key_Escape} << "back";
        QTest::newRow(qPrintable(how + "Escape on Sortie du programme"))
            << "Mono" << follows << K{Qt::Key_Left, Qt::Key_Escape} << "back";
    }
    QTest::newRow("study: Space on Sortie du programme") << "Mono" << false << K{Qt::Key_Left, Qt::Key_Space} << "Quitte";
    QTest::newRow("study: round the bar to a submenu entry")
        << "Mono" << false << K{Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right} + triDouble << "Tri";
    QTest::newRow("study: Tab and Down on the bar, then Escape")
        << "Mono" << false << K{Qt::Key_Left, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Up, Qt::Key_Escape} << "back";
    QTest::newRow("study: Escape in a submenu, then in the menu")
        << "Mono" << true << K{Qt::Key_Down, Qt::Key_Right, Qt::Key_Escape, Qt::Key_Escape} << "back";
    QTest::newRow("information window: Sortie du programme") << "Message" << false << quit << "Quitte";
    QTest::newRow("information window: Informations") << "Message" << true << K{Qt::Key_Up, Qt::Key_Return} << "Message";
    // Opening a menu hides the information window: the main window keeps the keyboard.
    QTest::newRow("information window: Escape") << "Message" << true << K{Qt::Key_Escape} << "Menu";
    QTest::newRow("main window: Sortie du programme") << "Menu" << true << quit << "Quitte";
    QTest::newRow("main window: A propos...") << "Menu" << true << credits << "Apropos";
    QTest::newRow("main window: Escape") << "Menu" << true << K{Qt::Key_Left, Qt::Key_Escape} << "back";
}

void KeyboardTest::f10GivesTheKeyboardToTheMenuBar()
{
    QFETCH(QString, from);
    QFETCH(bool, desktopFollows);
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(QString, outcome);

    StudyFixture fixture;
    Menu *menu = fixture.app().menu();
    StudyFace &mono = fixture.open<StudyFace>("MonoToutThyristors");
    QVERIFY(QTest::qWaitForWindowActive(&mono));
    type({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab});
    QCOMPARE(focusName(&mono), QString("BPPlus"));
    QStringList pressed;
    QObject recording;
    recordPresses(mono, recording, pressed);
    QSignalSpy finished(&fixture.app(), &Kestrava::finished);

    QWidget *source = &mono;
    if (from == "Message") {
        fixture.app().choose("InformationRedresseur");
        source = fixture.app().message();
    } else if (from == "Menu") {
        source = menu;
        menu->activateWindow();
    }
    QVERIFY(QTest::qWaitForWindowActive(source));
    const QString focusBefore = focusName(source);
    QWidget *sourceControl = source->focusWidget() ? source->focusWidget() : source;

    QTest::keyClick(sourceControl, Qt::Key_F10);
    QVERIFY(openPopup());
    QCOMPARE(openPopup()->objectName(), QString("Redresseur"));
    if (desktopFollows) {
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QVERIFY(openPopup());
        type(keys);
    } else {
        typeInto(sourceControl, keys);
    }

    // Whatever the keys chose, the study's buttons were not pressed.
    QVERIFY(!openPopup());
    QCOMPARE(pressed, QStringList());
    QCOMPARE(mono.state().Reglage, 90.0);
    QCOMPARE(boxText(mono, "TextAngle"), QStringLiteral("x = 90°"));
    QCOMPARE(finished.count(), outcome == "Quitte" ? 1 : 0);
    if (outcome == "Quitte") {
        QVERIFY(!menu->isVisible());
        QVERIFY(!mono.isVisible());
        return;
    }
    QVERIFY(barAtRest(menu->menuBar()));
    // Let the desktop's answers to every window change arrive.
    QCoreApplication::processEvents();
    if (outcome == "Apropos") {
        QVERIFY(fixture.app().debut()->isVisible());
        QCOMPARE(fixture.app().debut()->windowTitle(), QString("   Auteur"));
        QVERIFY(!menu->isEnabled());
    } else if (outcome == "back") {
        QVERIFY(QTest::qWaitForWindowActive(source));
        QCOMPARE(QApplication::activeWindow(), source);
        QCOMPARE(focusName(source), focusBefore);
    } else if (outcome == "Menu") {
        QVERIFY(!fixture.app().message()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QCOMPARE(QApplication::activeWindow(), menu);
    } else {
        QWidget *opened = fixture.app().window(outcome);
        QVERIFY(opened->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(opened));
        QCOMPARE(QApplication::activeWindow(), opened);
        if (outcome == "Tri")
            QCOMPARE(opened->windowTitle(), QStringLiteral("Redresseur Non Commandé Triphasé Double Alternance"));
    }
}

void KeyboardTest::tabGoesThroughTheButtonsInReadingOrder_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("order"); // from Imprimer, once round
    const QStringList controlled{"Calcul", "BPMoinsBond", "BPPlusBond", "BPMoins", "BPPlus", "Imprimer"};
    QTest::newRow("Mono thyristors") << "MonoToutThyristors" << controlled;
    QTest::newRow("Tri thyristors") << "TriToutThyristors" << controlled;
    // Hidden setting frames are passed over.
    QTest::newRow("Mono diodes") << "MonoDoubleNonCommande" << QStringList{"Calcul", "Imprimer"};
}

void KeyboardTest::tabGoesThroughTheButtonsInReadingOrder()
{
    QFETCH(QString, item);
    QFETCH(QStringList, order);

    StudyFixture fixture;
    fixture.app().menu()->item(item)->trigger();
    QWidget *window = fixture.app().window(fixture.app().windowOfItem(item));
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(focusName(window), QString("Imprimer"));
    QStringList forward;
    for (qsizetype i = 0; i < order.size(); ++i) {
        type({Qt::Key_Tab});
        forward << focusName(window);
    }
    QCOMPARE(forward, order);

    QStringList backward;
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        backward << focusName(window);
    }
    QStringList reversed(order.rbegin() + 1, order.rend());
    reversed << order.last();
    QCOMPARE(backward, reversed);
}

void KeyboardTest::spaceAndEnterPressTheFocusedButton()
{
    StudyFixture fixture;
    StudyFace &mono = fixture.open<StudyFace>("MonoToutThyristors");
    QVERIFY(QTest::qWaitForWindowActive(&mono));

    // Tab from Imprimer: Calcul, BPMoinsBond, BPPlusBond, BPMoins, BPPlus.
    type({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab});
    QCOMPARE(focusName(&mono), QString("BPPlus"));
    type({Qt::Key_Space});
    QCOMPARE(mono.state().Reglage, 100.0);
    QCOMPARE(boxText(mono, "TextAngle"), QStringLiteral("x = 100°"));
    // The button's rule: the focus goes back to Imprimer.
    QCOMPARE(focusName(&mono), QString("Imprimer"));

    type({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab});
    QCOMPARE(focusName(&mono), QString("BPMoins"));
    type({Qt::Key_Return});
    QCOMPARE(mono.state().Reglage, 90.0);
    QCOMPARE(focusName(&mono), QString("Imprimer"));

    type({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab});
    QCOMPARE(focusName(&mono), QString("BPPlusBond"));
    type({Qt::Key_Enter});
    QCOMPARE(mono.state().Bond, 11);
    QCOMPARE(boxText(mono, "TextBond"), QStringLiteral("11°"));
    QCOMPARE(focusName(&mono), QString("Imprimer"));
}

void KeyboardTest::f6GoesFromWindowToWindow()
{
    StudyFixture fixture;
    StudyFace &mono = fixture.open<StudyFace>("MonoToutThyristors");
    StudyFace &tri = fixture.open<StudyFace>("TriToutThyristors");
    QVERIFY(QTest::qWaitForWindowActive(&tri));
    QVERIFY(StudyFixture::click(tri, "BPMoins"));

    // The shown windows in turn: the main window, then the studies; hidden
    // windows (the information window here) are passed over.
    QWidget *menu = fixture.app().menu();
    const QList<QWidget *> forward{menu, &mono, &tri, menu};
    for (QWidget *expected : forward) {
        type({Qt::Key_F6});
        QVERIFY2(QTest::qWaitForWindowActive(expected), qPrintable(expected->objectName()));
        QCOMPARE(QApplication::activeWindow(), expected);
    }
    QTest::keyClick(QApplication::activeWindow(), Qt::Key_F6, Qt::ShiftModifier);
    QVERIFY(QTest::qWaitForWindowActive(&tri));

    // Each window is as it was left, its focus on Imprimer.
    QCOMPARE(focusName(&tri), QString("Imprimer"));
    QCOMPARE(tri.state().Reglage, 80.0);
    QCOMPARE(mono.state().Reglage, 90.0);
}

void KeyboardTest::aMinimizedWindowComesBack_data()
{
    QTest::addColumn<QString>("item"); // the entry that opens the window
    QTest::addColumn<QList<Qt::Key>>("keys"); // typed in the main window
    using K = QList<Qt::Key>;
    const K monoEntry{Qt::Key_F10,  Qt::Key_Down, Qt::Key_Right, Qt::Key_Down,
                      Qt::Key_Right, Qt::Key_Down, Qt::Key_Down,  Qt::Key_Return};
    QTest::newRow("study, its menu entry") << "MonoToutThyristors" << monoEntry;
    QTest::newRow("study, F6") << "MonoToutThyristors" << K{Qt::Key_F6};
    QTest::newRow("information window, its menu entry") << "InformationRedresseur" << K{Qt::Key_F10, Qt::Key_Up, Qt::Key_Return};
    QTest::newRow("information window, F6") << "InformationRedresseur" << K{Qt::Key_F6};
}

void KeyboardTest::aMinimizedWindowComesBack()
{
    QFETCH(QString, item);
    QFETCH(QList<Qt::Key>, keys);

    StudyFixture fixture;
    fixture.app().choose(item);
    const QString windowName = item.startsWith("Information") ? QString("Message") : fixture.app().windowOfItem(item);
    QWidget *window = fixture.app().window(windowName);
    QVERIFY(QTest::qWaitForWindowActive(window));

    // The desktop minimizes it; the user goes to the main window.
    window->setWindowState(window->windowState() | Qt::WindowMinimized);
    QTRY_VERIFY(window->isMinimized());
    Menu *menu = fixture.app().menu();
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));

    type(keys);
    QVERIFY(!openPopup());
    QVERIFY(!(window->windowState() & Qt::WindowMinimized));
    QVERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::activeWindow(), window);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"

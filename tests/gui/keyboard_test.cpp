// The program without a mouse: F10 opens the menu bar from any window, the
// arrow keys move through the menus and Enter chooses; Tab goes through a
// study window's buttons in reading order, Space and Enter press them, and
// the focus goes back to Imprimer as the window's rules say.
#include "studyfixture.h"
#include "facereading.h"

#include "app/debut.h"
#include "app/menu.h"
#include "rectifiers/monostudy.h"
#include "ui/studyface.h"
#include "ui/controls.h"
#include "ui/message.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

// Qt Test runs each private slot in the order declared, and feeds each function named with _data
// into the slot of the same name without the suffix, once per row.
class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every test, so whatever printer lookup the program does finds no CUPS
    // server through this variable.
    void initTestCase() { qputenv("CUPS_SERVER", "/nonexistent/kestrava-test.sock"); }

    void f10ArrowsAndEnterOpenAStudy_data();
    void f10ArrowsAndEnterOpenAStudy();
    void f10DoesNothingWhileTheCreditsAreShown();
    void escapeLeavesTheStudyWindowAsItWas();
    void tabGoesThroughTheButtonsInReadingOrder_data();
    void tabGoesThroughTheButtonsInReadingOrder();
    void spaceAndEnterPressTheFocusedButton();
    void f6GoesFromWindowToWindow();
};

namespace {

// Returns null when no popup is open or when the popup is not a QMenu, so the tests read null as
// "no menu open".
QMenu *openPopup() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

// Types the keys into whatever has the keyboard: the open menu, or else the
// active window's focused control.
void type(const QList<Qt::Key> &keys)
{
    // The receiver is looked up again before each key, because a key can open or close a menu or
    // move the focus, and the next key must reach whatever holds the keyboard then.
    for (Qt::Key key : keys) {
        QWidget *target = QApplication::activePopupWidget();
        // When no popup is open, the key goes to the focused control, or else to the active window
        // itself.
        if (!target)
            target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        // A failure here records the error and leaves this helper, so the remaining keys are not
        // typed.
        QVERIFY2(target, "nothing takes the keyboard");
        QTest::keyClick(target, key);
    }
}

// Returns an empty string when the window has no focused control, and no expected name is empty.
QString focusName(QWidget *window)
{
    return window->focusWidget() ? window->focusWidget()->objectName() : QString();
}

} // namespace

// Each row holds the keys typed after F10, the object name of the window that must open, and that
// window's exact title.
void KeyboardTest::f10ArrowsAndEnterOpenAStudy_data()
{
    QTest::addColumn<QList<Qt::Key>>("keys"); // after F10, which opens "Redresseur"
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    using K = QList<Qt::Key>;
    // Down and Right walk into the submenus of Redresseur, and Return on the last entry opens the
    // Mono window with the thyristor bridge caption.
    QTest::newRow("Pont Tout Thyristors")
        << K{Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}
        << "Mono" << QString::fromUtf8(MonoStudy::ThyristorBridge);
    QTest::newRow("Triphasé Double Non Commandé")
        << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}
        << "Tri" << QStringLiteral("Redresseur Non Commandé Triphasé Double Alternance");
    // Uses the keypad Enter rather than Return, so both keys are shown to choose an entry.
    QTest::newRow("Informations, with Up") << K{Qt::Key_Up, Qt::Key_Enter} << "Message" << "Informations";
}

void KeyboardTest::f10ArrowsAndEnterOpenAStudy()
{
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(QString, window);
    QFETCH(QString, caption);

    StudyFixture fixture;
    Menu *menu = fixture.app().menu();
    // The menu window is made active first, so that F10 with no popup open reaches it through the
    // focus chain in type().
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    // The captions are read before any key is typed, so that a change caused by keyboard
    // navigation shows up in the comparison.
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
    // Choosing an entry must close every popup level, not only the innermost one.
    QVERIFY(!openPopup());

    QWidget *opened = fixture.app().window(window);
    QVERIFY(opened->isVisible());
    QCOMPARE(opened->windowTitle(), caption);
    // The menu bar's captions are the program's own: no accelerator marks.
    QStringList captionsAfter;
    for (QAction *title : menu->menuBar()->actions())
        captionsAfter << title->text();
    QCOMPARE(captionsAfter, captionsBefore);
    // The trailing spaces belong to the caption; an exact match shows they are kept and that no
    // '&' was added.
    QCOMPARE(captionsAfter.first(), QString("Redresseur     "));
}

void KeyboardTest::f10DoesNothingWhileTheCreditsAreShown()
{
    StudyFixture fixture;
    StudyFace &mono = fixture.open<StudyFace>("MonoToutThyristors");
    QVERIFY(QTest::qWaitForWindowActive(&mono));
    fixture.app().choose("Apropos");
    QVERIFY(!fixture.app().menu()->isEnabled());
    // Calls the menu's keyboard entry point directly rather than typing F10, so the result does
    // not depend on which window has the keyboard while the menu is disabled.
    fixture.app().menu()->openMenuBarFromKeyboard();
    QVERIFY(!openPopup());

    // Back from the credits, F10 works from the study window.
    fixture.app().choose("Apropos");
    QVERIFY(StudyFixture::click(*fixture.app().debut(), "OK"));
    mono.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mono));
    type({Qt::Key_F10});
    QVERIFY(openPopup());
    // The first Escape closes the popup and the second leaves the menu bar's keyboard mode.
    type({Qt::Key_Escape, Qt::Key_Escape});
}

void KeyboardTest::escapeLeavesTheStudyWindowAsItWas()
{
    StudyFixture fixture;
    StudyFace &mono = fixture.open<StudyFace>("MonoToutThyristors");
    QVERIFY(QTest::qWaitForWindowActive(&mono));
    QCOMPARE(focusName(&mono), QString("Imprimer"));
    // Right moves from the first title, Redresseur, to the next one, Gradateur, and opens its
    // popup.
    type({Qt::Key_F10, Qt::Key_Right});
    QCOMPARE(openPopup()->objectName(), QString("Gradateur"));
    type({Qt::Key_Escape});
    QVERIFY(!openPopup());
    // After a single Escape, the study window gets the keyboard back and keeps its focus and its
    // delay, which stays at the 90 a controlled study starts at.
    QCOMPARE(QApplication::activeWindow(), &mono);
    QCOMPARE(focusName(&mono), QString("Imprimer"));
    QCOMPARE(mono.state().Reglage, 90.0);
}

void KeyboardTest::tabGoesThroughTheButtonsInReadingOrder_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("order"); // from Imprimer, once round
    // The list ends on Imprimer because one full round of Tab from Imprimer comes back to it.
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
    // Opens the study through its menu action rather than the fixture, so the starting focus is
    // the one the menu path gives.
    fixture.app().menu()->item(item)->trigger();
    QWidget *window = fixture.app().window(fixture.app().windowOfItem(item));
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(focusName(window), QString("Imprimer"));
    QStringList forward;
    // One Tab per expected name, recording the focus after each press.
    for (qsizetype i = 0; i < order.size(); ++i) {
        type({Qt::Key_Tab});
        forward << focusName(window);
    }
    QCOMPARE(forward, order);

    QStringList backward;
    for (qsizetype i = 0; i < order.size(); ++i) {
        // Sent directly with a modifier, because type() only sends plain keys.
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        backward << focusName(window);
    }
    // Shift+Tab from Imprimer visits the list backwards; for the controlled list this is BPPlus,
    // BPMoins, BPPlusBond, BPMoinsBond, Calcul, and then Imprimer closes the round again.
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
    // Space presses BPPlus: 90 plus the starting step of 10 gives 100.
    QCOMPARE(mono.state().Reglage, 100.0);
    QCOMPARE(boxText(mono, "TextAngle"), QStringLiteral("x = 100°"));
    // The button's rule: the focus goes back to Imprimer.
    QCOMPARE(focusName(&mono), QString("Imprimer"));

    type({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab});
    // Focus went back to Imprimer, so four Tabs now reach BPMoins.
    QCOMPARE(focusName(&mono), QString("BPMoins"));
    type({Qt::Key_Return});
    // Return presses BPMoins: 100 − 10 = 90.
    QCOMPARE(mono.state().Reglage, 90.0);
    QCOMPARE(focusName(&mono), QString("Imprimer"));

    type({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab});
    QCOMPARE(focusName(&mono), QString("BPPlusBond"));
    // The keypad Enter is checked too; the step buttons move the step by 1, so 10 becomes 11.
    type({Qt::Key_Enter});
    QCOMPARE(mono.state().Bond, 11);
    QCOMPARE(boxText(mono, "TextBond"), QStringLiteral("11°"));
    QCOMPARE(focusName(&mono), QString("Imprimer"));
}

void KeyboardTest::f6GoesFromWindowToWindow()
{
    StudyFixture fixture;
    StudyFace &mono = fixture.open<StudyFace>("MonoToutThyristors");
    // Opening the second study makes it the active window, which is where the F6 cycle starts.
    StudyFace &tri = fixture.open<StudyFace>("TriToutThyristors");
    QVERIFY(QTest::qWaitForWindowActive(&tri));
    // Lowers the three-phase delay from 90 to 80; the value is checked once the window cycle is
    // over.
    QVERIFY(StudyFixture::click(tri, "BPMoins"));

    // The shown windows in turn: the main window, then the studies; hidden
    // windows (the information window here) are passed over.
    QWidget *menu = fixture.app().menu();
    // From the three-phase window, F6 goes to the main window, then to each study in the order
    // opened, and wraps back to the main window.
    const QList<QWidget *> forward{menu, &mono, &tri, menu};
    for (QWidget *expected : forward) {
        type({Qt::Key_F6});
        // The expected window's object name is used as the failure message.
        QVERIFY2(QTest::qWaitForWindowActive(expected), qPrintable(expected->objectName()));
        QCOMPARE(QApplication::activeWindow(), expected);
    }
    // Shift+F6 from the main window goes backwards, wrapping to the last study.
    QTest::keyClick(QApplication::activeWindow(), Qt::Key_F6, Qt::ShiftModifier);
    QVERIFY(QTest::qWaitForWindowActive(&tri));

    // Each window is as it was left, its focus on Imprimer.
    QCOMPARE(focusName(&tri), QString("Imprimer"));
    QCOMPARE(tri.state().Reglage, 80.0);
    QCOMPARE(mono.state().Reglage, 90.0);
}

// Creates the QApplication and runs every slot of KeyboardTest.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"

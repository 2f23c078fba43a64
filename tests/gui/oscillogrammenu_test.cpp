// The oscillograms' context menu of the real study windows: one menu a
// window, to which other parts of the program add their entries (so no test
// here counts on being alone in it); an entry's
// shortcut works with the menu closed, in its own window only; Shift+F10
// opens the menu as the Menu key does.
#include "studyfixture.h"

#include "ui/measureswindow.h"
#include "ui/oscillogrammenu.h"
#include "ui/studyface.h"

#include <QMenu>
#include <QScreen>
#include <QtTest>

class OscillogramMenuTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_fixture = std::make_unique<StudyFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void oneMenuAWindowWithTheMeasures();
    void addedEntryAndItsShortcut();
    void shiftF10OpensItAtTheOscillograms();

private:
    std::unique_ptr<StudyFixture> m_fixture;
};

void OscillogramMenuTest::oneMenuAWindowWithTheMeasures()
{
    for (const char *item : {"MonoToutThyristors", "TriToutThyristors", "Monophase", "TrainOnde", "Serie", "MLI"}) {
        auto &face = m_fixture->open<StudyFace>(item);
        OscillogramMenu &menu = OscillogramMenu::of(&face);
        QCOMPARE(&OscillogramMenu::of(&face), &menu);
        int measuresEntries = 0;
        for (const QAction *action : menu.menu()->actions())
            measuresEntries += action->text() == MeasuresWindow::entryCaption();
        QVERIFY2(measuresEntries == 1, item);
        // The area is the framed oscillograms of the window's table.
        QCOMPARE(menu.area(), face.control("Label1")->geometry());
    }
    auto &mono = m_fixture->open<StudyFace>("MonoToutThyristors");
    auto &tri = m_fixture->open<StudyFace>("TriToutThyristors");
    QVERIFY(&OscillogramMenu::of(&mono) != &OscillogramMenu::of(&tri));
}

void OscillogramMenuTest::addedEntryAndItsShortcut()
{
    auto &mono = m_fixture->open<StudyFace>("MonoToutThyristors");
    auto &tri = m_fixture->open<StudyFace>("TriToutThyristors");
    int monoCalls = 0;
    const qsizetype before = OscillogramMenu::of(&mono).menu()->actions().size();
    QAction *added = OscillogramMenu::of(&mono).addEntry(
        QStringLiteral("Essai"), [&monoCalls] { ++monoCalls; }, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    const QList<QAction *> actions = OscillogramMenu::of(&mono).menu()->actions();
    QCOMPARE(actions.size(), before + 1);
    QCOMPARE(actions.last(), added);

    // The shortcut of one window does nothing in another.
    tri.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tri));
    QTest::keyClick(&tri, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(monoCalls, 0);

    StudyFixture::returnTo(mono);
    mono.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mono));
    QTest::keyClick(mono.focusWidget() ? mono.focusWidget() : &mono, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(monoCalls, 1);
    added->trigger();
    QCOMPARE(monoCalls, 2);
}

void OscillogramMenuTest::shiftF10OpensItAtTheOscillograms()
{
    auto &hach = m_fixture->open<StudyFace>("Serie");
    hach.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&hach));
    QMenu *menu = OscillogramMenu::of(&hach).menu();
    QTest::keyClick(hach.focusWidget() ? hach.focusWidget() : &hach, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(menu->isVisible());
    // At the centre of the oscillograms, where the keyboard has no pointer.
    const QRect area = OscillogramMenu::of(&hach).area();
    // (moved left only as far as the screen's edge asks).
    const QPoint centre = hach.mapToGlobal(area.center());
    const QRect screen = hach.screen()->availableGeometry();
    QCOMPARE(menu->pos(), QPoint(std::min(centre.x(), screen.right() + 1 - menu->width()), centre.y()));
    // Its first entry is active, for Enter; Enter on the measurements' entry opens them.
    QCOMPARE(menu->activeAction(), menu->actions().first());
    for (QAction *action : menu->actions())
        if (action->text() == MeasuresWindow::entryCaption())
            menu->setActiveAction(action);
    QCOMPARE(menu->activeAction()->text(), MeasuresWindow::entryCaption());
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(MeasuresWindow::of(hach).isVisible());
    QVERIFY(!menu->isVisible());
}

QTEST_MAIN(OscillogramMenuTest)
#include "oscillogrammenu_test.moc"

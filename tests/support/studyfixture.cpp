/*
 * Gives tests a started program: the constructor resets the shared state EP, then starts the
 * program and loads its windows, and the fixture owns the program for its lifetime. click and
 * returnTo act on a window the way the user would, and controlsCovering lists the siblings drawn
 * over a control.
 */
#include "studyfixture.h"

#include "core/sharedstate.h"

#include <QTest>
#include <QTimer>

StudyFixture::StudyFixture()
    : m_app(std::make_unique<Kestrava>())
{
    // Reset before start, so a fixture built after another sees none of the earlier fixture's
    // shared state.
    EP = SharedState{};
    m_app->start();
    m_app->loadWindows();
}

StudyFixture::~StudyFixture() = default;

bool StudyFixture::click(QWidget &window, const QString &button, int times)
{
    auto *b = window.findChild<QPushButton *>(button);
    // Returns false without clicking at all when the button is missing, hidden or disabled.
    if (!b || !b->isVisibleTo(&window) || !b->isEnabled())
        return false;
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

void StudyFixture::returnTo(QWidget &window)
{
    window.raise();
    window.activateWindow();
}

QStringList controlsCovering(QWidget &window, QWidget *control)
{
    QStringList covering;
    const QObjectList &siblings = window.children();
    const qsizetype index = siblings.indexOf(control);
    // In Qt, later children are stacked above earlier ones. If the control is not a child, indexOf
    // gives −1 and every child is checked.
    for (qsizetype i = index + 1; i < siblings.size(); ++i) {
        auto *w = qobject_cast<QWidget *>(siblings[i]);
        // Top-level children are left out, since they are not painted inside the window.
        if (w && !w->isWindow() && w->isVisibleTo(&window) && w->geometry().intersects(control->geometry()))
            covering << w->objectName();
    }
    return covering;
}

// A started program, ready for choosing menu entries and clicking buttons
// the way the user does.
#pragma once

#include "app/kestrava.h"
#include "app/menu.h"

#include <QAction>
#include <QPushButton>
#include <QString>

#include <memory>

class StudyFixture {
public:
    StudyFixture();
    ~StudyFixture();

    Kestrava &app() { return *m_app; }

    // Chooses the menu entry and returns the window it opened.
    template <typename Window>
    Window &open(const QString &item)
    {
        m_app->menu()->item(item)->trigger();
        return *qobject_cast<Window *>(m_app->window(m_app->windowOfItem(item)));
    }

    // Clicks a button of the window by its name, as the user would; fails the
    // test if there is no such visible, enabled button.
    static bool click(QWidget &window, const QString &button, int times = 1);

    // Brings an opened window back to the front as a click on it does:
    // nothing is set up again.
    static void returnTo(QWidget &window);

private:
    std::unique_ptr<Kestrava> m_app;
};

// The names of the window's direct children that are painted over part of
// `control` (siblings stacked above it whose rectangles meet it).
QStringList controlsCovering(QWidget &window, QWidget *control);

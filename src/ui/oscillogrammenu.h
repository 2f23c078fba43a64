// The context menu of a study window's oscillogram area: a right click on
// the oscillograms, or the menu key (or Shift+F10) anywhere in the window,
// opens it. The window's own captions, menus and tooltips stay as they are:
// everything beyond them (the measurements, and whatever else comes to work
// on the drawing) is reached from here, each entry with its shortcut.
//
// One menu a window, made at the first call of of(), so that independent
// parts of the program each add their entries without knowing of the others.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QWidget;

class OscillogramMenu : public QObject {
    Q_OBJECT
public:
    // The menu of that study window, made at the first call.
    static OscillogramMenu &of(QWidget *studyWindow);

    QMenu *menu() const { return m_menu.get(); }

    // Adds an entry at the end of the menu. A shortcut, when given, works
    // anywhere in the window and shows in the menu beside the entry.
    QAction *addEntry(const QString &text, std::function<void()> triggered, const QKeySequence &shortcut = {});

    // The oscillogram area, in the window's coordinates.
    QRect area() const;

    // Opens the menu at that point of the screen; by default at the centre
    // of the oscillogram area, as the keyboard opens it.
    void popup(std::optional<QPoint> globalPosition = std::nullopt);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit OscillogramMenu(QWidget *studyWindow);
    ~OscillogramMenu() override;

    QWidget *m_window;
    // Not a child widget of the window: the window's controls stay those of
    // its table for every part of the program that walks them.
    std::unique_ptr<QMenu> m_menu;
};

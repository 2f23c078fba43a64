// The main window: the photograph of power components and the menu bar from
// which every study is opened.
#pragma once

#include <QMainWindow>

class MenuBarKeyboard;
class QAction;
class QMenu;

class Menu : public QMainWindow {
    Q_OBJECT
public:
    explicit Menu(QWidget *parent = nullptr);

    // The menu item of that name (a study entry, a title, Apropos, Quitte).
    QAction *item(const QString &name) const;

    static QString mainCaption();

    // F10, from any window of the program: gives the keyboard to the menu
    // bar and opens its first menu; the arrow keys move, Enter chooses, and
    // Escape gives the keyboard back to the window and control that had it.
    void openMenuBarFromKeyboard();

signals:
    // An entry was chosen.
    void chosen(const QString &item);
    // A top-level menu (Redresseur, Gradateur, Hacheur, Onduleur) opened.
    void titleOpened(const QString &title);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenuBar();
    void centre();

    MenuBarKeyboard *m_keyboard = nullptr;
};

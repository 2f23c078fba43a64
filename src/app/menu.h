// The main window: the photograph of power components and the menu bar from
// which every study is opened.
#pragma once

#include <QMainWindow>

class QAction;
class QMenu;

class Menu : public QMainWindow {
    Q_OBJECT
public:
    explicit Menu(QWidget *parent = nullptr);

    // The menu item of that name (a study entry, a title, Apropos, Quitte).
    QAction *item(const QString &name) const;

    static QString mainCaption();

    // F10, from any window of the program: opens the first menu of the menu
    // bar; the arrow keys move, Enter chooses, Escape closes. The window
    // that had the keyboard keeps it when the menu closes without a choice.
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
};

// F10 gives the keyboard to the main window's menu bar, whichever window of
// the program had it.
#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QWidget;

// The toolkit's menu bar only takes keys while its own window is active and
// the bar holds the focus; a window of the program that still has the
// keyboard (the desktop may not have switched windows yet, or may refuse
// to) would otherwise get them, and Enter would press its focused button.
// So while the bar has the keyboard this object watches every key of the
// program: an open menu takes its keys as usual, any other key goes to the
// bar. It remembers the window and control the keyboard came from, to give
// it back on Escape.
class MenuBarKeyboard : public QObject {
    Q_OBJECT
public:
    explicit MenuBarKeyboard(QMenuBar *bar);
    ~MenuBarKeyboard() override;

    // Brings the bar's window to the front and opens the bar's first menu;
    // the arrow keys move, Enter chooses, Escape gives the keyboard back.
    void take();
    bool hasKeyboard() const { return m_hasKeyboard; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A key while no menu is open: the highlighted title or entry takes it.
    void keyOnBar(const QKeyEvent *key);
    // The title, entry or menu shown of this bar, if any.
    bool barIsInUse() const;
    bool isMenuOfTheBar(const QMenu *menu) const;
    QAction *neighbour(QAction *from, int step) const;
    // The bar lets the keyboard go; giveBack: to the window it came from.
    void release(bool giveBack);

    QMenuBar *m_bar;
    bool m_hasKeyboard = false;
    QPointer<QWidget> m_cameFrom;
    QPointer<QWidget> m_focusBefore;
};

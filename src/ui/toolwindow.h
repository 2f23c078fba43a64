// The base of every window: a fixed client area of the given size, a
// background colour, a persistent drawing surface painted under the child
// controls, and centring on the screen when the window is created. Sizes,
// fonts and the drawing follow the program's zoom (zoom.h): the window is
// laid out in its table's units and shown multiplied.
#pragma once

#include "drawingsurface.h"

#include "engine/layout.h"

#include <QWidget>

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    ToolWindow(const QString &name, QSize clientSize, WindowStyle style, Centring centring,
               QWidget *parent = nullptr);

    DrawingSurface &surface() { return m_surface; }
    const DrawingSurface &surface() const { return m_surface; }

    QString caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    void setBackground(QColor colour);

    // Puts the keyboard focus on a control if it can take it (it must be shown);
    // while a "+" or "-" button is held, once it is let go.
    static void setFocusIfVisible(QWidget *control);

    // Shows the window in front of the others with the keyboard, restoring
    // it first if the desktop minimized it: the study and information
    // windows have no taskbar entry from which the user could restore them.
    static void bringToFront(QWidget *window);

    // Shows the window and its controls at `factor` times their tables' sizes
    // (the program's zoom follows by itself; printing asks for 1).
    void applyZoom(double factor);
    double zoomFactor() const { return m_surface.zoom(); }

    // Where the window goes on a screen of the given size.
    static QPoint centredPosition(QSize screen, QSize window, Centring centring);

protected:
    void paintEvent(QPaintEvent *event) override;
    // Names the controls for screen readers and orders their tabbing.
    void showEvent(QShowEvent *event) override;
    // Enter presses the focused button.
    void keyPressEvent(QKeyEvent *event) override;
    // These windows have no close button: the desktop cannot close them either.
    void closeEvent(QCloseEvent *event) override;

private:
    void centre();

    DrawingSurface m_surface;
    Centring m_centring;
};

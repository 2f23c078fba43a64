/*
 * Base of the program's windows. The constructor sets the window's name, its zoomed font and fixed
 * size, its flags, its background and its position, then follows the zoom keys so that applyZoom
 * rescales the controls and the drawing surface together. Painting passes the palette's Window
 * colour to the surface, so setBackground also sets the colour handed to the surface. closeEvent
 * refuses closes that come from the desktop and lets the program's own close() through; showEvent
 * names the controls and orders their tabbing each time the window appears.
 */
#include "toolwindow.h"

#include "accessibility.h"
#include "fonts.h"
#include "keyboard.h"
#include "steprepeat.h"
#include "zoom.h"
#include "zoomed.h"
#include "zoomkeys.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

ToolWindow::ToolWindow(const QString &name, QSize clientSize, WindowStyle style, Centring centring,
                       QWidget *parent)
    : QWidget(parent)
    , m_surface(this)
    , m_centring(centring)
{
    Accessibility::install();
    setObjectName(name);
    Zoomed::setFont(this, Fonts::windowDefault());
    // The drawing keeps the table's units; the zoom scales its painting.
    m_surface.setFont(Fonts::windowDefault());
    // The surface starts at the zoom in force when the window is built; later changes reach it
    // through applyZoom.
    m_surface.setZoom(Zoom::instance().factor());
    // Stored in table units, so that applyZoom can rescale the size later.
    Zoomed::setFixedSize(this, clientSize);
    if (style == WindowStyle::Tool) {
        // A title bar with no close button.
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    } else {
        // The other style adds a close-button hint and a fixed-size frame hint.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    }
    // Closing one of these windows never ends the application, even when it is the last one shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    setBackground(QColor(192, 192, 192));
    // Must come after the fixed size: centre() reads size().
    centre();
    ZoomKeys::follow(this, [this](double factor) { applyZoom(factor); });
}

void ToolWindow::applyZoom(double factor)
{
    // Controls first, then the surface; update() repaints the drawing at the new factor.
    Zoomed::apply(this, factor);
    m_surface.setZoom(factor);
    update();
}

void ToolWindow::setBackground(QColor colour)
{
    // Button as well as Window, so that buttons take the same colour; autoFill makes Qt paint the
    // Window colour behind the children.
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

void ToolWindow::setFocusIfVisible(QWidget *control)
{
    // A null, hidden or disabled control is skipped silently.
    if (!control || !control->isVisible() || !control->isEnabled())
        return;
    // Not while a "+" or "-" button is held: it would let go of it.
    if (StepRepeat::deferFocusWhileHeld(control))
        return;
    control->setFocus(Qt::OtherFocusReason);
}

void ToolWindow::bringToFront(QWidget *window)
{
    // Only the minimized flag is cleared, so a maximized state survives.
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

QPoint ToolWindow::centredPosition(QSize screen, QSize window, Centring centring)
{
    // Screen 1920x1080, window 400x300: left is 760; Middle gives top 390, any other centring
    // gives (1080-300)/1.5 = 520, lower on the screen. A window larger than the screen gives
    // negative values, which centre() clamps.
    const double left = (screen.width() - window.width()) / 2.0;
    const double divisor = centring == Centring::Middle ? 2.0 : 1.5;
    const double top = (screen.height() - window.height()) / divisor;
    return {static_cast<int>(left), static_cast<int>(top)};
}

void ToolWindow::centre()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen the window stays where Qt put it.
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QPoint centred = area.topLeft() + centredPosition(area.size(), size(), m_centring);
    move(Zoomed::keptOnScreen(QRect(centred, size()), area));
}

void ToolWindow::closeEvent(QCloseEvent *event)
{
    // Spontaneous closes come from the window system; close() called by the program is not
    // spontaneous and goes through.
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void ToolWindow::showEvent(QShowEvent *event)
{
    Accessibility::describeControls(this);
    Keyboard::orderTabsByPosition(this);
    QWidget::showEvent(event);
}

void ToolWindow::keyPressEvent(QKeyEvent *event)
{
    // Only keys that Keyboard does not consume reach the default handling.
    if (!Keyboard::pressFocusedButton(this, event))
        QWidget::keyPressEvent(event);
}

void ToolWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_surface.paint(painter, palette().color(QPalette::Window));
}

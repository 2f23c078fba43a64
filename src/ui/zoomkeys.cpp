/*
 * Gives each window the zoom keys and makes it follow the shared Zoom's factor. follow() first
 * sets up tool tips once per process, then adds the three window-level shortcuts, each wired to a
 * step of Zoom::instance(). It then connects Zoom::changed to a handler that records the window's
 * size, rescales the window (through the caller's function or Zoomed::apply) and keeps it centred
 * on its screen.
 */
#include "zoomkeys.h"

#include "zoom.h"
#include "zoomed.h"

#include <QShortcut>
#include <QToolTip>
#include <QWidget>

namespace ZoomKeys {

namespace {

QKeySequence keys(Qt::KeyboardModifiers modifiers, Qt::Key key) { return QKeySequence(QKeyCombination(modifiers, key)); }

constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
// A key on the keypad also carries KeypadModifier, so Ctrl with the keypad's + does not match
// Ctrl+Plus and has to be listed as its own combination.
constexpr Qt::KeyboardModifiers CtrlOnKeypad = Qt::ControlModifier | Qt::KeypadModifier;

} // namespace

QList<QKeySequence> zoomInKeys()
{
    return {keys(Ctrl, Qt::Key_Plus), keys(Ctrl, Qt::Key_Equal), keys(CtrlOnKeypad, Qt::Key_Plus)};
}

QList<QKeySequence> zoomOutKeys()
{
    return {keys(Ctrl, Qt::Key_Minus), keys(CtrlOnKeypad, Qt::Key_Minus)};
}

QList<QKeySequence> resetKeys()
{
    return {keys(Ctrl, Qt::Key_0), keys(CtrlOnKeypad, Qt::Key_0)};
}

namespace {

void addShortcut(QWidget *window, const char *name, const QList<QKeySequence> &keys, void (Zoom::*step)())
{
    // The shortcut is parented to the window, so it is deleted along with the window.
    auto *shortcut = new QShortcut(window);
    shortcut->setObjectName(QLatin1String(name));
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &Zoom::instance(), step);
}

// Tool tips are the toolkit's own windows: their type follows the zoom from
// the first window on.
void followWithToolTips()
{
    // A function-local static runs its initialiser only once. However many windows call follow(),
    // show is connected to Zoom::changed just one time.
    static const bool following = [] {
        // Only the natural size is kept: no font outlives the application.
        const int naturalPixels = QToolTip::font().pixelSize();
        const double naturalPoints = QToolTip::font().pointSizeF();
        const auto show = [naturalPixels, naturalPoints] {
            QFont natural = QToolTip::font();
            if (naturalPixels > 0)
                natural.setPixelSize(naturalPixels);
            else
                natural.setPointSizeF(naturalPoints);
            // Scaling always starts from the natural size, so zooms do not compound. For example,
            // a 9 pt natural font at 1.5 gives 13.5 pt, and then at 2 gives 18 pt rather than 27
            // pt.
            QToolTip::setFont(Zoomed::scaled(natural, Zoom::instance().factor()));
        };
        show();
        QObject::connect(&Zoom::instance(), &Zoom::changed, show);
        return true;
    }();
    Q_UNUSED(following);
}

} // namespace

void follow(QWidget *window, const std::function<void(double)> &rescale)
{
    followWithToolTips();
    addShortcut(window, "ZoomIn", zoomInKeys(), &Zoom::zoomIn);
    addShortcut(window, "ZoomOut", zoomOutKeys(), &Zoom::zoomOut);
    addShortcut(window, "ZoomReset", resetKeys(), &Zoom::reset);
    // Passing window as the context object drops this connection when the window is destroyed. The
    // size is read before rescaling so that the window can be recentred afterwards.
    QObject::connect(&Zoom::instance(), &Zoom::changed, window, [window, rescale] {
        const QSize before = window->size();
        const double factor = Zoom::instance().factor();
        if (rescale)
            rescale(factor);
        else
            Zoomed::apply(window, factor);
        Zoomed::keepCentredOnScreen(window, before);
    });
}

} // namespace ZoomKeys

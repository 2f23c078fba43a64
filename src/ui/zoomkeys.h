// The zoom keys of a window and its following of the zoom. Every window of
// the program calls follow() once: Ctrl+Plus (also Ctrl+= and the keypad's
// +), Ctrl+Minus and Ctrl+0 then work in it, and a change of zoom made in
// any window rescales it too.
//
// The keys are shortcuts of each window rather than of the application: a
// modal dialog blocks the application's shortcuts, and a disabled main
// window (while the credits are shown) takes none.
#pragma once

#include <QKeySequence>
#include <QList>

#include <functional>

class QWidget;

namespace ZoomKeys {

QList<QKeySequence> zoomInKeys();
QList<QKeySequence> zoomOutKeys();
QList<QKeySequence> resetKeys();

// The three shortcuts in `window`, and at each change of zoom `rescale` with
// the new factor (by default Zoomed::apply on the window), then the window
// kept centred where it was and on its screen.
void follow(QWidget *window, const std::function<void(double)> &rescale = {});

} // namespace ZoomKeys

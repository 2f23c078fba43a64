// Using the windows without a mouse: Tab goes through a window's buttons in
// reading order, and Enter presses the focused button as Space does.
#pragma once

class QKeyEvent;
class QWidget;

namespace Keyboard {

// Chains the window's controls that Tab reaches in reading order: top to
// bottom, then left to right (hidden ones are skipped when Tab is pressed).
void orderTabsByPosition(QWidget *window);

// Return or Enter on the window's focused button clicks it; true if it did.
bool pressFocusedButton(QWidget *window, const QKeyEvent *event);

} // namespace Keyboard

// What the engine asks of a face: the desktop window, the browser page, or a
// recorder in tests. A face shows a window's model and forwards the user's
// input to it; it decides nothing.
//
// The model calls these after it has changed: by then the model already holds
// the new value, so a face may read it back from the model as well.
#pragma once

#include <string>

class Canvas;

class Face {
public:
    virtual ~Face() = default;

    virtual void captionChanged(const std::string &caption) = 0;
    virtual void textChanged(const std::string &control, const std::string &text) = 0;
    virtual void visibleChanged(const std::string &control, bool visible) = 0;
    virtual void enabledChanged(const std::string &control, bool enabled) = 0;
    // The control's type turns bold or plain; face and size stay.
    virtual void boldChanged(const std::string &control, bool bold) = 0;
    virtual void toolTipChanged(const std::string &control, const std::string &toolTip) = 0;
    // Puts the keyboard focus on that control (it is shown).
    virtual void focusRequested(const std::string &control) = 0;
    // Shows the window, or brings it to the front if it is shown.
    virtual void showRequested() = 0;
    // Prints the window as it is now; the model has hidden what the page must
    // not show and shows it again afterwards. A printer that fails is ignored.
    virtual void printRequested() = 0;
    // A timer starts (interval in ms) or stops (0): the face calls the
    // model's tick() at that interval until told 0.
    virtual void timerChanged(int intervalMs) = 0;
    // A calculator has a question or a result to show, or has ended: the face
    // reads the model's calculator and answers it.
    virtual void calculatorChanged() = 0;
    // The window's persistent drawing surface.
    virtual Canvas &canvas() = 0;
};

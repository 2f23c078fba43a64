// The behaviour of one study window without any display: its own settings,
// its controls' state, its set-ups (one per menu entry), its button handlers,
// RazImage and Commentaire, its calculator and its timer.
//
// A family's window derives from this, registers a handler per button with
// on(), and reads like the window's own routines: write a control, change a
// setting, draw on canvas(). A face shows the window model and forwards clicks
// with press(), timer ticks with tick() and the calculator's answers; nothing
// else reaches the study. Each study keeps its own SharedState, so working in
// one window never moves another; Pi is program-wide and mirrored from EP.
#pragma once

#include "calculator.h"
#include "windowmodel.h"

#include "core/recordingcanvas.h"
#include "core/sharedstate.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class Study {
public:
    explicit Study(const WindowLayout &layout);
    virtual ~Study() = default;
    Study(const Study &) = delete;
    Study &operator=(const Study &) = delete;

    const std::string &name() const { return m_window.name(); }
    // The menu item that last set this study up ("" before any): the studies
    // one window shows differ by it alone, and their measurements ask for it.
    const std::string &menuItem() const { return m_menuItem; }
    void setMenuItem(const std::string &item) { m_menuItem = item; }
    WindowModel &window() { return m_window; }
    const WindowModel &window() const { return m_window; }

    // Attaches the face that shows this study (nullptr: none); the study
    // draws on the face's canvas, or on a canvas of its own without one.
    void setFace(Face *face);
    Face *face() const { return m_window.face(); }

    SharedState &state();
    const SharedState &state() const;
    Canvas &canvas();
    Calculator &calculator() { return m_calculator; }
    const Calculator &calculator() const { return m_calculator; }

    // A click on that button. False, and nothing happens, when the window has
    // no handler for it or the button is not on screen (hidden or disabled,
    // or in a hidden frame).
    bool press(const std::string &button);
    // The buttons that have a handler, in the order they were registered.
    std::vector<std::string> buttons() const;
    // Whether a click on that button would be taken now.
    bool pressable(const std::string &button) const;

    // The timer: 0 when stopped. A face calls tick() at this interval.
    int timerInterval() const { return m_timerInterval; }
    void tick();

    virtual void RazImage();
    virtual void Commentaire() {}

protected:
    void on(const std::string &button, std::function<void()> handler);
    void startTimer(int intervalMs);
    void stopTimer();
    // What a tick does while the timer runs.
    virtual void onTick() {}

    // Shortcuts for the window's routines.
    const std::string &caption() const { return m_window.caption(); }
    void setCaption(const std::string &caption) { m_window.setCaption(caption); }
    void setText(const std::string &control, const std::string &text) { m_window.setText(control, text); }
    void setVisible(const std::string &control, bool visible) { m_window.setVisible(control, visible); }
    bool visible(const std::string &control) const { return m_window.visible(control); }
    void setBold(const std::string &control, bool bold) { m_window.setBold(control, bold); }
    void setToolTip(const std::string &control, const std::string &toolTip) { m_window.setToolTip(control, toolTip); }
    void setFocus(const std::string &control) { m_window.setFocus(control); }
    // Shows the window and, if asked, puts the focus on Imprimer.
    void showStudy(bool focusOnImprimer);

private:
    void timerChanged();

    WindowModel m_window;
    std::string m_menuItem;
    mutable SharedState m_state;
    RecordingCanvas m_ownCanvas;
    Calculator m_calculator;
    std::vector<std::pair<std::string, std::function<void()>>> m_handlers;
    int m_timerInterval = 0;
};

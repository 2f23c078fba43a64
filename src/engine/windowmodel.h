// The state of one window's controls (texts, visibility, enabled), of its
// caption, and the face that shows them.
//
// The behaviour of a window reads and writes controls here by name, as the
// window's own routines do; every change goes on to the face. The model starts
// from the window's layout table, so a freshly built window and a fresh model
// agree, and decisions that depend on what is on screen (which schematic is
// shown, what printing must put back) are taken from the model, never from
// the widgets.
#pragma once

#include "controlstate.h"
#include "face.h"
#include "layout.h"

#include <map>
#include <string>
#include <vector>

class WindowModel {
public:
    explicit WindowModel(const WindowLayout &layout);

    const WindowLayout &layout() const { return *m_layout; }
    const std::string &name() const { return m_name; }

    // The face that shows this window; nullptr for none (changes are kept
    // but shown nowhere). The model does not own it.
    void setFace(Face *face) { m_face = face; }
    Face *face() const { return m_face; }

    const std::string &caption() const { return m_caption; }
    void setCaption(const std::string &caption);

    bool has(const std::string &control) const { return m_controls.count(control) != 0; }
    const ControlState &control(const std::string &control) const;
    const std::string &text(const std::string &control) const { return this->control(control).text; }
    void setText(const std::string &control, const std::string &text);
    // Own visibility: true even when a parent frame is hidden.
    bool visible(const std::string &control) const { return this->control(control).visible; }
    void setVisible(const std::string &control, bool visible);
    // Visible together with every frame that holds it.
    bool shownInWindow(const std::string &control) const;
    void setEnabled(const std::string &control, bool enabled);
    void setBold(const std::string &control, bool bold);
    void setToolTip(const std::string &control, const std::string &toolTip);

    // Focus on a control if it is shown (a hidden control cannot take it).
    void setFocus(const std::string &control);
    void show();

    // Hides the given controls, prints the window, then shows `showAfter`.
    void printHiding(const std::vector<std::string> &hide, const std::vector<std::string> &showAfter);
    // Hides the given controls, prints, and shows again those of them that
    // were visible before, so the page leaves the window as it was.
    void printHidingAsBefore(const std::vector<std::string> &hide);
    // Those of the controls that are visible themselves now, in order.
    std::vector<std::string> visibleOf(const std::vector<std::string> &controls) const;

    // Every control's state, in layout order.
    std::vector<std::pair<std::string, ControlState>> controls() const;

private:
    const WindowLayout *m_layout;
    std::string m_name;
    std::string m_caption;
    std::map<std::string, ControlState> m_controls;
    Face *m_face = nullptr;
};

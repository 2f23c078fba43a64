/*
 * Holds a window's caption and each control's state by name, seeded from the layout table. Every
 * setter writes the state first and then tells the face, if one is attached. Getters and setters
 * go through control(), so an unknown name throws std::out_of_range. The layout is held by
 * pointer, so it must outlive the model.
 */
#include "windowmodel.h"

#include <stdexcept>

WindowModel::WindowModel(const WindowLayout &layout)
    : m_layout(&layout)
    , m_name(layout.name)
    , m_caption(layout.caption)
{
    for (const ControlRow &row : layout.controls)
        m_controls[std::string(row.name)] = ControlState{.text = std::string(row.text),
                                                          .visible = row.visible,
                                                          .enabled = true,
                                                          .bold = row.font.bold,
                                                          .toolTip = std::string(row.toolTip)};
}

const ControlState &WindowModel::control(const std::string &control) const
{
    const auto found = m_controls.find(control);
    if (found == m_controls.end())
        throw std::out_of_range("window " + m_name + " has no control " + control);
    return found->second;
}

void WindowModel::setCaption(const std::string &caption)
{
    m_caption = caption;
    if (m_face)
        m_face->captionChanged(caption);
}

void WindowModel::setText(const std::string &control, const std::string &text)
{
    // The entry lives in a non-const map, so writing through the const lookup is well-defined and
    // reuses its unknown-name check.
    const_cast<ControlState &>(this->control(control)).text = text;
    if (m_face)
        m_face->textChanged(control, text);
}

void WindowModel::setVisible(const std::string &control, bool visible)
{
    const_cast<ControlState &>(this->control(control)).visible = visible;
    if (m_face)
        m_face->visibleChanged(control, visible);
}

void WindowModel::setEnabled(const std::string &control, bool enabled)
{
    const_cast<ControlState &>(this->control(control)).enabled = enabled;
    if (m_face)
        m_face->enabledChanged(control, enabled);
}

void WindowModel::setBold(const std::string &control, bool bold)
{
    const_cast<ControlState &>(this->control(control)).bold = bold;
    if (m_face)
        m_face->boldChanged(control, bold);
}

void WindowModel::setToolTip(const std::string &control, const std::string &toolTip)
{
    const_cast<ControlState &>(this->control(control)).toolTip = toolTip;
    if (m_face)
        m_face->toolTipChanged(control, toolTip);
}

// Walks up the parent chain and stops at the first hidden row. Example: a visible button inside a
// hidden frame gives false. A name absent from the table gives true.
bool WindowModel::shownInWindow(const std::string &control) const
{
    const ControlRow *row = m_layout->control(control);
    while (row) {
        if (!visible(std::string(row->name)))
            return false;
        row = row->parent.empty() ? nullptr : m_layout->control(row->parent);
    }
    return true;
}

void WindowModel::setFocus(const std::string &control)
{
    if (m_face && shownInWindow(control))
        m_face->focusRequested(control);
}

void WindowModel::show()
{
    if (m_face)
        m_face->showRequested();
}

std::vector<std::string> WindowModel::visibleOf(const std::vector<std::string> &controls) const
{
    std::vector<std::string> shown;
    for (const std::string &control : controls)
        if (visible(control))
            shown.push_back(control);
    return shown;
}

void WindowModel::printHiding(const std::vector<std::string> &hide, const std::vector<std::string> &showAfter)
{
    for (const std::string &control : hide)
        setVisible(control, false);
    // The face prints between the hiding and the showing, so the printout lacks the hidden
    // controls. showAfter is applied whatever those controls were before.
    if (m_face)
        m_face->printRequested();
    for (const std::string &control : showAfter)
        setVisible(control, true);
}

void WindowModel::printHidingAsBefore(const std::vector<std::string> &hide)
{
    // Arguments are evaluated before the call, so visibleOf records visibility before anything is
    // hidden.
    printHiding(hide, visibleOf(hide));
}

std::vector<std::pair<std::string, ControlState>> WindowModel::controls() const
{
    std::vector<std::pair<std::string, ControlState>> all;
    // Iterates the table, not the map, to keep layout order rather than name order.
    for (const ControlRow &row : m_layout->controls) {
        const std::string name(row.name);
        all.emplace_back(name, control(name));
    }
    return all;
}

/*
 * Runs one study window's behaviour with no display. A WindowModel holds the control state and
 * passes each change to the attached face. press() runs the handler registered for a button only
 * while that button exists, is shown and is enabled. Timer and calculator changes reach the face
 * whenever one is attached. state() copies the program-wide EP.Pi into the study's own SharedState
 * on every access.
 */
#include "study.h"

Study::Study(const WindowLayout &layout)
    : m_window(layout)
{
    m_calculator.setChanged([this] {
        // The face is looked up when the calculator changes, so a face attached later still
        // receives the change.
        if (Face *f = face())
            f->calculatorChanged();
    });
}

void Study::setFace(Face *face)
{
    m_window.setFace(face);
    // A face attached while the timer runs learns the interval at once.
    if (face && m_timerInterval)
        face->timerChanged(m_timerInterval);
}

SharedState &Study::state()
{
    m_state.Pi = EP.Pi;
    return m_state;
}

const SharedState &Study::state() const
{
    // m_state is mutable, so the const overload can refresh Pi too.
    m_state.Pi = EP.Pi;
    return m_state;
}

Canvas &Study::canvas() { return face() ? face()->canvas() : m_ownCanvas; }

void Study::on(const std::string &button, std::function<void()> handler)
{
    m_handlers.emplace_back(button, std::move(handler));
}

std::vector<std::string> Study::buttons() const
{
    std::vector<std::string> names;
    for (const auto &handler : m_handlers)
        names.push_back(handler.first);
    return names;
}

bool Study::pressable(const std::string &button) const
{
    // has() is checked first because control() throws for unknown names.
    if (!m_window.has(button) || !m_window.shownInWindow(button) || !m_window.control(button).enabled)
        return false;
    for (const auto &handler : m_handlers)
        if (handler.first == button)
            return true;
    return false;
}

bool Study::press(const std::string &button)
{
    if (!pressable(button))
        return false;
    for (const auto &handler : m_handlers)
        if (handler.first == button) {
            handler.second();
            return true;
        }
    return false;
}

void Study::tick()
{
    if (m_timerInterval)
        onTick();
}

void Study::RazImage() { canvas().clear(); }

void Study::startTimer(int intervalMs)
{
    m_timerInterval = intervalMs;
    timerChanged();
}

void Study::stopTimer()
{
    // Stopping a stopped timer sends no notice; startTimer always notifies.
    if (!m_timerInterval)
        return;
    m_timerInterval = 0;
    timerChanged();
}

void Study::timerChanged()
{
    if (Face *f = face())
        f->timerChanged(m_timerInterval);
}

void Study::showStudy(bool focusOnImprimer)
{
    m_window.show();
    if (focusOnImprimer)
        setFocus("Imprimer");
}

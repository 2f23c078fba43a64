/*
 * Queues as FaceEvents the notifications a page cannot read back later, and hands them over in
 * order through takeEvents. Notifications that only carry control state are dropped, because the
 * page reads the model instead. The face attaches itself to its study on construction and detaches
 * on destruction.
 */
#include "eventface.h"

#include "study.h"

#include <utility>

EventFace::EventFace(Study &study)
    : m_study(study)
{
    m_study.setFace(this);
}

EventFace::~EventFace()
{
    // Detaches only while still attached, so a face set on the study since then is left in place.
    if (m_study.face() == this)
        m_study.setFace(nullptr);
}

// Hands over the whole queue and leaves it empty.
std::vector<FaceEvent> EventFace::takeEvents() { return std::exchange(m_events, {}); }

void EventFace::focusRequested(const std::string &control)
{
    m_events.push_back({.kind = FaceEvent::Kind::Focus, .control = control});
}

void EventFace::showRequested() { m_events.push_back({.kind = FaceEvent::Kind::Show}); }

void EventFace::printRequested()
{
    // The page prints later, when the model already shows everything again:
    // what the printed page shows is taken now.
    FaceEvent event{.kind = FaceEvent::Kind::Print};
    const WindowModel &window = m_study.window();
    for (const auto &[name, state] : window.controls()) {
        const ControlRow *row = window.layout().control(name);
        // A control is listed only when the window shows it, the layout has a row for it and that
        // row is not a timer.
        if (window.shownInWindow(name) && row && row->kind != ControlKind::Timer)
            event.shown.push_back(name);
    }
    m_events.push_back(std::move(event));
}

void EventFace::timerChanged(int intervalMs)
{
    m_events.push_back({.kind = FaceEvent::Kind::Timer, .interval = intervalMs});
}

void EventFace::calculatorChanged() { m_events.push_back({.kind = FaceEvent::Kind::Calculator}); }

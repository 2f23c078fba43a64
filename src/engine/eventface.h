// A face for a page that reads the engine rather than being called by it:
// the browser's. The page reads the controls' state from the window model
// after each step; what cannot be read back later (a focus, a print, a show,
// a timer, a calculator that has something to show) is queued here as
// events for the page to take, in order.
#pragma once

#include "face.h"

#include "core/recordingcanvas.h"

#include <string>
#include <vector>

struct FaceEvent {
    enum class Kind { Focus, Show, Print, Timer, Calculator };
    Kind kind = Kind::Show;
    std::string control;  // Focus: the control
    int interval = 0;     // Timer: the interval in ms, 0 when stopped
    // Print: the controls shown in the window at that moment, in table order
    // (timers show nothing and are not listed).
    std::vector<std::string> shown;
};

class Study;

class EventFace : public Face {
public:
    // Attaches itself to the study (and detaches in its destructor).
    explicit EventFace(Study &study);
    ~EventFace() override;
    EventFace(const EventFace &) = delete;
    EventFace &operator=(const EventFace &) = delete;

    // The events since the last take, oldest first; the queue empties.
    std::vector<FaceEvent> takeEvents();

    RecordingCanvas &recording() { return m_canvas; }
    const RecordingCanvas &recording() const { return m_canvas; }

    void captionChanged(const std::string &) override {}
    void textChanged(const std::string &, const std::string &) override {}
    void visibleChanged(const std::string &, bool) override {}
    void enabledChanged(const std::string &, bool) override {}
    void boldChanged(const std::string &, bool) override {}
    void toolTipChanged(const std::string &, const std::string &) override {}
    void focusRequested(const std::string &control) override;
    void showRequested() override;
    void printRequested() override;
    void timerChanged(int intervalMs) override;
    void calculatorChanged() override;
    Canvas &canvas() override { return m_canvas; }

private:
    Study &m_study;
    RecordingCanvas m_canvas;
    std::vector<FaceEvent> m_events;
};

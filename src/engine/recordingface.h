// A face that shows nothing and writes down what it was asked, for tests and
// for tools that drive the engine without a display. It draws on a recording
// canvas and answers the calculator from a script of answers.
#pragma once

#include "face.h"

#include "core/recordingcanvas.h"

#include <deque>
#include <string>
#include <vector>

class Study;

class RecordingFace : public Face {
public:
    // Attaches itself to the study (and detaches in its destructor).
    explicit RecordingFace(Study &study);
    ~RecordingFace() override;

    // Answers the calculator's questions in order; when they run out, the
    // question is cancelled. Results are closed at once and written down.
    void scriptAnswers(std::vector<std::string> answers);

    // What was asked, one line each: "text TextAngle x = 100°", "show",
    // "bold TextAngle", "plain TextAngle", "toolTip FrameRetard <text>",
    // "focus Imprimer", "print", "timer 100", "ask <prompt>", "result <text>".
    const std::vector<std::string> &log() const { return m_log; }
    void clearLog() { m_log.clear(); }
    // The results shown, in order.
    const std::vector<std::string> &results() const { return m_results; }
    // The questions asked, in order (re-asks included).
    const std::vector<std::string> &questions() const { return m_questions; }
    int printCount() const { return m_prints; }
    // Which controls were visible at each print.
    const std::vector<std::vector<std::string>> &shownAtPrint() const { return m_shownAtPrint; }
    int timerInterval() const { return m_timer; }
    const std::string &focus() const { return m_focus; }

    RecordingCanvas &recording() { return m_canvas; }

    void captionChanged(const std::string &caption) override;
    void textChanged(const std::string &control, const std::string &text) override;
    void visibleChanged(const std::string &control, bool visible) override;
    void enabledChanged(const std::string &control, bool enabled) override;
    void boldChanged(const std::string &control, bool bold) override;
    void toolTipChanged(const std::string &control, const std::string &toolTip) override;
    void focusRequested(const std::string &control) override;
    void showRequested() override;
    void printRequested() override;
    void timerChanged(int intervalMs) override;
    void calculatorChanged() override;
    Canvas &canvas() override { return m_canvas; }

private:
    Study &m_study;
    RecordingCanvas m_canvas;
    std::deque<std::string> m_answers;
    std::vector<std::string> m_log;
    std::vector<std::string> m_results;
    std::vector<std::string> m_questions;
    std::vector<std::vector<std::string>> m_shownAtPrint;
    std::string m_focus;
    int m_prints = 0;
    int m_timer = 0;
    bool m_answering = false;
};

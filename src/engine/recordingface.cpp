/*
 * Records each face call as a log line, keeping the latest focus, timer and print counts
 * alongside. The constructor attaches to the study and the destructor detaches only if it is still
 * the study's face. Calculator changes are answered synchronously from the scripted queue, with an
 * empty answer once the script runs out.
 */
#include "recordingface.h"

#include "study.h"

RecordingFace::RecordingFace(Study &study)
    : m_study(study)
{
    m_study.setFace(this);
}

RecordingFace::~RecordingFace()
{
    // Another face may have been set since; clearing it here would detach that other face.
    if (m_study.face() == this)
        m_study.setFace(nullptr);
}

void RecordingFace::scriptAnswers(std::vector<std::string> answers)
{
    m_answers.assign(answers.begin(), answers.end());
}

void RecordingFace::captionChanged(const std::string &caption) { m_log.push_back("caption " + caption); }

void RecordingFace::textChanged(const std::string &control, const std::string &text)
{
    m_log.push_back("text " + control + " " + text);
}

void RecordingFace::visibleChanged(const std::string &control, bool visible)
{
    m_log.push_back((visible ? "show " : "hide ") + control);
}

void RecordingFace::enabledChanged(const std::string &control, bool enabled)
{
    m_log.push_back((enabled ? "enable " : "disable ") + control);
}

void RecordingFace::boldChanged(const std::string &control, bool bold)
{
    m_log.push_back((bold ? "bold " : "plain ") + control);
}

void RecordingFace::toolTipChanged(const std::string &control, const std::string &toolTip)
{
    m_log.push_back("toolTip " + control + " " + toolTip);
}

void RecordingFace::focusRequested(const std::string &control)
{
    m_focus = control;
    m_log.push_back("focus " + control);
}

void RecordingFace::showRequested() { m_log.push_back("show"); }

void RecordingFace::printRequested()
{
    ++m_prints;
    // Snapshots the names of the controls the window shows at this moment, so a test can check
    // what a print would have contained.
    std::vector<std::string> shown;
    for (const auto &[name, state] : m_study.window().controls())
        if (m_study.window().shownInWindow(name))
            shown.push_back(name);
    m_shownAtPrint.push_back(std::move(shown));
    m_log.push_back("print");
}

void RecordingFace::timerChanged(int intervalMs)
{
    m_timer = intervalMs;
    m_log.push_back("timer " + std::to_string(intervalMs));
}

void RecordingFace::calculatorChanged()
{
    // Answer one question at a time, as a user would; the loop keeps the
    // answers from nesting inside one another.
    if (m_answering)
        return;
    // The flag stays set for the whole loop, so a nested calculatorChanged from answer or
    // closeResult returns at once.
    m_answering = true;
    Calculator &calculator = m_study.calculator();
    while (calculator.step() != Calculator::Step::Idle) {
        if (calculator.step() == Calculator::Step::Asking) {
            m_questions.push_back(calculator.question().prompt);
            m_log.push_back("ask " + calculator.question().prompt);
            std::string answer;
            // An exhausted script gives an empty answer.
            if (!m_answers.empty()) {
                answer = m_answers.front();
                m_answers.pop_front();
            }
            calculator.answer(answer);
        } else {
            // Any step that is neither idle nor asking is taken as a shown result: record it and
            // close it so the loop moves on.
            m_results.push_back(calculator.resultText());
            m_log.push_back("result " + calculator.resultText());
            calculator.closeResult();
        }
    }
    m_answering = false;
}

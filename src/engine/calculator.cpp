/*
 * Steps a calculation through its questions. start() resets the values and either asks the first
 * question or, when there are none, computes the result at once. Each answer abandons the
 * calculation, records an in-range value and moves on, or leaves the same question standing.
 * closeResult() ends the calculation and runs the closed callback, and every step change is
 * reported through changed().
 */
#include "calculator.h"

#include "numberformat.h"

#include "core/numbers.h"
#include "core/sharedstate.h"

void Calculator::start(const std::string &caption, std::vector<CalculatorQuestion> questions,
                       std::function<std::string(const std::vector<double> &)> result,
                       std::function<void()> closed)
{
    m_caption = caption;
    m_questions = std::move(questions);
    m_values.clear();
    m_result = std::move(result);
    m_closed = std::move(closed);
    m_resultText.clear();
    if (m_questions.empty()) {
        m_resultText = m_result(m_values);
        m_step = Step::ShowingResult;
    } else {
        m_step = Step::Asking;
    }
    changed();
}

void Calculator::answer(const std::string &text)
{
    if (m_step != Step::Asking)
        return;
    // The typed text becomes Saisie before any check: empty, out of range or accepted alike.
    EP.Saisie = text;
    if (text.empty()) {
        m_step = Step::Idle;
        changed();
        return;
    }
    const double value = readNumber(text);
    const CalculatorQuestion &asked = question();
    // Both ends are included. With a range of 0 to 180, "180" is accepted, while "200", or an
    // infinite reading, keeps the same question.
    if (value >= asked.low && value <= asked.high) {
        m_values.push_back(value);
        if (m_values.size() == m_questions.size()) {
            m_resultText = m_result(m_values);
            m_step = Step::ShowingResult;
        }
    }
    // Out of range: the same question again, its default back in the box.
    changed();
}

void Calculator::closeResult()
{
    if (m_step != Step::ShowingResult)
        return;
    m_step = Step::Idle;
    // The face is told of Idle before `closed` runs, so the callback may start another
    // calculation.
    changed();
    if (m_closed)
        m_closed();
}

void Calculator::changed()
{
    if (m_changed)
        m_changed();
}

std::string resultMessage(const std::string &heading, double value)
{
    // An empty line separates the heading from the number, with two spaces before the unit.
    return heading + "\r\n" + "\r\n" + userNumber(value) + "  V";
}

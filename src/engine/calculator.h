// The calculators' conversation with the user, one question at a time: ask a
// value, ask it again (with its default back in the box) while what was typed
// is out of range, give up silently on an empty answer or "Annuler", then show
// the result until the user closes it.
//
// It is a state machine rather than a loop around a modal dialog so that any
// face can answer it: the desktop's modal dialog, the browser's page, a test.
// After each change the face is told (Face::calculatorChanged) and reads the
// step, the question or the result from here.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct CalculatorQuestion {
    std::string prompt;       // "\r\n" line breaks
    std::string defaultText;  // what the entry box holds when asked
    double low = 0;           // accepted range, both ends included
    double high = 0;
};

class Calculator {
public:
    enum class Step { Idle, Asking, ShowingResult };

    // Who is told of every change; may be empty.
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    // Starts a calculation: the questions in order, then `result` of the
    // values read gives the text shown; `closed` runs when the user closes
    // the result (not when the calculation is abandoned).
    void start(const std::string &caption, std::vector<CalculatorQuestion> questions,
               std::function<std::string(const std::vector<double> &)> result,
               std::function<void()> closed = {});

    Step step() const { return m_step; }
    const std::string &caption() const { return m_caption; }
    // The question being asked (step Asking).
    const CalculatorQuestion &question() const { return m_questions.at(m_values.size()); }
    // The text shown (step ShowingResult).
    const std::string &resultText() const { return m_resultText; }

    // The text typed when "OK" was pressed; "" for "Annuler". It becomes the
    // program's Saisie.
    void answer(const std::string &text);
    // The user closed the result.
    void closeResult();

private:
    void changed();

    Step m_step = Step::Idle;
    std::string m_caption;
    std::vector<CalculatorQuestion> m_questions;
    std::vector<double> m_values;
    std::function<std::string(const std::vector<double> &)> m_result;
    std::function<void()> m_closed;
    std::string m_resultText;
    std::function<void()> m_changed;
};

// The result as the calculators show it: heading, an empty line, the number in
// the user's notation, then "  V".
std::string resultMessage(const std::string &heading, double value);

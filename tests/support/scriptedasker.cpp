#include "scriptedasker.h"

ScriptedAsker::ScriptedAsker(QStringList answers)
    : m_answers(std::move(answers))
{
    setValueAsker(this);
}

ScriptedAsker::~ScriptedAsker() { setValueAsker(nullptr); }

QString ScriptedAsker::ask(const QString &caption, const QString &prompt, const QString &defaultText)
{
    questions.append({caption, prompt, defaultText});
    // Running out of answers cancels, so a faulty loop cannot spin forever.
    return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
}

void ScriptedAsker::showResult(const QString &caption, const QString &text)
{
    resultCaptions.append(caption);
    results.append(text);
}

/*
 * Answers questions in the order they come, each with the next text of the list, and logs each
 * exchange: a numbered caption, the prompt, the default and the answer. An empty text, or running
 * out of texts, returns an empty answer, written as Annuler. showResult records that a result was
 * shown.
 */
#include "transcriptasker.h"

#include <QRegularExpression>

TranscriptAsker::TranscriptAsker(const QStringList &answers, QTextStream &out)
    : m_answers(answers)
    , m_out(out)
{
}

QString TranscriptAsker::ask(const QString &caption, const QString &prompt, const QString &defaultText)
{
    // Numbering starts at 1, since the count is raised before it is written.
    ++m_questions;
    m_out << "Question " << m_questions << ": " << caption << "\n";
    writeBlock(prompt);
    m_out << "  Default: " << defaultText << "\n";
    if (m_answers.isEmpty()) {
        m_out << "  Answer: (none left: Annuler)\n";
        return {};
    }
    const QString answer = m_answers.takeFirst();
    if (answer.isEmpty())
        m_out << "  Answer: (empty: Annuler)\n";
    else
        m_out << "  Answer: " << answer << "\n";
    return answer;
}

void TranscriptAsker::showResult(const QString &caption, const QString &text)
{
    m_resultShown = true;
    m_out << "Result: " << caption << "\n";
    writeBlock(text);
}

void TranscriptAsker::writeBlock(const QString &text)
{
    // Accepts all three line-break styles, so a program text written with "\r\n" gives no stray
    // "\r" or blank lines.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString &line : text.split(lineBreak))
        m_out << "  | " << line << "\n";
}

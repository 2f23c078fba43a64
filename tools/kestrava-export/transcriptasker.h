// Answers the calculator's questions from a list of texts and writes the
// whole exchange, questions, answers and result, as readable text.
#pragma once

#include "ui/valeur.h"

#include <QStringList>
#include <QTextStream>

class TranscriptAsker : public ValueAsker {
public:
    TranscriptAsker(const QStringList &answers, QTextStream &out);

    QString ask(const QString &caption, const QString &prompt, const QString &defaultText) override;
    void showResult(const QString &caption, const QString &text) override;

    bool resultShown() const { return m_resultShown; }

private:
    // A text of the program, its "\r\n" line breaks as lines marked "| ".
    void writeBlock(const QString &text);

    QStringList m_answers;
    QTextStream &m_out;
    int m_questions = 0;
    bool m_resultShown = false;
};

// Answers the calculators' questions from a list instead of a modal dialog,
// and remembers every question and result it was shown.
#pragma once

#include "ui/valeur.h"

#include <QStringList>

class ScriptedAsker : public ValueAsker {
public:
    struct Asked {
        QString caption;
        QString prompt;
        QString defaultText;
    };

    explicit ScriptedAsker(QStringList answers = {});
    ~ScriptedAsker() override;

    QString ask(const QString &caption, const QString &prompt, const QString &defaultText) override;
    void showResult(const QString &caption, const QString &text) override;

    QList<Asked> questions;
    QStringList results;
    QStringList resultCaptions;

private:
    QStringList m_answers;
};

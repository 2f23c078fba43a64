// The information window: a short course on a family of converters, in a
// scrollable, selectable, read-only text box.
#pragma once

#include "toolwindow.h"

#include "shell/informationtexts.h"

class QPlainTextEdit;

class Message : public ToolWindow {
    Q_OBJECT
public:
    explicit Message(QWidget *parent = nullptr);

    // Writes the topic's text, assignment by assignment, and shows the window.
    void showTopic(InformationTopic::Kind kind);

    QPlainTextEdit *texte() const { return m_texte; }
    // The text box's content with its line breaks written "\r\n".
    QString text() const;

private:
    QPlainTextEdit *m_texte;
};

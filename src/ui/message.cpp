/*
 * Builds the information window from its stored layout and fills its text box with a topic. Each
 * assignment's pieces are joined into one string and passed through screenText, and the
 * assignments are written in order. The text box is found by its object name once the layout is
 * built, and the other methods use that pointer.
 */
#include "message.h"

#include "controls.h"
#include "layoutbuilder.h"
#include "picture.h"

#include "shell/messagelayout.h"

#include <QPlainTextEdit>

Message::Message(QWidget *parent)
    : ToolWindow(LayoutBuilder::fromUtf8(MessageLayout.name), LayoutBuilder::clientSize(MessageLayout), MessageLayout.style,
                 MessageLayout.centring, parent)
{
    LayoutBuilder::buildWindow(this, MessageLayout);
    setWindowIcon(::windowIcon());
    m_texte = findChild<QPlainTextEdit *>("Texte");
}

void Message::showTopic(InformationTopic::Kind kind)
{
    const InformationTopic topic(kind);
    // The first assignment replaces whatever an earlier topic left in the box, and later ones are
    // appended to it.
    bool first = true;
    for (const std::vector<std::string> &assignment : topic.assignments()) {
        std::string written;
        for (const std::string &piece : assignment)
            written += piece;
        const QString pieces = screenText(QString::fromStdString(written));
        if (first)
            m_texte->setPlainText(pieces);
        else
            m_texte->setPlainText(m_texte->toPlainText() + pieces);
        first = false;
    }
    bringToFront(this);
}

QString Message::text() const
{
    QString t = m_texte->toPlainText();
    t.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return t;
}

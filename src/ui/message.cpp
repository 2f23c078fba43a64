#include "message.h"

#include "controls.h"
#include "fonts.h"
#include "picture.h"

#include <QPlainTextEdit>

Message::Message(QWidget *parent)
    : ToolWindow("Message", QSize(497, 331), WindowStyle::Tool, Centring::Middle, parent)
{
    setCaption("Informations");
    setWindowIcon(windowIcon());
    m_texte = new QPlainTextEdit(this);
    m_texte->setObjectName("Texte");
    m_texte->setGeometry(0, 0, 497, 329);
    m_texte->setReadOnly(true);
    m_texte->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_texte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_texte->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_texte->setFont(Fonts::sansSerif(9.75, true));
    m_texte->setTabStopDistance(48);
    QPalette p = m_texte->palette();
    p.setColor(QPalette::Base, QColor(192, 192, 192));
    p.setColor(QPalette::Text, Qt::black);
    m_texte->setPalette(p);
}

void Message::showTopic(InformationTopic::Kind kind)
{
    const InformationTopic topic(kind);
    bool first = true;
    for (const QStringList &assignment : topic.assignments()) {
        const QString pieces = screenText(assignment.join(QString()));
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

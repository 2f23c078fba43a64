#include "valeur.h"

#include "controls.h"
#include "fonts.h"
#include "toolwindow.h"

#include "core/numbers.h"
#include "core/sharedstate.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>

Valeur::Valeur(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("Valeur");
    setWindowFlags(Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(" ");
    setFont(Fonts::windowDefault());
    setFixedSize(310, 85);
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);

    auto *frameTexte = makeDisplayFrame(this, "FrameTexte", QRect(8, 0, 217, 49));
    m_texte = new QLabel(frameTexte);
    m_texte->setObjectName("Texte");
    m_texte->setGeometry(0, 0, 201, 57);
    m_texte->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_texte->setWordWrap(true);
    m_texte->setTextFormat(Qt::PlainText);
    m_texte->setAutoFillBackground(true);
    m_texte->setBackgroundRole(QPalette::Button);

    m_texteValeur = new QLineEdit(this);
    m_texteValeur->setObjectName("TexteValeur");
    m_texteValeur->setGeometry(8, 56, 201, 25);
    m_texteValeur->setMaxLength(50);

    m_ok = new QPushButton("OK", this);
    m_ok->setObjectName("OK");
    m_ok->setGeometry(232, 8, 73, 33);
    m_ok->setDefault(true);

    m_annuler = new QPushButton("Annuler", this);
    m_annuler->setObjectName("Annuler");
    m_annuler->setGeometry(232, 48, 73, 33);
    m_annuler->setAutoDefault(false);

    setTabOrder(m_texteValeur, m_ok);
    setTabOrder(m_ok, m_annuler);

    connect(m_ok, &QPushButton::clicked, this, &Valeur::onOk);
    connect(m_annuler, &QPushButton::clicked, this, &Valeur::onAnnuler);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.topLeft() + ToolWindow::centredPosition(area.size(), size(), Centring::Middle));
    }
}

void Valeur::setQuestion(const QString &caption, const QString &prompt, const QString &defaultText)
{
    setWindowTitle(caption);
    m_texteValeur->setVisible(true);
    m_texteValeur->setText(defaultText);
    m_texteValeur->setSelection(0, static_cast<int>(defaultText.size()));
    m_texteValeur->setFocus();
    m_texte->setText(screenText(prompt));
    // A screen reader names the entry box by its question.
    m_texteValeur->setAccessibleName(screenText(prompt).simplified());
    m_ok->setAccessibleDescription(QString());
}

void Valeur::setResult(const QString &caption, const QString &text)
{
    setWindowTitle(caption);
    m_texteValeur->setVisible(false);
    m_ok->setFocus();
    m_texte->setText(screenText(text));
    // The focused OK reads the result.
    m_ok->setAccessibleDescription(screenText(text).simplified());
}

QString Valeur::run()
{
    exec();
    return QString::fromStdString(EP.Saisie);
}

void Valeur::onOk()
{
    EP.Saisie = m_texteValeur->text().toStdString();
    done(QDialog::Accepted);
}

void Valeur::onAnnuler()
{
    EP.Saisie.clear();
    done(QDialog::Rejected);
}

void Valeur::reject() { onAnnuler(); }

QString DialogAsker::ask(const QString &caption, const QString &prompt, const QString &defaultText)
{
    auto *dialog = new Valeur;
    dialog->setQuestion(caption, prompt, defaultText);
    return dialog->run();
}

void DialogAsker::showResult(const QString &caption, const QString &text)
{
    auto *dialog = new Valeur;
    dialog->setResult(caption, text);
    dialog->run();
}

namespace {
ValueAsker *installedAsker = nullptr;
}

ValueAsker &valueAsker()
{
    static DialogAsker dialogAsker;
    return installedAsker ? *installedAsker : dialogAsker;
}

void setValueAsker(ValueAsker *asker) { installedAsker = asker; }

std::optional<double> askValue(const QString &caption, const Question &question)
{
    for (;;) {
        const QString answer = valueAsker().ask(caption, question.prompt, question.defaultText);
        EP.Saisie = answer.toStdString();
        if (EP.Saisie.empty())
            return std::nullopt;
        const double value = readNumber(EP.Saisie);
        if (value >= question.low && value <= question.high)
            return value;
    }
}

QString localNumber(double value)
{
    return QString::fromStdString(formatNumber(value, QLocale().decimalPoint().toStdString()));
}

QString resultText(const QString &heading, double value)
{
    return heading + "\r\n" + "\r\n" + localNumber(value) + "  V";
}

void showResult(const QString &caption, const QString &heading, double value)
{
    valueAsker().showResult(caption, resultText(heading, value));
}

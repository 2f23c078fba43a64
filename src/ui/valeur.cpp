/*
 * Builds the calculators' dialog from ValeurLayout and passes answers through the shared EP.Saisie
 * string. OK stores the typed text there, while Annuler, Escape and a window-manager close clear
 * it, and run() returns it once the modal loop ends. DialogAsker creates a new dialog for each
 * call, and Qt deletes it when done() is called because of WA_DeleteOnClose. askValue goes through
 * whichever asker is installed, writes its answer to Saisie as well, and asks again until the
 * number read lies inside the question's range or the answer is empty.
 */
#include "valeur.h"

#include "controls.h"
#include "fonts.h"
#include "layoutbuilder.h"
#include "toolwindow.h"
#include "zoomed.h"
#include "zoomkeys.h"

#include "core/numbers.h"
#include "core/sharedstate.h"
#include "shell/valeurlayout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>

Valeur::Valeur(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(LayoutBuilder::fromUtf8(ValeurLayout.name));
    setWindowFlags(Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(LayoutBuilder::fromUtf8(ValeurLayout.caption));
    Zoomed::setFont(this, Fonts::windowDefault());
    Zoomed::setFixedSize(this, LayoutBuilder::clientSize(ValeurLayout));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);

    LayoutBuilder::build(this, ValeurLayout);
    // The layout must provide controls with these object names; the members are used below without
    // checks.
    m_texte = findChild<QLabel *>("Texte");
    m_texteValeur = findChild<QLineEdit *>("TexteValeur");
    m_ok = findChild<QPushButton *>("OK");
    m_annuler = findChild<QPushButton *>("Annuler");

    connect(m_ok, &QPushButton::clicked, this, &Valeur::onOk);
    connect(m_annuler, &QPushButton::clicked, this, &Valeur::onAnnuler);

    // The same placement as ToolWindow::centre, done here because the dialog is a QDialog rather
    // than a ToolWindow.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const QPoint centred = area.topLeft() + ToolWindow::centredPosition(area.size(), size(), ValeurLayout.centring);
        move(Zoomed::keptOnScreen(QRect(centred, size()), area));
    }
    ZoomKeys::follow(this);
}

void Valeur::setQuestion(const QString &caption, const QString &prompt, const QString &defaultText)
{
    setWindowTitle(caption);
    m_texteValeur->setVisible(true);
    m_texteValeur->setText(defaultText);
    // The whole default is selected, so the first key typed replaces it.
    m_texteValeur->setSelection(0, static_cast<int>(defaultText.size()));
    m_texteValeur->setFocus();
    m_texte->setText(screenText(prompt));
    // A screen reader names the entry box by its question.
    m_texteValeur->setAccessibleName(screenText(prompt).simplified());
    // Only a result dialog gives OK a description.
    m_ok->setAccessibleDescription(QString());
}

void Valeur::setResult(const QString &caption, const QString &text)
{
    setWindowTitle(caption);
    // A result shows text only: the entry box is hidden and OK holds the focus.
    m_texteValeur->setVisible(false);
    m_ok->setFocus();
    m_texte->setText(screenText(text));
    // The focused OK reads the result.
    m_ok->setAccessibleDescription(screenText(text).simplified());
}

QString Valeur::run()
{
    exec();
    // Saisie, not the entry box: after Annuler it is empty.
    return QString::fromStdString(EP.Saisie);
}

void Valeur::onOk()
{
    EP.Saisie = m_texteValeur->text().toStdString();
    done(QDialog::Accepted);
}

void Valeur::onAnnuler()
{
    // Cleared so that run() returns "" and askValue takes it as a cancel.
    EP.Saisie.clear();
    done(QDialog::Rejected);
}

void Valeur::reject() { onAnnuler(); }

QString DialogAsker::ask(const QString &caption, const QString &prompt, const QString &defaultText)
{
    // Unparented and never deleted here: done() deletes it through WA_DeleteOnClose.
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
// Not owned; setValueAsker only stores the pointer.
ValueAsker *installedAsker = nullptr;
}

ValueAsker &valueAsker()
{
    // The dialog asker is built on first use and serves whenever nothing is installed.
    static DialogAsker dialogAsker;
    return installedAsker ? *installedAsker : dialogAsker;
}

void setValueAsker(ValueAsker *asker) { installedAsker = asker; }

std::optional<double> askValue(const QString &caption, const Question &question)
{
    for (;;) {
        const QString answer = valueAsker().ask(caption, question.prompt, question.defaultText);
        // An installed asker's answer lands in Saisie just as the dialog's does.
        EP.Saisie = answer.toStdString();
        // An empty answer ends the question: Annuler, and also OK pressed on an empty box.
        if (EP.Saisie.empty())
            return std::nullopt;
        const double value = readNumber(EP.Saisie);
        // Both bounds are inclusive. With low 0 and high 10, "10" is returned, while "10.5" brings
        // the same question back with the same default.
        if (value >= question.low && value <= question.high)
            return value;
    }
}

QString localNumber(double value)
{
    // The separator is the current QLocale's, so the same value reads "2.5" or "2,5" depending on
    // the user's settings.
    return QString::fromStdString(formatNumber(value, QLocale().decimalPoint().toStdString()));
}

QString resultText(const QString &heading, double value)
{
    // Heading, CR LF twice (an empty line), the number, two spaces and V.
    return heading + "\r\n" + "\r\n" + localNumber(value) + "  V";
}

void showResult(const QString &caption, const QString &heading, double value)
{
    valueAsker().showResult(caption, resultText(heading, value));
}

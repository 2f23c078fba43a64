// The value-entry dialog of the calculators, and the protocol they follow:
// ask a value, read it, ask again while it is out of range, give up silently
// when the user cancels; then show the result in the same dialog.
#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// The dialog itself. It exists only while a question or a result is on
// screen: OK and Annuler destroy it.
class Valeur : public QDialog {
    Q_OBJECT
public:
    explicit Valeur(QWidget *parent = nullptr);

    void setQuestion(const QString &caption, const QString &prompt, const QString &defaultText);
    void setResult(const QString &caption, const QString &text);

    QLabel *texte() const { return m_texte; }
    QLineEdit *texteValeur() const { return m_texteValeur; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *annulerButton() const { return m_annuler; }

    // Shows the dialog modally and returns what it left in Saisie.
    QString run();

public slots:
    void reject() override; // Escape or the window manager: the same as Annuler

private:
    void onOk();
    void onAnnuler();

    QLabel *m_texte;
    QLineEdit *m_texteValeur;
    QPushButton *m_ok;
    QPushButton *m_annuler;
};

// Who answers the calculators' questions: the dialog, or a test or a tool.
class ValueAsker {
public:
    virtual ~ValueAsker() = default;
    // Asks one value; returns the text typed, or "" when cancelled.
    virtual QString ask(const QString &caption, const QString &prompt, const QString &defaultText) = 0;
    // Shows a result; returns when the user has closed it.
    virtual void showResult(const QString &caption, const QString &text) = 0;
};

// The dialog as asker.
class DialogAsker : public ValueAsker {
public:
    QString ask(const QString &caption, const QString &prompt, const QString &defaultText) override;
    void showResult(const QString &caption, const QString &text) override;
};

ValueAsker &valueAsker();
// Replaces the asker (nullptr: back to the dialog). The caller keeps ownership.
void setValueAsker(ValueAsker *asker);

struct Question {
    QString prompt;
    QString defaultText;
    double low = 0;
    double high = 0;
};

// Asks until the value read lies in [low, high]; nothing when cancelled.
std::optional<double> askValue(const QString &caption, const Question &question);

// The result as the calculators show it: heading, an empty line, the number in
// the user's notation, then "  V".
QString resultText(const QString &heading, double value);
void showResult(const QString &caption, const QString &heading, double value);

// A number as the user reads it: shortest form, the user's decimal separator.
QString localNumber(double value);

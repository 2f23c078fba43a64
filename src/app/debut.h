// The splash window: a picture, the logo and the product name for two
// seconds; later, with its OK button, the credits of "A propos...".
#pragma once

#include "ui/toolwindow.h"

class DisplayBox;
class QPushButton;
class QTimer;

class Debut : public ToolWindow {
    Q_OBJECT
public:
    explicit Debut(QWidget *parent = nullptr);

    QTimer *timer1() const { return m_timer1; }
    QPushButton *ok() const { return m_ok; }
    DisplayBox *texteDebut() const { return m_texteDebut; }

    // Turns the window into the credits: OK shown, small type, "   Auteur".
    void showCredits();

    static QString creditsText();

signals:
    void timerFired();
    void okClicked();

private:
    QTimer *m_timer1;
    QPushButton *m_ok;
    DisplayBox *m_texteDebut;
};

// The splash window: a picture, the logo and the product name for two
// seconds; later, with its OK button, the credits of "A propos...".
//
// It is put on screen in two steps: the bare window (its size, place, colour
// and caption) first, then its controls. Making the first control already
// wakes the screen-reader bridge and the font database, which take longer
// than everything else before the window is mapped; built after the mapping
// and before the first paint, the controls are all there when the window is
// first drawn.
#pragma once

#include "ui/toolwindow.h"

class DisplayBox;
class QPushButton;
class QTimer;

class Debut : public ToolWindow {
    Q_OBJECT
public:
    // The bare window; showSplash() puts it on screen and fills it.
    explicit Debut(QWidget *parent = nullptr);

    // Shows the window, then builds its controls and starts Timer1.
    void showSplash();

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
    void buildControls();

    QTimer *m_timer1 = nullptr;
    QPushButton *m_ok = nullptr;
    DisplayBox *m_texteDebut = nullptr;
};

/*
 * Builds the splash window in two steps: the constructor gives only the bare window from
 * DebutLayout, and showSplash maps it before building its controls, once. Timer1 is turned into a
 * single timerFired signal and OK's click is relayed as okClicked; showCredits reuses the same
 * window, with OK shown, for the credits.
 */
#include "debut.h"

#include "shell/credits.h"
#include "shell/debutlayout.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/drawingsurface.h"
#include "ui/fonts.h"
#include "ui/keyboard.h"
#include "ui/layoutbuilder.h"
#include "ui/picture.h"
#include "ui/zoomed.h"

#include <QTimer>

Debut::Debut(QWidget *parent)
    : ToolWindow(LayoutBuilder::fromUtf8(DebutLayout.name), LayoutBuilder::clientSize(DebutLayout), DebutLayout.style,
                 DebutLayout.centring, parent)
{
    setBackground(toQColor(DebutLayout.background));
    setCaption(LayoutBuilder::fromUtf8(DebutLayout.caption));
}

void Debut::showSplash()
{
    show();
    // A null m_timer1 means the controls are not built yet; later calls only show the window.
    if (!m_timer1)
        buildControls();
}

void Debut::buildControls()
{
    // Built after show(), so the controls created here start hidden.
    LayoutBuilder::build(this, DebutLayout);
    // Controls made in a window already shown stay hidden until shown; the
    // table's hidden ones (OK) are hidden explicitly.
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // A control the table hid explicitly keeps its explicit show/hide flag and stays hidden.
        if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide))
            control->show();
    }
    // What the window's showing does for controls that existed then.
    Accessibility::describeControls(this);
    // Tab order follows the controls' places on screen.
    Keyboard::orderTabsByPosition(this);
    setWindowIcon(::windowIcon()); // the picture, not QWidget::windowIcon()

    m_texteDebut = findChild<DisplayBox *>("TexteDebut");
    m_ok = findChild<QPushButton *>("OK");
    m_timer1 = findChild<QTimer *>("Timer1");
    connect(m_timer1, &QTimer::timeout, this, [this] {
        m_timer1->stop(); // it fires once
        emit timerFired();
    });
    // Started only after its timeout is connected, so the single firing is not missed.
    m_timer1->start();
    connect(m_ok, &QPushButton::clicked, this, &Debut::okClicked);
}

QString Debut::creditsText() { return LayoutBuilder::fromUtf8(CreditsText); }

void Debut::showCredits()
{
    m_ok->setVisible(true);
    // Serif at 8 points, keeping whether the box's current font is bold.
    Zoomed::setFont(m_texteDebut, Fonts::serif(8, Zoomed::logicalFont(m_texteDebut).bold()));
    setCaption("   Auteur");
    m_texteDebut->setText(creditsText());
    m_texteDebut->setVisible(true);
    show();
    raise();
    activateWindow();
}

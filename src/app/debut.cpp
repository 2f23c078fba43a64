#include "debut.h"

#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/picture.h"

#include <QTimer>

Debut::Debut(QWidget *parent)
    : ToolWindow("Debut", QSize(584, 295), WindowStyle::Tool, Centring::Middle, parent)
{
    setCaption("Kestrava");
    setWindowIcon(windowIcon());

    // A disabled frame holds everything but OK, so that nothing takes the focus.
    auto *frame1 = makeDisplayFrame(this, "Frame1", QRect(0, -8, 585, 304));
    createPicture(frame1, "splash-drive-cabinets", "Picture1", 0, 0);
    createPicture(frame1, "logo", "Picture2", 400, 0);

    m_texteDebut = makeDisplayBox(frame1, "TexteDebut", QRect(360, 80, 216, 176), Qt::AlignHCenter, true);
    m_texteDebut->setFont(Fonts::serif(26.25, true));
    m_texteDebut->setColours(Qt::black, QColor(192, 192, 192));
    m_texteDebut->setText("   \r\nKestrava");

    m_timer1 = new QTimer(frame1);
    m_timer1->setObjectName("Timer1");
    m_timer1->setInterval(2000);
    connect(m_timer1, &QTimer::timeout, this, [this] {
        m_timer1->stop(); // it fires once
        emit timerFired();
    });
    m_timer1->start();

    m_ok = makeButton(this, "OK", "OK", QRect(520, 256, 57, 33));
    m_ok->setVisible(false);
    connect(m_ok, &QPushButton::clicked, this, &Debut::okClicked);
}

QString Debut::creditsText()
{
    return QStringLiteral("Kestrava, l'électronique de puissance à l'écran - "
                          "équipe Kestrava, 2026\r\n"
                          "Du même atelier :\r\n"
                          "Kestrava Machines (moteurs et transformateurs)\r\n"
                          "Kestrava Automates (logique et Grafcet)\r\n"
                          "Kestrava Mesures (oscilloscope virtuel)\r\n"
                          "Kestrava Réseaux (régimes de neutre)\r\n"
                          "Kestrava Régulation (boucles et correcteurs)");
}

void Debut::showCredits()
{
    m_ok->setVisible(true);
    m_texteDebut->setFont(Fonts::serif(8, m_texteDebut->font().bold()));
    setCaption("   Auteur");
    m_texteDebut->setText(creditsText());
    m_texteDebut->setVisible(true);
    show();
    raise();
    activateWindow();
}

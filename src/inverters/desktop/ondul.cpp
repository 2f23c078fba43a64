/*
 * The desktop Qt window for the three inverter studies. The constructor builds and wires the
 * controls, and the open functions choose which schematic, torque frame and Sens button show, then
 * reset the SharedState. Every handler changes that state and then calls Commentaire, which clears
 * the surface and redraws through OndulDrawing. Which study is drawn or printed is decided only by
 * comparing the caption with the three title strings below.
 */
#include "ondul.h"

#include "inverters/onduldrawing.h"

#include "core/colour.h"
#include "core/sharedstate.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/valeur.h"

#include <QLabel>

// These titles are compared with caption() in Commentaire and Imprimer_Click, so a caption must
// match one of them exactly or nothing is drawn.
const QString Ondul::VoltageInverter = QStringLiteral("Onduleur de tension");
const QString Ondul::CurrentInverter = QStringLiteral("Onduleur de courant");
const QString Ondul::PwmInverter = QStringLiteral("Onduleur à modulation de largeur d'impulsion");

namespace {
// The three schematic pictures share this tooltip.
const QString SchematicToolTip = QStringLiteral("Schéma du montage");

// A white, centred display box filling its display frame.
DisplayBox *makeSettingDisplay(QWidget *parent, const char *frameName, const char *boxName, QRect place)
{
    // The place is given in the parent's coordinates; the box then sits at (0, 0) inside the frame
    // with the frame's size, so it fills the frame.
    QFrame *frame = makeDisplayFrame(parent, frameName, place);
    DisplayBox *box = makeDisplayBox(frame, boxName, QRect(QPoint(0, 0), place.size()), Qt::AlignHCenter, false);
    box->setColours(Qt::black, Qt::white);
    box->setFont(Fonts::sansSerif(9.75));
    return box;
}

// The number as localNumber formats it, followed by "%", e.g. 50 gives "50%".
QString percent(double value) { return localNumber(value) + "%"; }
} // namespace

Ondul::Ondul(QWidget *parent)
    : StudyWindow("Ondul", parent)
{
    placeImprimer(QRect(8, 8, 41, 33));

    m_frameVitesse = makeFrame(this, "FrameVitesse", QStringLiteral("Réglage de la vitesse"), QRect(56, 0, 121, 49));
    m_frameVitesse->setToolTip(QStringLiteral("Réglage de la vitesse de rotation du moteur"));
    m_bpMoins = makeStepButton(m_frameVitesse, "BPMoins", "-", QPoint(8, 16));
    m_bpPlus = makeStepButton(m_frameVitesse, "BPPlus", "+", QPoint(88, 16));
    // Spans x 34..86, between the minus button at x 8 and the plus button at x 88.
    m_textVitesse = makeSettingDisplay(m_frameVitesse, "Frame4", "TextVitesse", QRect(34, 16, 52, 25));

    m_frame1 = makeSchematicFrame(this, QRect(8, 56, 169, 321));
    // All three pictures share one spot in Frame1; openStudy shows one of them and hides the
    // others.
    m_schematics.add(m_frame1, "schematic-inverter-voltage", "ImageOndTension", QPoint(8, 16), SchematicToolTip);
    m_schematics.add(m_frame1, "schematic-inverter-current", "ImageOndCourant", QPoint(8, 16), SchematicToolTip);
    m_schematics.add(m_frame1, "schematic-inverter-pwm", "ImageOndMLI", QPoint(8, 16), SchematicToolTip);

    // Over the schematic, inside Frame1.
    m_frameCouple = makeFrame(m_frame1, "FrameCouple", QStringLiteral("Réglage du couple"), QRect(40, 104, 105, 49));
    m_frameCouple->setToolTip(QStringLiteral("Réglage du couple du moteur"));
    // The frame paints its own background so that it covers the schematic beneath it.
    m_frameCouple->setAutoFillBackground(true);
    m_bpMoinsCouple = makeStepButton(m_frameCouple, "BPMoinsCouple", "-", QPoint(3, 16));
    m_bpPlusCouple = makeStepButton(m_frameCouple, "BPPlusCouple", "+", QPoint(78, 16));
    m_textCouple = makeSettingDisplay(m_frameCouple, "Frame5", "TextCouple", QRect(28, 16, 48, 25));

    m_sens = makeButton(this, "Sens", "Sens", QRect(128, 344, 41, 25));
    m_sens->setToolTip(QStringLiteral("Inversion du sens de rotation du moteur"));
    // Hidden until openStudy shows it for the voltage and current studies.
    m_sens->setVisible(false);

    m_label1 = makeOscillogramFrame(this, QRect(184, 8, 441, 369));

    connect(m_bpPlus, &QPushButton::clicked, this, &Ondul::BPPlus_Click);
    connect(m_bpMoins, &QPushButton::clicked, this, &Ondul::BPMoins_Click);
    connect(m_bpPlusCouple, &QPushButton::clicked, this, &Ondul::BPPlusCouple_Click);
    connect(m_bpMoinsCouple, &QPushButton::clicked, this, &Ondul::BPMoinsCouple_Click);
    connect(m_sens, &QPushButton::clicked, this, &Ondul::Sens_Click);
    connect(imprimer(), &QPushButton::clicked, this, &Ondul::Imprimer_Click);
}

// Clearing first keeps old traces from staying under the new ones; the PWM drawing prints its own
// labels, so only the other two get labels here.
void Ondul::Commentaire()
{
    surface().clear();
    const QString study = caption();
    if (study == CurrentInverter) {
        OndulDrawing::CurrentLabels(surface());
        GrapheCourant();
    } else if (study == VoltageInverter) {
        OndulDrawing::VoltageLabels(surface());
        GrapheTension();
    } else if (study == PwmInverter) {
        GrapheMLI();
    }
}

void Ondul::GrapheTension() { OndulDrawing::GrapheTension(surface(), state()); }
void Ondul::GrapheCourant() { OndulDrawing::GrapheCourant(surface(), state()); }
void Ondul::GrapheMLI() { OndulDrawing::GrapheMLI(surface(), state()); }

void Ondul::openStudy(const StudySetUp &setUp)
{
    surface().clear();
    // The chosen picture is shown first, and then every other one is hidden.
    m_sens->setVisible(setUp.sensVisible);
    Picture *shown = schematic(QString::fromLatin1(setUp.schematic));
    shown->setVisible(true);
    m_frameCouple->setVisible(setUp.torqueVisible);
    for (const QString &name : schematicNames())
        if (schematic(name) != shown)
            schematic(name)->setVisible(false);
    // The caption must be set before Commentaire at the end, since Commentaire picks the drawing
    // from it.
    setCaption(*setUp.caption);

    SharedState &ep = state();
    // Only the study's own amplitude goes back to 25; the other one keeps whatever value it last
    // had.
    if (setUp.currentAmplitude)
        ep.AmplitudeCourant = 25;
    else
        ep.AmplitudeTension = 25;
    // Speed 50 matches the "50%" shown just below.
    ep.Reglage = 50;
    QFont font = m_textVitesse->font();
    font.setBold(false);
    m_textVitesse->setFont(font);
    m_textVitesse->setText("50%");
    // TextCouple is reset only for the current study, the one where the torque frame shows.
    if (setUp.currentAmplitude)
        m_textCouple->setText("50%");
    // The same direction and colours as the unreversed branch of Sens_Click, so every study opens
    // turning the same way.
    ep.SensRotation = false;
    ep.Ordonnee1 = 190;
    ep.Ordonnee2 = 310;
    ep.Couleur1 = Palette::Navy;
    ep.Couleur2 = Palette::Green;
    ep.Couleur3 = Palette::Maroon;
    Commentaire();
    showStudy(true);
}

// The fields are caption, schematic, sensVisible, torqueVisible and currentAmplitude.
void Ondul::openVoltageInverter() { openStudy({&VoltageInverter, "ImageOndTension", true, false, false}); }
void Ondul::openCurrentInverter() { openStudy({&CurrentInverter, "ImageOndCourant", true, true, true}); }
void Ondul::openPwmInverter() { openStudy({&PwmInverter, "ImageOndMLI", false, false, false}); }

// Reglage is clamped to 0..100, and AmplitudeTension moves by half the step in the same direction.
void Ondul::changeSpeed(int step)
{
    setFocusIfVisible(imprimer());
    SharedState &ep = state();
    ep.Reglage = ep.Reglage + step;
    if (ep.Reglage < 0)
        ep.Reglage = 0;
    if (ep.Reglage > 100)
        ep.Reglage = 100;
    // The voltage follows the frequency: 5 pixels per 10 %.
    ep.AmplitudeTension = ep.AmplitudeTension + step / 2;
    if (step > 0 && ep.AmplitudeTension > 50)
        ep.AmplitudeTension = 50;
    if (step < 0 && ep.AmplitudeTension < 0)
        ep.AmplitudeTension = 0;
    // The display shows Reglage, not the amplitude.
    m_textVitesse->setText(percent(ep.Reglage));
    Commentaire();
}

// AmplitudeCourant stays within 5..50, and the focus is left where it is.
void Ondul::changeTorque(int step)
{
    SharedState &ep = state();
    ep.AmplitudeCourant = ep.AmplitudeCourant + step;
    if (step > 0 && ep.AmplitudeCourant > 50)
        ep.AmplitudeCourant = 50;
    if (step < 0 && ep.AmplitudeCourant < 5)
        ep.AmplitudeCourant = 5;
    // The display is twice the amplitude: 25 + 5 = 30 gives "60%", so the range shown is
    // 10%..100%.
    m_textCouple->setText(percent(2 * ep.AmplitudeCourant));
    Commentaire();
}

// Speed moves 10% a press; torque moves 5 amplitude units, which is 10% on the display.
void Ondul::BPPlus_Click() { changeSpeed(+10); }
void Ondul::BPMoins_Click() { changeSpeed(-10); }
void Ondul::BPPlusCouple_Click() { changeTorque(+5); }
void Ondul::BPMoinsCouple_Click() { changeTorque(-5); }

// Swaps Ordonnee1/Ordonnee2 and Couleur2/Couleur3, so the second and third traces trade axes and
// colours; Couleur1 never changes.
void Ondul::Sens_Click()
{
    setFocusIfVisible(imprimer());
    surface().clear();
    SharedState &ep = state();
    if (ep.SensRotation) {
        ep.SensRotation = false;
        ep.Ordonnee1 = 190;
        ep.Ordonnee2 = 310;
        ep.Couleur2 = Palette::Green;
        ep.Couleur3 = Palette::Maroon;
    } else {
        ep.SensRotation = true;
        ep.Ordonnee1 = 310;
        ep.Ordonnee2 = 190;
        ep.Couleur2 = Palette::Maroon;
        ep.Couleur3 = Palette::Green;
    }
    Commentaire();
}

void Ondul::Imprimer_Click()
{
    // The torque buttons are hidden and restored only for the current study, and Sens is restored
    // for every study except PWM.
    const bool currentStudy = caption() == CurrentInverter;
    QList<QWidget *> hide = {imprimer(), m_bpMoins, m_bpPlus, m_sens};
    QList<QWidget *> showAgain;
    if (currentStudy) {
        hide << m_bpMoinsCouple << m_bpPlusCouple;
        showAgain << m_bpMoinsCouple << m_bpPlusCouple;
    }
    showAgain << imprimer() << m_bpMoins << m_bpPlus;
    if (caption() != PwmInverter)
        showAgain << m_sens;
    // Only what was on screen comes back: the page leaves the window as it was.
    printHiding(this, hide, shownOf(showAgain));
    // Focus goes back to the print button after printing.
    setFocusIfVisible(imprimer());
}

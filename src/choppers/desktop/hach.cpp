/*
 * Runs the DC chopper window, whose three studies share the shared state's duty cycle Reglage and
 * its step Bond, both in hundredths. The series and reversible studies open at a = 0.50, and the
 * plus and minus buttons move Reglage by Bond within 10..90, each change redrawing through
 * Commentaire. The parallel study waits for Freinage; then the 100 ms timer raises Reglage from 10
 * by 1 per tick until 90 ends the braking and shows Recommencer. Commentaire and Calcul_Click tell
 * the study by the window caption, and Calcul_Click works from two asked values, not from Reglage.
 */
#include "hach.h"

#include "choppers/hachdrawing.h"

#include "core/rounding.h"
#include "core/sharedstate.h"
#include "ui/controls.h"
#include "ui/picture.h"
#include "ui/valeur.h"

#include <QLabel>
#include <QTimer>

// These names are also the window captions: Commentaire and Calcul_Click find the study by
// comparing caption() with them exactly, so changing one text changes which branch runs.
const QString Hach::SeriesChopper = QStringLiteral("Hacheur série (dévolteur)");
const QString Hach::ParallelChopper = QStringLiteral("Hacheur parallèle (survolteur)");
const QString Hach::ReversibleChopper = QStringLiteral("Hacheur réversible");
const QString Hach::CalculCaption = QStringLiteral("Calcul de la valeur moyenne de la tension Uc");
const QString Hach::ResultHeading = QStringLiteral("Valeur moyenne de la tension Uc :");

const QString Hach::SeriesCommentary = QStringLiteral(
    "On suppose que la valeur moyenne du courant   ic  est constante (cas du fonctionnement à couple constant).");
// Each CR-LF pair breaks the line; two in a row leave a blank line before the assumption.
const QString Hach::BrakingCommentary =
    QStringLiteral("Le moteur ralentit.") + "\r\n" + "\r\n"
    + QStringLiteral("On suppose que la valeur moyenne du courant   im  est constante (cas du freinage à couple "
                     "constant).");
const QString Hach::TurningCommentary = QStringLiteral("Le moteur tourne.");
const QString Hach::StoppedCommentary = QStringLiteral("Le moteur est arrêté.");

namespace {
const QString SchematicToolTip = QStringLiteral("Schéma du montage");

struct SchematicControl {
    const char *name;
    const char *picture;
};
// All three pictures sit at the same point in one frame; RazImage hides them all and each opening
// method shows the one named here.
const SchematicControl Schematics[] = {
    {"ImageSerie", "schematic-chopper-series"},
    {"ImageParallele", "schematic-chopper-parallel"},
    {"ImageReversible", "schematic-chopper-reversible"},
};

// The duty cycle or its step, held in hundredths, as the user reads it.
QString hundredths(double value) { return localNumber(value / 100); }
} // namespace

// Compares Reglage exactly with 50, which whole-number steps from 50 can reach: 70 gives sense 1,
// 30 sense 2, and 50 only the stop text, without the assumption.
QString Hach::reversibleCommentary(double reglage)
{
    if (reglage == 50)
        return QStringLiteral("Arrêt du moteur");
    const QString direction = reglage > 50 ? QStringLiteral("1") : QStringLiteral("2");
    return QStringLiteral("Rotation du moteur dans le sens ") + direction + "\r\n" + "\r\n"
           + QStringLiteral("On suppose que la valeur moyenne du courant   ic  est constante (cas du "
                            "fonctionnement d'un moteur à couple constant).");
}

// Builds every control at a fixed rectangle; the frames, Freinage and Recommencer start hidden, so
// only an opening method decides what each study shows.
Hach::Hach(QWidget *parent)
    : StudyWindow("Hach", parent)
{
    placeImprimer(QRect(232, 304, 41, 33));

    QGroupBox *frame1 = makeSchematicFrame(this, QRect(0, 8, 169, 289));
    for (const SchematicControl &control : Schematics)
        m_schematics.add(frame1, QString::fromLatin1(control.picture), QString::fromLatin1(control.name),
                         QPoint(8, 24), SchematicToolTip);

    const SettingFrame step = makeBondFrame(this, QStringLiteral("Valeur des bonds de réglage du rapport cyclique"));
    m_frameBond = step.frame;
    m_bpMoinsBond = step.minus;
    m_bpPlusBond = step.plus;
    m_textBond = step.box;
    m_frameBond->setVisible(false);

    const SettingFrame dutyCycle =
        makeRetardFrame(this, "Rapport cyclique", QStringLiteral("Réglage du rapport cyclique"));
    m_frameRetard = dutyCycle.frame;
    m_bpMoins = dutyCycle.minus;
    m_bpPlus = dutyCycle.plus;
    m_textAngle = dutyCycle.box;
    m_frameRetard->setVisible(false);

    // Freinage takes the place of the step frame, which the parallel study
    // does not use.
    m_freinage = makeButton(this, "Freinage", "Freinage", QRect(184, 24, 97, 33));
    m_freinage->setToolTip("Mise en service du hacheur");
    m_freinage->setVisible(false);
    m_recommencer = makeButton(this, "Recommencer", "Recommencer", QRect(184, 64, 97, 29));
    m_recommencer->setToolTip("Recommencer le cycle de freinage");
    m_recommencer->setVisible(false);

    m_textCommentaire = makeCommentaryBox(this, QRect(176, 136, 113, 153), QRect(0, 0, 113, 153));

    m_timer1 = new QTimer(m_textCommentaire->parentWidget()); // in Frame5
    m_timer1->setObjectName("Timer1");
    // One tick every 100 ms: with Bond at 1, braking from 10 to 90 takes 80 ticks, about eight
    // seconds.
    m_timer1->setInterval(100);

    m_calcul = makeButton(this, "Calcul", "Calcul", QRect(216, 344, 73, 33));
    m_calcul->setToolTip(CalculCaption);

    m_textValeur = makeMeanVoltageBox(this, QRect(0, 312, 209, 65), QRect(0, 8, 193, 33));

    m_label1 = makeOscillogramFrame(this, QRect(296, 8, 329, 369));
    imprimer()->raise();

    connect(m_bpPlus, &QPushButton::clicked, this, &Hach::BPPlus_Click);
    connect(m_bpMoins, &QPushButton::clicked, this, &Hach::BPMoins_Click);
    connect(m_bpPlusBond, &QPushButton::clicked, this, &Hach::BPPlusBond_Click);
    connect(m_bpMoinsBond, &QPushButton::clicked, this, &Hach::BPMoinsBond_Click);
    connect(m_freinage, &QPushButton::clicked, this, &Hach::Freinage_Click);
    connect(m_recommencer, &QPushButton::clicked, this, &Hach::Recommencer_Click);
    connect(m_calcul, &QPushButton::clicked, this, &Hach::Calcul_Click);
    connect(imprimer(), &QPushButton::clicked, this, &Hach::Imprimer_Click);
    connect(m_timer1, &QTimer::timeout, this, &Hach::Timer1_Timer);
}

// Leaves a common state from which each opening method adjusts: drawing, commentary and schematic
// cleared, study controls hidden, Imprimer, duty buttons and Calcul shown.
void Hach::RazImage()
{
    // First of all: a set-up during braking must not be overdrawn by a tick.
    m_timer1->stop();
    surface().clear();
    m_textCommentaire->setText(QString());
    imprimer()->setVisible(true);
    m_bpMoins->setVisible(true);
    m_bpPlus->setVisible(true);
    m_calcul->setVisible(true);
    m_frameBond->setVisible(false);
    m_frameRetard->setVisible(false);
    m_freinage->setVisible(false);
    m_recommencer->setVisible(false);
    m_schematics.hideAll();
}

void Hach::Commentaire()
{
    // Three independent tests of the caption, as the study is known by it only.
    const QString study = caption();
    if (study == SeriesChopper) {
        m_textCommentaire->setText(SeriesCommentary);
        GrapheSerie();
    }
    if (study == ParallelChopper) {
        // The braking text appears only strictly between 10 and 90: on the first tick, at 10, the
        // commentary keeps TurningCommentary, and from 11 it switches; the graph is drawn at every
        // value.
        if (state().Reglage > 10 && state().Reglage < 90)
            m_textCommentaire->setText(BrakingCommentary);
        GrapheParallele();
    }
    if (study == ReversibleChopper) {
        m_textCommentaire->setText(reversibleCommentary(state().Reglage));
        GrapheReversible();
    }
}

// The drawings use the shared state's OrigineX as their period counter and leave it at 300, so the
// state is passed writable.
void Hach::GrapheSerie() { HachDrawing::GrapheSerie(surface(), state()); }
void Hach::GrapheParallele() { HachDrawing::GrapheParallele(surface(), state()); }
void Hach::GrapheReversible() { HachDrawing::GrapheReversible(surface(), state()); }

void Hach::openManualStudy(const QString &caption, const QString &schematicName, const QString &angleText,
                           const QString &bondText, const QString &formula)
{
    // RazImage comes first, so it also stops a running braking timer; the caption, Reglage 50 and
    // Bond 5 must be set before Commentaire reads them to draw.
    RazImage();
    imprimer()->setVisible(true);
    m_frameBond->setVisible(true);
    m_frameRetard->setVisible(true);
    setCaption(caption);
    schematic(schematicName)->setVisible(true);
    m_textAngle->setText(angleText);
    m_textBond->setText(bondText);
    m_textValeur->setText(formula);
    state().Reglage = 50;
    state().Bond = 5;
    Commentaire();
    showStudy(true);
}

void Hach::openSeriesChopper()
{
    openManualStudy(SeriesChopper, "ImageSerie", "a = 0,5", "0,05",
                    QStringLiteral("Uc(moy) = a  ×  E") + "\r\n" + "a : rapport cyclique");
}

void Hach::openReversibleChopper()
{
    openManualStudy(ReversibleChopper, "ImageReversible", "a = 0.5", "0.05",
                    QStringLiteral("Uc(moy) =  E (2a-1)") + "\r\n" + "a : rapport cyclique");
}

// Calcul stays shown from RazImage; Reglage and Bond keep what the previous study left until
// Freinage_Click resets them.
void Hach::openParallelChopper()
{
    // Nothing is drawn and no setting is written until Freinage.
    RazImage();
    imprimer()->setVisible(false);
    m_bpMoins->setVisible(false);
    m_bpPlus->setVisible(false);
    m_textCommentaire->setText(TurningCommentary);
    m_freinage->setVisible(true);
    setCaption(ParallelChopper);
    schematic("ImageParallele")->setVisible(true);
    m_textValeur->setText(QStringLiteral("Uc(moy) =  E (1-a)") + "\r\n" + "a : rapport cyclique");
    showStudy(false);
}

// Moves Reglage by a signed Bond, then redraws on a cleared surface. Worked: Reglage 85 with Bond
// 10, plus gives 95, held at 90; Reglage 12 with Bond 5, minus gives 7, raised to 10.
void Hach::changeDutyCycle(int signedStep)
{
    setFocusIfVisible(imprimer());
    surface().clear();
    state().Reglage = state().Reglage + signedStep;
    // Each button guards its own end of the range.
    if (signedStep < 0 && state().Reglage <= 10)
        state().Reglage = 10;
    if (signedStep > 0 && state().Reglage >= 90)
        state().Reglage = 90;
    m_textAngle->setText("a= " + hundredths(state().Reglage));
    Commentaire();
}

// Bond stays in 1..10, a step of 0.01 to 0.10; from 10, plus gives 11, pulled back to 10. Nothing
// is redrawn, since the drawing does not read Bond.
void Hach::changeStep(int delta)
{
    setFocusIfVisible(imprimer());
    state().Bond = state().Bond + delta;
    if (delta < 0 && state().Bond < 1)
        state().Bond = 1;
    if (delta > 0 && state().Bond > 10)
        state().Bond = 10;
    m_textBond->setText(hundredths(state().Bond));
}

void Hach::BPPlus_Click() { changeDutyCycle(state().Bond); }
void Hach::BPMoins_Click() { changeDutyCycle(-state().Bond); }
void Hach::BPPlusBond_Click() { changeStep(+1); }
void Hach::BPMoinsBond_Click() { changeStep(-1); }

// Resets Bond to 1 whatever a manual study left, so every braking run takes the same 80 ticks; the
// first tick draws a = 0.10.
void Hach::Freinage_Click()
{
    // The duty cycle frame shows its text alone: its buttons stay hidden.
    // TextAngle keeps its previous text until the first tick.
    state().Reglage = 10;
    state().Bond = 1;
    m_frameRetard->setVisible(true);
    imprimer()->setVisible(true);
    m_freinage->setVisible(false);
    m_timer1->start();
}

// Worked: ticks begin at Reglage 10, 11 and so on; the 80th begins at 89, draws it and reaches 90,
// which then clears that trace at once, draws the stopped motor, stops the timer and shows
// Recommencer.
void Hach::Timer1_Timer()
{
    // The drawing shows the duty cycle of this tick, TextAngle already the next.
    surface().clear();
    Commentaire();
    state().Reglage = state().Reglage + state().Bond;
    m_textAngle->setText("a = " + hundredths(state().Reglage));
    if (state().Reglage >= 90) {
        m_frameRetard->setVisible(false);
        imprimer()->setVisible(false);
        state().Reglage = 90;
        surface().clear();
        HachDrawing::StoppedMotor(surface());
        m_textCommentaire->setText(StoppedCommentary);
        m_timer1->stop();
        m_recommencer->setVisible(true);
    }
}

// Freinage_Click, shown again here, resets Reglage and Bond itself, so nothing is reset now.
void Hach::Recommencer_Click()
{
    // Reglage stays at 90 and TextAngle shows it until the next start.
    surface().clear();
    m_textCommentaire->setText(TurningCommentary);
    m_recommencer->setVisible(false);
    m_freinage->setVisible(true);
}

// Cancelling either dialog returns with nothing shown. Worked: series, E 400 and a 0.5 give 200;
// reversible, E 400 and a 0.25 give (0.5 - 1) × 400 = -200. A caption matching no study leaves uc
// at 0.
void Hach::Calcul_Click()
{
    const QString voltagePrompt = QStringLiteral("Valeur moyenne de la tension") + "\r\n"
                                  + QStringLiteral("E   (6 à 1000v):");
    const QString dutyCyclePrompt = QStringLiteral("Valeur du rapport cyclique") + "\r\n"
                                    + QStringLiteral("a   (0.1 à 0.9):");
    const std::optional<double> e = askValue(CalculCaption, {voltagePrompt, "400", 6, 1000});
    if (!e)
        return;
    const std::optional<double> a = askValue(CalculCaption, {dutyCyclePrompt, "0.5", 0.1, 0.9});
    if (!a)
        return;
    const QString study = caption();
    double uc = 0;
    if (study == SeriesChopper)
        uc = *e * *a;
    else if (study == ParallelChopper)
        uc = (1 - *a) * *e;
    else if (study == ReversibleChopper)
        uc = (*a * 2 - 1) * *e;
    // Rounded down: (1 - 0.9) x 400 is 39.99... and shows as 39. The focus
    // stays where it was.
    showResult(CalculCaption, ResultHeading, Int(uc));
}

void Hach::Imprimer_Click()
{
    // The buttons are left off the printout. Afterwards every control is as it
    // was before: during braking Imprimer and Calcul come back, while the
    // buttons the parallel study does not use stay hidden.
    printHidingAsBefore({imprimer(), m_frameBond, m_bpMoins, m_bpPlus, m_calcul});
    // In the parallel study the focus stays where it was, even while Imprimer is shown during
    // braking.
    if (caption() != ParallelChopper)
        setFocusIfVisible(imprimer());
}

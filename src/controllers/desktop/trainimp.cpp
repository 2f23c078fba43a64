/*
 * Runs two studies in one window, the caption choosing which: burst firing of a single-phase
 * controller, set in percent, and a cycloconverter, set as a bar pattern. An open entry must come
 * first: it sets the caption, shows the matching schematic and seeds Reglage (plus OrigineX and
 * MotifTrain for the cycloconverter) in the shared state. The step buttons then change those
 * values, clear the surface and call Commentaire, which passes the surface and state to
 * TrainImpDrawing according to the caption.
 */
#include "trainimp.h"

#include "loadnote.h"
#include "controllers/trainimpdrawing.h"

#include "core/sharedstate.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/valeur.h"

#include <QLabel>

const QString TrainImp::BurstFiring = QStringLiteral("Gradateur Monophasé (Commande par train d'ondes)");
const QString TrainImp::Cycloconverter = QStringLiteral("Cycloconvertisseur");

namespace {
const QString SchematicToolTip = QStringLiteral("Schéma du montage");
const QString BurstToolTip = QStringLiteral("Réglage du train d'ondes");
const QString CycloToolTip = QStringLiteral("Réglage de la fréquence de la tension de sortie");
} // namespace

TrainImp::TrainImp(QWidget *parent)
    : StudyWindow("TrainImp", parent)
{
    placeImprimer(QRect(8, 32, 41, 33));

    m_frameRetard = makeFrame(this, "FrameRetard", QStringLiteral("Réglage"), QRect(56, 16, 121, 57));
    m_frameRetard->setToolTip(BurstToolTip);
    m_bpMoins = makeStepButton(m_frameRetard, "BPMoins", "-", QPoint(8, 24));
    m_bpPlus = makeStepButton(m_frameRetard, "BPPlus", "+", QPoint(88, 24));
    QFrame *frame3 = makeDisplayFrame(m_frameRetard, "Frame3", QRect(34, 24, 52, 25));
    m_textAngle = makeDisplayBox(frame3, "TextAngle", QRect(0, 0, 52, 33), Qt::AlignHCenter, false);
    m_textAngle->setColours(Qt::black, Qt::white);
    m_textAngle->setFont(Fonts::sansSerif(8.25, true));
    m_textAngle->setText("| | | | | | |\r\n");

    m_frame1 = makeSchematicFrame(this, QRect(8, 104, 169, 273));
    // Both schematics sit at the same spot in Frame1, and the open entries keep exactly one of
    // them visible.
    m_imageCyclo =
        m_schematics.add(m_frame1, pictureKeyOfControl("ImageCyclo"), "ImageCyclo", QPoint(8, 16), SchematicToolTip);
    m_imageGradMono = m_schematics.add(m_frame1, pictureKeyOfControl("ImageGradMono"), "ImageGradMono",
                                       QPoint(8, 16), SchematicToolTip);
    m_frameTexte = makeDisplayFrame(m_frame1, "FrameTexte", QRect(8, 224, 153, 41));
    m_textConduction = makeLoadNote(m_frameTexte);
    // The load note stays hidden until burst firing is opened, and the cycloconverter hides it
    // again.
    m_frameTexte->setVisible(false);

    m_label1 = makeOscillogramFrame(this, QRect(184, 8, 441, 369));

    connect(m_bpPlus, &QPushButton::clicked, this, &TrainImp::BPPlus_Click);
    connect(m_bpMoins, &QPushButton::clicked, this, &TrainImp::BPMoins_Click);
    connect(imprimer(), &QPushButton::clicked, this, &TrainImp::Imprimer_Click);
}

void TrainImp::Commentaire()
{
    // Any other caption draws nothing; for the cycloconverter the network is drawn first so the
    // output lies over it.
    if (caption() == BurstFiring) {
        Graphe();
    } else if (caption() == Cycloconverter) {
        Sinus();
        CycloGraphe();
    }
}

void TrainImp::Graphe() { TrainImpDrawing::Graphe(surface(), state()); }
void TrainImp::Sinus() { TrainImpDrawing::Sinus(surface(), state()); }
void TrainImp::CycloGraphe() { TrainImpDrawing::CycloGraphe(surface(), state()); }

void TrainImp::setBold(bool bold)
{
    QFont font = m_textAngle->font();
    font.setBold(bold);
    m_textAngle->setFont(font);
}

// Adds the step and clamps to 0..100; e.g. 100 + 10 gives 110, held at 100 and shown as "100%".
void TrainImp::changeBurst(double signedStep)
{
    SharedState &ep = state();
    ep.Reglage = ep.Reglage + signedStep;
    if (ep.Reglage < 0)
        ep.Reglage = 0;
    if (ep.Reglage > 100)
        ep.Reglage = 100;
    m_textAngle->setText(localNumber(ep.Reglage) + "%");
}

void TrainImp::BPPlus_Click()
{
    setFocusIfVisible(imprimer());
    // Cleared before each redraw, since Commentaire only draws on top of what is already there.
    surface().clear();
    SharedState &ep = state();
    if (caption() == BurstFiring) {
        changeBurst(+10);
    } else if (caption() == Cycloconverter) {
        // One bar more per half step: 2 x setting - 1 bars.
        ep.Reglage = ep.Reglage + ep.OrigineX;
        // From the opening state 2 with "| | |" (three bars), one press gives 2.5 and "| | | |";
        // at 4 there are seven bars, and a further press is held at 4 with no new bar.
        if (ep.Reglage > 1 && ep.Reglage <= 4) {
            ep.MotifTrain += " |";
            m_textAngle->setText(QString::fromStdString(ep.MotifTrain));
        }
        if (ep.Reglage <= 1) {
            ep.Reglage = 1;
            ep.MotifTrain = "|";
        }
        if (ep.Reglage > 4)
            ep.Reglage = 4;
        m_textAngle->setText(QString::fromStdString(ep.MotifTrain));
    }
    Commentaire();
}

void TrainImp::BPMoins_Click()
{
    setFocusIfVisible(imprimer());
    surface().clear();
    SharedState &ep = state();
    if (caption() == BurstFiring) {
        changeBurst(-10);
    } else if (caption() == Cycloconverter) {
        ep.Reglage = ep.Reglage - ep.OrigineX;
        // Each step down drops one " |": from 2 the setting becomes 1.5 and the pattern "| |"; the
        // size check keeps at least one bar, and the floor below restores "|".
        if (ep.Reglage > 1 && ep.Reglage < 4 && ep.MotifTrain.size() > 2)
            ep.MotifTrain.resize(ep.MotifTrain.size() - 2);
        if (ep.Reglage <= 1) {
            ep.Reglage = 1;
            ep.MotifTrain = "|";
        }
        m_textAngle->setText(QString::fromStdString(ep.MotifTrain));
    }
    Commentaire();
}

void TrainImp::Imprimer_Click()
{
    const QList<QWidget *> buttons = {imprimer(), m_bpMoins, m_bpPlus};
    printHiding(this, buttons, buttons);
    setFocusIfVisible(imprimer());
}

void TrainImp::openBurstFiring()
{
    surface().clear();
    // The caption is set before Commentaire, which picks its drawing by caption.
    setCaption(BurstFiring);
    m_imageGradMono->setVisible(true);
    m_imageCyclo->setVisible(false);
    m_frameTexte->setVisible(true);
    m_frameRetard->setToolTip(BurstToolTip);
    // Starts mid-range, so with changeBurst's steps of 10 the percent stays a multiple of ten.
    state().Reglage = 50;
    setBold(false);
    m_textAngle->setText("50%");
    Commentaire();
    showStudy(true);
}

void TrainImp::openCycloconverter()
{
    surface().clear();
    setCaption(Cycloconverter);
    m_imageGradMono->setVisible(false);
    m_imageCyclo->setVisible(true);
    m_frameTexte->setVisible(false);
    m_frameRetard->setToolTip(CycloToolTip);
    SharedState &ep = state();
    // Setting 2 with a step of 0.5 and three bars fits the rule 2 x setting - 1 that the step
    // buttons keep.
    ep.Reglage = 2;
    ep.OrigineX = 0.5; // the step of the setting
    // The bar pattern is shown in bold; burst firing sets the box back to normal weight.
    setBold(true);
    ep.MotifTrain = "| | |";
    m_textAngle->setText(QString::fromStdString(ep.MotifTrain));
    Commentaire();
    showStudy(true);
}

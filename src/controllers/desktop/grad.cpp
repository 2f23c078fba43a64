/*
 * Builds and drives the window of the single-phase and three-phase phase-angle control studies.
 * The constructor lays out the schematic pictures, the step and delay setting frames, the
 * commentary box, the formula pictures and the oscillogram frame, then wires the buttons.
 * openSinglePhase or openThreePhase resets the window through openStudy and starts at a 90° delay
 * with a 10° step. After that, each button press changes Reglage or Bond in the shared state and
 * redraws through Commentaire. Which study is shown is read back from the caption alone, by
 * Commentaire and by Calcul_Click.
 */
#include "grad.h"

#include "controllers/graddrawing.h"
#include "loadnote.h"

#include "core/rounding.h"
#include "core/sharedstate.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/valeur.h"

#include <QLabel>

#include <cmath>

const QString Grad::SinglePhase = QStringLiteral("Gradateur Monophasé (Commande par angle de phase)");
const QString Grad::ThreePhase = QStringLiteral("Gradateur Triphasé (Commande par angle de phase)");
const QString Grad::CalculCaption = QStringLiteral("Calcul de la valeur efficace de la tension Uc");
const QString Grad::ResultHeading = QStringLiteral("Valeur efficace de la tension Uc :");

namespace {
const QString SchematicToolTip = QStringLiteral("Schéma du montage");
const QString StepToolTip =
    QStringLiteral("Valeur des bonds de réglage du retard à l'amorçage des interrupteurs commandés");
const QString DelayToolTip = QStringLiteral("Réglage du retard à l'amorçage des interrupteurs commandés");

// Names the three formula pictures of the three-phase study, one per delay range below 150°.
// showThreePhaseFormula picks among them by this index.
QString threePhaseFormula(int index) { return QStringLiteral("ImageEquGradTri(%1)").arg(index); }

// The RMS voltage across the resistor, V the RMS supply (phase) voltage, x
// the firing delay in degrees as typed, pi the program's value of pi.
double rmsLoadVoltage(bool threePhase, double v, double x, double pi)
{
    // The delay in radians, computed with the program's pi. For example, x = 90 gives r = pi/2, so
    // the single-phase branch gives V times sqrt(1 - 1/2 + sin(pi)/(2 pi)), about 0.707 V. For V =
    // 230 that is about 162.6 before Fix.
    const double r = x * pi / 180;
    if (!threePhase)
        return Fix(v * std::sqrt(1 - r / pi + std::sin(2 * r) / (2 * pi)));
    // First three-phase range, 0 ≤ x < 60. At x = 0 the root is 1, so the result is V itself.
    if (x < 60)
        return Fix(v * std::sqrt(1 - 3 * r / (2 * pi) + 3 * (std::sin(2 * r) / (4 * pi))));
    // 60 ≤ x < 90. Here the root depends on r only through sin(2r + pi/6).
    if (x < 90)
        return Fix(v * std::sqrt(1.0 / 2 + std::sqrt(3.0) * 3 * std::sin(2 * r + pi / 6) / (4 * pi)));
    // 90 ≤ x < 150.
    if (x < 150)
        return Fix(v * std::sqrt(5.0 / 4 - 3 * r / (2 * pi) + 3 * (std::sin(2 * r + pi / 3) / (4 * pi))));
    // From 150° up the result is 0. This matches the Uc = 0 box that writeThreePhaseCommentary
    // shows from 150°.
    return 0;
}
} // namespace

Grad::Grad(QWidget *parent)
    : StudyWindow("Grad", parent)
{
    // The two schematics share the same place at (8, 16) in Frame1. openStudy shows only the one
    // named by its caller.
    m_frame1 = makeSchematicFrame(this, QRect(0, 8, 169, 289));
    addPicture(m_frame1, "ImageGradTri", QPoint(8, 16), SchematicToolTip);
    addPicture(m_frame1, "ImageGradMono", QPoint(8, 16), SchematicToolTip);
    QFrame *frame4 = makeDisplayFrame(m_frame1, "Frame4", QRect(8, 240, 153, 41));
    m_textConduction = makeLoadNote(frame4);

    // The setting-frame helpers return the frame, the minus and plus buttons and the value box
    // together. The fields keep them for the click handlers and for printing.
    const SettingFrame step = makeBondFrame(this, StepToolTip);
    m_frameBond = step.frame;
    m_bpMoinsBond = step.minus;
    m_bpPlusBond = step.plus;
    m_textBond = step.box;

    const SettingFrame delay = makeRetardFrame(this, QStringLiteral("Retard à l'amorçage"), DelayToolTip);
    m_frameRetard = delay.frame;
    m_bpMoins = delay.minus;
    m_bpPlus = delay.plus;
    m_textAngle = delay.box;

    m_textCommentaire = makeCommentaryBox(this, QRect(176, 136, 113, 153), QRect(0, 0, 113, 153));

    placeImprimer(QRect(232, 304, 41, 33));

    m_calcul = makeButton(this, "Calcul", "Calcul", QRect(216, 344, 73, 33));
    m_calcul->setToolTip(CalculCaption);

    m_frame7 = makeFrame(this, "Frame7", "Valeur efficace de la tension", QRect(0, 312, 209, 65));
    addPicture(m_frame7, "ImageEquGradMono", QPoint(24, 24), QString());
    addPicture(m_frame7, threePhaseFormula(0), QPoint(24, 24), QString());
    addPicture(m_frame7, threePhaseFormula(1), QPoint(8, 24), QString());
    addPicture(m_frame7, threePhaseFormula(2), QPoint(2, 24), QString());
    // Texte0 sits among the formula pictures and replaces them from 150° up, where the three-phase
    // output is 0. It starts hidden.
    m_texte0 = makeDisplayBox(m_frame7, "Texte0", QRect(72, 32, 41, 17), Qt::AlignHCenter, false);
    m_texte0->setMargin(0);
    m_texte0->setColours(Qt::black, QColor(192, 192, 192));
    m_texte0->setFont(Fonts::sansSerif(9.75));
    m_texte0->setText("Uc = 0");
    m_texte0->setVisible(false);

    m_label1 = makeOscillogramFrame(this, QRect(296, 8, 329, 369));

    connect(m_bpPlus, &QPushButton::clicked, this, &Grad::BPPlus_Click);
    connect(m_bpMoins, &QPushButton::clicked, this, &Grad::BPMoins_Click);
    connect(m_bpPlusBond, &QPushButton::clicked, this, &Grad::BPPlusBond_Click);
    connect(m_bpMoinsBond, &QPushButton::clicked, this, &Grad::BPMoinsBond_Click);
    connect(m_calcul, &QPushButton::clicked, this, &Grad::Calcul_Click);
    connect(imprimer(), &QPushButton::clicked, this, &Grad::Imprimer_Click);
}

void Grad::addPicture(QWidget *parent, const QString &name, QPoint at, const QString &toolTip)
{
    // The stored picture is found through the catalogue by the control's name. A name listed under
    // no picture gives an empty key.
    m_pictures.add(parent, pictureKeyOfControl(name), name, at, toolTip);
}

void Grad::showThreePhaseFormula(int index)
{
    // Shows the formula at the given index and hides the other two. Any index outside 0 to 2, such
    // as -1, hides all three.
    for (int k = 0; k < 3; ++k)
        m_pictures.setVisible(threePhaseFormula(k), k == index);
}

void Grad::RazImage()
{
    // Clears the drawing and hides every picture, schematics and formulas alike, as well as the Uc
    // = 0 box. The commentary text is left for the caller to set.
    surface().clear();
    m_pictures.hideAll();
    m_texte0->setVisible(false);
}

QString Grad::commentary(Conduction conduction)
{
    QStringList lines;
    switch (conduction) {
    case Conduction::AtZero:
        lines = {QStringLiteral("Pour x = 0°"), "", "Ud = 0", "", "Uc = V1"};
        break;
    case Conduction::Below60:
        lines = {QStringLiteral("Pour 0° < x < 60°"), "", "Ud = 3 V1 / 2", "ou  Ud = 0", "", "Uc = V1",
                 "ou  Uc = U12 / 2", "ou  Uc = -U31 / 2", "ou  Uc = 0"};
        break;
    case Conduction::From60To90:
        lines = {QStringLiteral("Pour 60° < x < 90°"), "", "Ud = 3 V1 / 2", "ou  Ud = 0", "", "Uc = U12 / 2",
                 "ou  Uc = -U31 / 2", "ou  Uc = 0"};
        break;
    case Conduction::From90To150:
        lines = {QStringLiteral("Pour 90° < x < 150°"), "", "Ud = 3 V1 / 2", "ou Ud = V1", "ou  Ud = 0", "",
                 "ou  Uc = U12 / 2", "ou  Uc = -U31 / 2", "ou  Uc = 0"};
        break;
    case Conduction::From150:
        lines = {QStringLiteral("Pour 150° < x < 180°"), "", "Ud = V1", "", "Uc = 0", "",
                 QStringLiteral("Les thyristors ne sont plus amorçables")};
        break;
    }
    // The lines are joined with CR LF so that each one shows on its own line in the commentary
    // box.
    return lines.join("\r\n");
}

void Grad::writeThreePhaseCommentary()
{
    // At 180 no row holds: the commentary and formula of 170 stay.
    const double x = state().Reglage;
    // At x = 0 only the text changes. The formula picture and Texte0 stay as the previous setting
    // left them.
    if (x == 0) {
        m_textCommentaire->setText(commentary(Conduction::AtZero));
    } else if (x > 0 && x < 60) {
        m_textCommentaire->setText(commentary(Conduction::Below60));
        showThreePhaseFormula(0);
        m_texte0->setVisible(false);
    } else if (x >= 60 && x <= 90) {
        m_textCommentaire->setText(commentary(Conduction::From60To90));
        showThreePhaseFormula(1);
        m_texte0->setVisible(false);
    } else if (x > 90 && x < 150) {
        m_textCommentaire->setText(commentary(Conduction::From90To150));
        showThreePhaseFormula(2);
        m_texte0->setVisible(false);
    } else if (x >= 150 && x < 180) {
        m_textCommentaire->setText(commentary(Conduction::From150));
        showThreePhaseFormula(-1);
        m_texte0->setVisible(true);
    }
}

void Grad::Commentaire()
{
    // The single-phase study draws only its controller trace. The three-phase study first draws
    // Sinus, then the controller trace, then updates its text and formula. A caption matching
    // neither study draws nothing.
    if (caption() == SinglePhase) {
        // No commentary: the formula picture stays.
        GradMonophase();
    } else if (caption() == ThreePhase) {
        Sinus();
        GradTri();
        writeThreePhaseCommentary();
    }
}

void Grad::Sinus() { GradDrawing::Sinus(surface(), state()); }
void Grad::GradMonophase() { GradDrawing::GradMonophase(surface(), state()); }
void Grad::GradTri() { GradDrawing::GradTri(surface(), state()); }

void Grad::changeDelay(double signedStep)
{
    setFocusIfVisible(imprimer());
    surface().clear();
    SharedState &ep = state();
    // The delay is clamped to 0 to 180 after the step. For example, from 170 a step of 30 stops at
    // 180 rather than 200.
    ep.Reglage = ep.Reglage + signedStep;
    if (ep.Reglage < 0)
        ep.Reglage = 0;
    if (ep.Reglage > 180)
        ep.Reglage = 180;
    m_textAngle->setText("x = " + localNumber(ep.Reglage) + QStringLiteral("°"));
    // AnglePixel follows the clamped delay and is set before Commentaire draws.
    ep.AnglePixel = anglePixelOf(ep.Reglage);
    Commentaire();
}

void Grad::changeStep(int delta)
{
    setFocusIfVisible(imprimer());
    SharedState &ep = state();
    // The step is kept within 1 to 30 degrees. From 30, pressing + leaves it at 30, and from 1,
    // pressing - leaves it at 1.
    ep.Bond = ep.Bond + delta;
    if (ep.Bond > 30)
        ep.Bond = 30;
    if (ep.Bond < 1)
        ep.Bond = 1;
    m_textBond->setText(localNumber(ep.Bond) + QStringLiteral("°"));
}

void Grad::BPPlus_Click() { changeDelay(state().Bond); }
void Grad::BPMoins_Click() { changeDelay(-state().Bond); }
void Grad::BPPlusBond_Click() { changeStep(+1); }
void Grad::BPMoinsBond_Click() { changeStep(-1); }

void Grad::Calcul_Click()
{
    const QString voltagePrompt = QStringLiteral("Valeur efficace de la tension du réseau") + "\r\n"
                                  + QStringLiteral("V   (50 à 1000v):");
    const QString delayPrompt = QStringLiteral("Valeur du retard à l'amorçage") + "\r\n" + "des thyristors " + "\r\n"
                                + QStringLiteral("x   (0 à 180°):");
    // The two values are asked one after the other. If either answer comes back empty, the handler
    // returns without showing a result.
    const std::optional<double> voltage = askValue(CalculCaption, {voltagePrompt, "230", 50, 1000});
    if (!voltage)
        return;
    const std::optional<double> delay = askValue(CalculCaption, {delayPrompt, "90", 0, 180});
    if (!delay)
        return;
    // For example, V = 230 and x = 90 in the three-phase study take the 90 to 150 branch: 5/4 -
    // 3/4 + 3 sin(4pi/3)/(4pi) ≈ 0.293, whose root times 230 is about 124.6.
    showResult(CalculCaption, ResultHeading,
               rmsLoadVoltage(caption() == ThreePhase, *voltage, *delay, state().Pi));
    setFocusIfVisible(imprimer());
}

void Grad::Imprimer_Click()
{
    const QList<QWidget *> buttons = {imprimer(), m_frameBond, m_bpMoins, m_bpPlus, m_calcul};
    printHiding(this, buttons, buttons);
    setFocusIfVisible(imprimer());
}

void Grad::openStudy(const QString &caption, const QString &schematic, const QString &formula)
{
    // RazImage hides every picture first, so only this study's schematic and formula come back.
    // The value texts are written here by hand to match the defaults 90° and 10° set below.
    RazImage();
    setCaption(caption);
    m_pictures.setVisible(schematic, true);
    m_pictures.setVisible(formula, true);
    m_textAngle->setText(QStringLiteral("x = 90°"));
    m_textBond->setText(QStringLiteral("10°"));
    m_textCommentaire->setText(QString());
    SharedState &ep = state();
    ep.Reglage = 90;
    // AnglePixel is derived here as well, before Commentaire draws the first trace.
    ep.AnglePixel = anglePixelOf(ep.Reglage);
    ep.Bond = 10;
    Commentaire();
    showStudy(true);
}

void Grad::openSinglePhase() { openStudy(SinglePhase, "ImageGradMono", "ImageEquGradMono"); }

// The three-phase study opens on formula 1, the picture that writeThreePhaseCommentary also picks
// for the starting delay of 90°.
void Grad::openThreePhase() { openStudy(ThreePhase, "ImageGradTri", threePhaseFormula(1)); }

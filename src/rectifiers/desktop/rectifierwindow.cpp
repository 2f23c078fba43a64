/*
 * Shared base of the rectifier windows: builds the schematic frame, the hidden delay and step
 * frames, the commentary, formula and oscillogram areas, and wires the buttons. The delay buttons
 * change Reglage by Bond in the shared state, recompute AnglePixel and call the subclass's
 * Commentaire to redraw; the step buttons change only Bond. setUpControlledDelay or setUpNoDelay
 * must run before the first Commentaire, since the drawings read AnglePixel. runCalculator holds
 * the dialogs behind Calcul, and the subclass supplies the formula.
 */
#include "rectifierwindow.h"

#include "core/rounding.h"
#include "core/sharedstate.h"
#include "ui/controls.h"
#include "ui/picture.h"
#include "ui/valeur.h"

#include <QLabel>

const QString RectifierWindow::CalculCaption = QStringLiteral("Calcul de la valeur moyenne de la tension Uc");
const QString RectifierWindow::ResultHeading = QStringLiteral("Valeur moyenne de la tension Uc :");

namespace {
const QString DelayToolTip =
    QStringLiteral("Réglage du retard à l'amorçage du redresseur commandé");
const QString StepToolTip =
    QStringLiteral("Valeur des bonds de réglage du retard à l'amorçage du redresseur commandé");
} // namespace

RectifierWindow::RectifierWindow(const QString &name, const RectifierLayout &layout, QWidget *parent)
    : StudyWindow(name, parent)
{
    m_frame1 = makeSchematicFrame(this, QRect(0, 8, 169, 273));

    const SettingFrame step = makeBondFrame(this, StepToolTip);
    m_frameBond = step.frame;
    m_bpMoinsBond = step.minus;
    m_bpPlusBond = step.plus;
    m_textBond = step.box;
    // Hidden until setUpControlledDelay; diode studies leave it hidden.
    m_frameBond->setVisible(false);

    const SettingFrame delay = makeRetardFrame(this, QStringLiteral("Retard à l'amorçage"), DelayToolTip);
    m_frameRetard = delay.frame;
    m_bpMoins = delay.minus;
    m_bpPlus = delay.plus;
    m_textAngle = delay.box;
    m_frameRetard->setVisible(false);

    m_textCommentaire = makeCommentaryBox(this, layout.commentFrame, layout.commentBox);

    m_calcul = makeButton(this, "Calcul", "Calcul", QRect(216, 320, 73, 33));
    m_calcul->setToolTip(CalculCaption);

    m_textValeur = makeMeanVoltageBox(this, QRect(0, 288, 209, 65), layout.valueBox);

    QFrame *frame4 = makeDisplayFrame(this, "Frame4", QRect(0, 360, 281, 17));
    m_textConduction = makeDisplayBox(frame4, "TextConduction", QRect(8, 0, 265, 13), Qt::AlignLeft, false);
    m_textConduction->setMargin(0);
    m_textConduction->setColours(QColor(128, 0, 128), QColor(192, 192, 192));
    m_textConduction->setText(QString::fromUtf8("Le redresseur est supposé être en conduction continue."));

    m_label1 = makeOscillogramFrame(this, QRect(296, 8, 329, 369));
    // The commentary's frame reaches down over the top of Imprimer: the
    // button stays above it.
    imprimer()->raise();

    connect(m_bpPlus, &QPushButton::clicked, this, &RectifierWindow::BPPlus_Click);
    connect(m_bpMoins, &QPushButton::clicked, this, &RectifierWindow::BPMoins_Click);
    connect(m_bpPlusBond, &QPushButton::clicked, this, &RectifierWindow::BPPlusBond_Click);
    connect(m_bpMoinsBond, &QPushButton::clicked, this, &RectifierWindow::BPMoinsBond_Click);
    connect(imprimer(), &QPushButton::clicked, this, &RectifierWindow::Imprimer_Click);
    // A lambda, so the subclass's Calcul_Click runs.
    connect(m_calcul, &QPushButton::clicked, this, [this] { Calcul_Click(); });
}

void RectifierWindow::addSchematic(const QString &name, const QString &toolTip)
{
    // Every schematic sits at (8, 16) in the same frame, so they overlap. Its name serves as its
    // key in the set and as the control name looked up for its picture.
    m_schematics.add(m_frame1, pictureKeyOfControl(name), name, QPoint(8, 16), toolTip);
}

void RectifierWindow::hideSchematics() { m_schematics.hideAll(); }

void RectifierWindow::showSchematic(const QString &name) { m_schematics.setVisible(name, true); }

void RectifierWindow::swapSchematic(const QString &from, const QString &to)
{
    Picture *shown = m_schematics.picture(from);
    // isVisibleTo checks visibility relative to this window, so it holds even before the window is
    // on screen. A missing or hidden `from` leaves everything unchanged, which lets Tri try both
    // of its pairs; only the pair on screen switches.
    if (shown && shown->isVisibleTo(this)) {
        shown->setVisible(false);
        showSchematic(to);
    }
}

QString RectifierWindow::commentary(Operation operation)
{
    QStringList lines;
    switch (operation) {
    case Operation::Inverter:
        lines = {"Fonctionnement", "en onduleur", "Uc(moy) < 0"};
        break;
    case Operation::Rectifier:
        lines = {"Fonctionnement", "en redresseur", "Uc(moy) > 0"};
        break;
    case Operation::Limit:
        lines = {"Limite", "de fonctionnement", "redresseur/onduleur", "Uc(moy) = 0"};
        break;
    case Operation::BeyondGuard150:
        lines = {"Fonctionnement", "en onduleur", "Uc(moy) < 0", "Attention !",
                 QStringLiteral("l'angle de garde 150°"), QStringLiteral("est dépassé..."), "le blocage",
                 "des thyristors", QStringLiteral("risque d'être"), "impossible !"};
        break;
    case Operation::BelowGuard30:
        lines = {"Fonctionnement", "en redresseur", "Uc(moy) > 0", "Attention !",
                 QStringLiteral("l'angle de garde 30°"), QStringLiteral("n'est pas atteint..."),
                 QStringLiteral("l'amorçage"), "des thyristors", QStringLiteral("risque d'être"), "impossible !"};
        break;
    }
    // Lines are joined with \r\n so that each one goes on its own line in the commentary box.
    return lines.join("\r\n");
}

void RectifierWindow::setUpControlledDelay()
{
    m_textAngle->setText(QString::fromUtf8("x = 90°"));
    m_textBond->setText(QString::fromUtf8("10°"));
    m_frameBond->setVisible(true);
    m_frameRetard->setVisible(true);
    // AnglePixel is derived from Reglage here and after each change, because the drawings read the
    // pixel value.
    state().Reglage = 90;
    state().AnglePixel = anglePixelOf(state().Reglage);
    state().Bond = 10;
}

void RectifierWindow::setUpNoDelay()
{
    state().Reglage = 0;
    state().AnglePixel = anglePixelOf(state().Reglage);
}

void RectifierWindow::changeDelay(double signedStep)
{
    // Cleared before Commentaire, because Tri's Commentaire draws without clearing.
    surface().clear();
    state().Reglage = state().Reglage + signedStep;
    // Each button guards its own end of the range only.
    if (signedStep > 0 && state().Reglage > 170)
        state().Reglage = 170;
    // Example: 165 plus a step of 10 gives 175, capped at 170; 5 minus 10 gives −5, raised to 0.
    if (signedStep < 0 && state().Reglage < 0)
        state().Reglage = 0;
    m_textAngle->setText("x = " + localNumber(state().Reglage) + QString::fromUtf8("°"));
    // Recomputed before Commentaire redraws from it.
    state().AnglePixel = anglePixelOf(state().Reglage);
    Commentaire();
    setFocusIfVisible(imprimer());
}

void RectifierWindow::changeStep(int delta)
{
    state().Bond = state().Bond + delta;
    // Bond stays within 1 to 30 in the same way: 30 + 1 gives 31, capped at 30.
    if (delta > 0 && state().Bond > 30)
        state().Bond = 30;
    if (delta < 0 && state().Bond < 1)
        state().Bond = 1;
    m_textBond->setText(localNumber(state().Bond) + QString::fromUtf8("°"));
    setFocusIfVisible(imprimer());
}

void RectifierWindow::BPPlus_Click() { changeDelay(state().Bond); }
void RectifierWindow::BPMoins_Click() { changeDelay(-state().Bond); }
void RectifierWindow::BPPlusBond_Click() { changeStep(+1); }
void RectifierWindow::BPMoinsBond_Click() { changeStep(-1); }

void RectifierWindow::Imprimer_Click()
{
    // The step frame comes back only if it was there: diode studies keep it hidden.
    const bool bondWasVisible = m_frameBond->isVisibleTo(this);
    // Imprimer itself, the delay buttons and Calcul are hidden for printing, along with the step
    // frame when it was shown.
    QList<QWidget *> hide = {imprimer()};
    if (bondWasVisible)
        hide.append(m_frameBond);
    hide.append({m_bpMoins, m_bpPlus, m_calcul});
    printHiding(this, hide, hide);
}

void RectifierWindow::runCalculator(const QString &voltagePrompt, const QString &delayPrompt, bool asksDelay,
                                    const std::function<double(double, double)> &formula)
{
    // Default 400, accepted range 50 to 1000; an empty result ends the calculation with nothing
    // shown.
    const std::optional<double> voltage = askValue(CalculCaption, {voltagePrompt, "400", 50, 1000});
    if (!voltage)
        return;
    // Stays 0 when no delay is asked, so cos(x) in a formula gives 1.
    double radians = 0;
    if (asksDelay) {
        const std::optional<double> delay = askValue(CalculCaption, {delayPrompt, "90", 0, 180});
        if (!delay)
            return;
        // Degrees to radians for std::cos: the default 90° gives π/2.
        radians = *delay * EP.Pi / 180;
    }
    showResult(CalculCaption, ResultHeading, Fix(formula(*voltage, radians)));
    setFocusIfVisible(imprimer());
}

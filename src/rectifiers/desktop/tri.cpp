/*
 * Runs the three-phase rectifier window on top of RectifierWindow. Each open… entry goes through
 * setUp (reset, caption, schematic, formula, delay state) and then draws, mostly through
 * Commentaire. For the thyristor studies, Commentaire draws the supply, picks the commentary and
 * schematic variant from Reglage, and draws the caption's waveforms through TriDrawing. The
 * half-wave diode study has no branch in Commentaire, so its opener draws directly. Calcul_Click
 * matches the caption to pick a mean-voltage formula.
 */
#include "tri.h"

#include "rectifiers/tridrawing.h"

#include "core/sharedstate.h"
#include "ui/controls.h"

#include <cmath>

const QString Tri::HalfWaveDiodes = QStringLiteral("Redresseur Non Commandé Triphasé Simple Alternance");
const QString Tri::HalfWaveThyristors = QStringLiteral("Redresseur Commandé Triphasé Simple Alternance");
const QString Tri::BridgeDiodes = QStringLiteral("Redresseur Non Commandé Triphasé Double Alternance");
const QString Tri::BridgeMixed = QStringLiteral("Redresseur Commandé Triphasé Double Alternance (Pont Mixte)");
const QString Tri::BridgeThyristors =
    QStringLiteral("Redresseur Commandé Triphasé Double Alternance (Pont Tout Thyristors)");

namespace {
const QString DelayLegend = QStringLiteral("x : retard à l'amorçage des thyristors");
}

// Schematics of other studies are added too; all share one spot in the schematic frame, and setUp
// shows one after RazImage hides the rest.
Tri::Tri(QWidget *parent)
    : RectifierWindow("Tri", {QRect(170, 136, 125, 153), QRect(0, 0, 124, 153), QRect(0, 0, 193, 41)}, parent)
{
    const QString toolTip = QStringLiteral("Schéma du montage");
    for (const char *name : {"ImageP3Diode", "ImageP3Thyristor", "ImageP3ThyrO"})
        addSchematic(QString::fromLatin1(name), toolTip);
    addSchematic("ImagePD3Diode", QStringLiteral("Shéma du montage"));
    for (const char *name : {"ImagePD3Mixte", "ImagePD3Thyristor", "ImagePD3ThyristorO", "ImageGradMono",
                             "ImageGradTri", "ImageMonoDiode", "ImageMonoThyristor", "ImagePD2Diode",
                             "ImagePD2Symetrique", "ImagePD2Asymetrique", "ImagePD2Thyristor"})
        addSchematic(QString::fromLatin1(name), toolTip);
}

// Unlike Mono's, this also empties the commentary.
void Tri::RazImage()
{
    surface().clear();
    textCommentaire()->setText(QString());
    hideSchematics();
    frameBond()->setVisible(false);
    frameRetard()->setVisible(false);
}

void Tri::Sinus() { TriDrawing::Sinus(surface(), state()); }

// Does not clear the surface: the callers shown reach it after setUp's RazImage or after
// changeDelay, and both of these clear it.
void Tri::Commentaire()
{
    textCommentaire()->setText(QString());
    Sinus();
    const QString study = caption();
    if (study == BridgeThyristors || study == HalfWaveThyristors) {
        const double x = state().Reglage;
        // Same delay ranges as the single-phase bridge, but 90 gets the limit text inside the
        // rectifier branch. Both schematic pairs are tried; swapSchematic acts only on the one on
        // screen, P3 for half-wave and PD3 for the bridge.
        if (x > 90 && x <= 150) {
            textCommentaire()->setText(commentary(Operation::Inverter));
            swapSchematic("ImageP3Thyristor", "ImageP3ThyrO");
            swapSchematic("ImagePD3Thyristor", "ImagePD3ThyristorO");
        }
        if (x >= 30 && x <= 90) {
            if (x == 90)
                textCommentaire()->setText(commentary(Operation::Limit));
            else
                textCommentaire()->setText(commentary(Operation::Rectifier));
            swapSchematic("ImageP3ThyrO", "ImageP3Thyristor");
            swapSchematic("ImagePD3ThyristorO", "ImagePD3Thyristor");
        }
        if (x > 150)
            textCommentaire()->setText(commentary(Operation::BeyondGuard150));
        if (x < 30)
            textCommentaire()->setText(commentary(Operation::BelowGuard30));
    }
    if (study == BridgeMixed)
        GrapheTriphaseMixte();
    // The diode bridge uses the mixed-bridge drawing, with the zero delay from setUpNoDelay.
    if (study == BridgeDiodes)
        GrapheTriphaseMixte();
    if (study == BridgeThyristors)
        GrapheTriphaseTout();
    if (study == HalfWaveThyristors)
        GrapheTriphaseSimple();
}

void Tri::GrapheTriphaseSimple() { TriDrawing::GrapheTriphaseSimple(surface(), state()); }
void Tri::GrapheTriphaseTout() { TriDrawing::GrapheTriphaseTout(surface(), state()); }
void Tri::GrapheTriphaseMixte() { TriDrawing::GrapheTriphaseMixte(surface(), state()); }

void Tri::Calcul_Click()
{
    const QString voltagePrompt = QStringLiteral("Valeur efficace de la tension du réseau     U   (50 à 1000v):");
    const QString delayPrompt = QStringLiteral("Valeur du retard à l'amorçage") + "\r\n" + "des thyristors " + "\r\n"
                                + QStringLiteral(" x   (0 à 180°):");
    const QString study = caption();
    const bool controlled = study == BridgeMixed || study == BridgeThyristors || study == HalfWaveThyristors;
    // u is the RMS supply voltage and x the delay in radians (0 when none is asked). With 400 V
    // and 90°: half-wave diodes 400/1.48 ≈ 270.27, diode bridge 400/0.74 ≈ 540.54, mixed bridge ≈
    // 270.27, thyristor bridge and half-wave thyristors ≈ 0.
    runCalculator(voltagePrompt, delayPrompt, controlled, [study](double u, double x) {
        if (study == HalfWaveDiodes)
            return u / 1.48;
        if (study == BridgeDiodes)
            return u / 0.74;
        if (study == BridgeMixed)
            return u / 1.48 * (1 + std::cos(x));
        if (study == BridgeThyristors)
            return u / 0.74 * std::cos(x);
        // The half-wave thyristor study ends here.
        return u / 1.48 * std::cos(x);
    });
}

void Tri::setUp(const QString &caption, const QString &schematic, const QString &formula, bool controlled)
{
    // RazImage comes first, because it hides every schematic and both setting frames.
    RazImage();
    setCaption(caption);
    showSchematic(schematic);
    textValeur()->setText(formula);
    if (controlled)
        setUpControlledDelay();
    else
        setUpNoDelay();
}

void Tri::openHalfWaveDiodes()
{
    setUp(HalfWaveDiodes, "ImageP3Diode", "Uc(moy) = U(eff) / 1,48", false);
    // Commentaire has no branch for this caption, so the supply and the waveform are drawn here.
    Sinus();
    GrapheTriphaseSimple();
    showStudy(false);
}

void Tri::openHalfWaveThyristors()
{
    setUp(HalfWaveThyristors, "ImageP3Thyristor", "Uc(moy) = (U(eff) / 1,48)  cos(x)\r\n" + DelayLegend, true);
    Commentaire();
    showStudy(false);
}

void Tri::openBridgeDiodes()
{
    setUp(BridgeDiodes, "ImagePD3Diode", "Uc(moy) = U(eff) / 0,74", false);
    Commentaire();
    showStudy(true);
}

void Tri::openBridgeMixed()
{
    setUp(BridgeMixed, "ImagePD3Mixte", "Uc(moy) = (U(eff)/1,48) (1+cos(x))\r\n" + DelayLegend, true);
    Commentaire();
    showStudy(true);
}

void Tri::openBridgeThyristors()
{
    setUp(BridgeThyristors, "ImagePD3Thyristor", "Uc(moy) = (U(eff) / 0,74)  cos(x)\r\n" + DelayLegend, true);
    Commentaire();
    showStudy(true);
}

/*
 * Runs the single-phase bridge window on top of RectifierWindow. Each open… entry resets the
 * window, sets the caption, formula and schematic, sets up the delay state, then calls
 * Commentaire. Commentaire picks the commentary and schematic variant from the delay Reglage, then
 * redraws the supply and the caption's waveforms through MonoDrawing. Commentaire and Calcul_Click
 * branch by comparing caption() with the four caption strings, so those strings must match
 * exactly.
 */
#include "mono.h"

#include "rectifiers/monodrawing.h"

#include "core/sharedstate.h"
#include "ui/controls.h"

#include <cmath>

const QString Mono::DiodeBridge = QStringLiteral("Redresseur Non Commandé Monophasé Double Alternance");
const QString Mono::SymmetricBridge =
    QStringLiteral("Redresseur Commandé Monophasé Double Alternance (Pont Mixte Symétrique)");
const QString Mono::AsymmetricBridge =
    QStringLiteral("Redresseur Commandé Monophasé Double Alternance (Pont Mixte Asymétrique)");
const QString Mono::ThyristorBridge =
    QStringLiteral("Redresseur Commandé Monophasé Double Alternance (Pont Tout Thyristors)");

// The three rectangles fill RectifierLayout in order: commentary frame, commentary box, formula
// box. Every schematic is placed at the same point of the schematic frame, so only one should be
// visible at a time.
Mono::Mono(QWidget *parent)
    : RectifierWindow("Mono", {QRect(176, 136, 113, 153), QRect(0, 0, 113, 153), QRect(0, 8, 193, 33)}, parent)
{
    const QString toolTip = QStringLiteral("Schéma du montage");
    addSchematic("ImagePD2ThyristorO", QString());
    addSchematic("ImagePD2Thyristor", toolTip);
    addSchematic("ImagePD2Asymetrique", toolTip);
    addSchematic("ImagePD2Symetrique", toolTip);
    addSchematic("ImagePD2Diode", toolTip);
}

// Hides both setting frames; a diode study leaves them hidden, while setUpControlledDelay shows
// them again.
void Mono::RazImage()
{
    surface().clear();
    hideSchematics();
    frameBond()->setVisible(false);
    frameRetard()->setVisible(false);
}

void Mono::Sinus() { MonoDrawing::Sinus(surface()); }

void Mono::Commentaire()
{
    textCommentaire()->setText(QString());
    surface().clear();
    // Delay ranges in degrees: (90, 150] is inverter with the "O" schematic, and [30, 90] is
    // rectifier with the plain one. At exactly 90 the rectifier swap runs and then the limit text
    // replaces the rectifier text. Above 150 and below 30 give guard warnings and leave the
    // schematic as it was. Example: 90 plus a 10° step gives 100, which is inverter.
    if (caption() == ThyristorBridge) {
        const double x = state().Reglage;
        if (x > 90 && x <= 150) {
            textCommentaire()->setText(commentary(Operation::Inverter));
            swapSchematic("ImagePD2Thyristor", "ImagePD2ThyristorO");
        }
        if (x >= 30 && x <= 90) {
            textCommentaire()->setText(commentary(Operation::Rectifier));
            swapSchematic("ImagePD2ThyristorO", "ImagePD2Thyristor");
        }
        if (x == 90)
            textCommentaire()->setText(commentary(Operation::Limit));
        if (x > 150)
            textCommentaire()->setText(commentary(Operation::BeyondGuard150));
        if (x < 30)
            textCommentaire()->setText(commentary(Operation::BelowGuard30));
    }
    // Axes and supply come first, then the waveforms; the diode bridge reuses the asymmetrical
    // drawing with the zero delay from setUpNoDelay.
    Sinus();
    if (caption() == AsymmetricBridge || caption() == DiodeBridge)
        GrapheMonoMixteAsymetrique();
    else if (caption() == SymmetricBridge)
        GrapheMonoMixteSymetrique();
    else if (caption() == ThyristorBridge)
        GrapheMonoTout();
}

void Mono::GrapheMonoMixteAsymetrique() { MonoDrawing::GrapheMonoMixteAsymetrique(surface(), state()); }
void Mono::GrapheMonoMixteSymetrique() { MonoDrawing::GrapheMonoMixteSymetrique(surface(), state()); }
void Mono::GrapheMonoTout() { MonoDrawing::GrapheMonoTout(surface(), state()); }

void Mono::Calcul_Click()
{
    const QString voltagePrompt = QStringLiteral("Valeur efficace de la tension du réseau") + "\r\n"
                                  + QStringLiteral("V   (50 à 1000v):");
    const QString delayPrompt = QStringLiteral("Valeur du retard à l'amorçage") + "\r\n" + "des thyristors " + "\r\n"
                                + QStringLiteral("x   (0 à 180°):");
    const QString study = caption();
    const bool controlled = study == SymmetricBridge || study == AsymmetricBridge || study == ThyristorBridge;
    // x arrives in radians and is 0 for the diode bridge, since no delay is asked. With the
    // default 400 V and 90°: thyristor bridge ≈ 0, half-controlled 400/2.22 × 1 ≈ 180.18, diode
    // 400/1.11 ≈ 360.36.
    runCalculator(voltagePrompt, delayPrompt, controlled, [study](double v, double x) {
        if (study == ThyristorBridge)
            return (v / 1.11) * std::cos(x);
        if (study == SymmetricBridge || study == AsymmetricBridge)
            return (v / 2.22) * (1 + std::cos(x));
        return v / 1.11;
    });
}

void Mono::openDiodeBridge()
{
    RazImage();
    setCaption(DiodeBridge);
    textValeur()->setText("Uc(moy) = V(eff) / 1,11");
    showSchematic("ImagePD2Diode");
    // The delay state is set before Commentaire, which draws from AnglePixel.
    setUpNoDelay();
    Commentaire();
    showStudy(true);
}

void Mono::openControlled(const QString &caption, const QString &formula, const QString &schematic)
{
    RazImage();
    setCaption(caption);
    textValeur()->setText(formula);
    showSchematic(schematic);
    // Reglage starts at 90, so the thyristor bridge opens on the limit commentary.
    setUpControlledDelay();
    Commentaire();
    showStudy(true);
}

void Mono::openSymmetricBridge()
{
    openControlled(SymmetricBridge, "Uc(moy) = (V(eff) / 2,22) (1 + cos(x))", "ImagePD2Symetrique");
}

void Mono::openAsymmetricBridge()
{
    openControlled(AsymmetricBridge, "Uc(moy) = (V(eff) / 2,22) (1 + cos(x))", "ImagePD2Asymetrique");
}

void Mono::openThyristorBridge()
{
    openControlled(ThyristorBridge, "Uc(moy) = (V(eff) / 1,11) (cos(x))", "ImagePD2Thyristor");
}

/*
 * Runs the five three-phase rectifier studies that share one window. Each open entry calls setUp
 * to clear the window, set the caption, show one schematic and the formula, and choose a delay
 * setting or none, then draws. Commentaire and Calcul_Click read the caption back to pick the
 * study, so it must be set before either runs. The drawing itself is done by TriDrawing, from the
 * shared state.
 */
#include "tristudy.h"

#include "rectifierlayout.h"
#include "tridrawing.h"

#include <cmath>

namespace {
// Appended after a line break to the formula of the three studies that take a firing delay.
const std::string DelayLegend = "x : retard à l'amorçage des thyristors";
}

TriStudy::TriStudy()
    : RectifierStudy(TriLayout)
{
}

// Hides every schematic and setting frame, so setUp can then show only the one its study needs.
void TriStudy::RazImage()
{
    canvas().clear();
    setText("TextCommentaire", "");
    hideSchematics();
    hideSettingFrames();
}

void TriStudy::Sinus() { TriDrawing::Sinus(canvas(), state()); }

void TriStudy::Commentaire()
{
    setText("TextCommentaire", "");
    Sinus();
    const std::string study = caption();
    if (study == BridgeThyristors || study == HalfWaveThyristors) {
        const double x = state().Reglage;
        // The two ranges meet at 90 without overlapping, so at most one of these first two
        // branches runs: x = 120 gives the inverter text and swaps toward the ...O pictures.
        if (x > 90 && x <= 150) {
            setText("TextCommentaire", commentary(Operation::Inverter));
            swapSchematic("ImageP3Thyristor", "ImageP3ThyrO");
            swapSchematic("ImagePD3Thyristor", "ImagePD3ThyristorO");
        }
        if (x >= 30 && x <= 90) {
            // x = 90 is the limit case and x = 60 the rectifier case; both put the plain pictures
            // back.
            setText("TextCommentaire", commentary(x == 90 ? Operation::Limit : Operation::Rectifier));
            swapSchematic("ImageP3ThyrO", "ImageP3Thyristor");
            swapSchematic("ImagePD3ThyristorO", "ImagePD3Thyristor");
        }
        // Outside 30 to 150 only the text changes; the pictures stay as the last in-range value
        // left them.
        if (x > 150)
            setText("TextCommentaire", commentary(Operation::BeyondGuard150));
        if (x < 30)
            setText("TextCommentaire", commentary(Operation::BelowGuard30));
    }
    if (study == BridgeMixed)
        GrapheTriphaseMixte();
    // The diode bridge is drawn by the same routine as the mixed bridge.
    if (study == BridgeDiodes)
        GrapheTriphaseMixte();
    if (study == BridgeThyristors)
        GrapheTriphaseTout();
    if (study == HalfWaveThyristors)
        GrapheTriphaseSimple();
}

void TriStudy::GrapheTriphaseSimple() { TriDrawing::GrapheTriphaseSimple(canvas(), state()); }
void TriStudy::GrapheTriphaseTout() { TriDrawing::GrapheTriphaseTout(canvas(), state()); }
void TriStudy::GrapheTriphaseMixte() { TriDrawing::GrapheTriphaseMixte(canvas(), state()); }

void TriStudy::Calcul_Click()
{
    const std::string voltagePrompt = "Valeur efficace de la tension du réseau     U   (50 à 1000v):";
    const std::string delayPrompt = std::string("Valeur du retard à l'amorçage") + "\r\n" + "des thyristors " + "\r\n"
                                    + " x   (0 à 180°):";
    // Captured by value, so each result uses the study that asked for it; only the three
    // controlled studies are asked for x.
    const std::string study = caption();
    const bool controlled = study == BridgeMixed || study == BridgeThyristors || study == HalfWaveThyristors;
    runCalculator(voltagePrompt, delayPrompt, controlled, [study](double u, double x) {
        // E.g. U = 148 gives 100 for the half-wave diodes and U = 370 gives 500 for the diode
        // bridge; any other caption falls through to the last formula.
        if (study == HalfWaveDiodes)
            return u / 1.48;
        if (study == BridgeDiodes)
            return u / 0.74;
        if (study == BridgeMixed)
            return u / 1.48 * (1 + std::cos(x));
        if (study == BridgeThyristors)
            return u / 0.74 * std::cos(x);
        return u / 1.48 * std::cos(x);
    });
}

void TriStudy::setUp(const std::string &caption, const std::string &schematic, const std::string &formula,
                     bool controlled)
{
    RazImage();
    setCaption(caption);
    showSchematic(schematic);
    setText("TextValeur", formula);
    if (controlled)
        setUpControlledDelay();
    else
        setUpNoDelay();
}

void TriStudy::openHalfWaveDiodes()
{
    // Commentaire has no branch for this caption, so the sine and graph are drawn here; the two
    // half-wave studies pass false to showStudy, the three bridges true.
    setUp(HalfWaveDiodes, "ImageP3Diode", "Uc(moy) = U(eff) / 1,48", false);
    Sinus();
    GrapheTriphaseSimple();
    showStudy(false);
}

void TriStudy::openHalfWaveThyristors()
{
    setUp(HalfWaveThyristors, "ImageP3Thyristor", "Uc(moy) = (U(eff) / 1,48)  cos(x)\r\n" + DelayLegend, true);
    Commentaire();
    showStudy(false);
}

void TriStudy::openBridgeDiodes()
{
    setUp(BridgeDiodes, "ImagePD3Diode", "Uc(moy) = U(eff) / 0,74", false);
    Commentaire();
    showStudy(true);
}

void TriStudy::openBridgeMixed()
{
    setUp(BridgeMixed, "ImagePD3Mixte", "Uc(moy) = (U(eff)/1,48) (1+cos(x))\r\n" + DelayLegend, true);
    Commentaire();
    showStudy(true);
}

void TriStudy::openBridgeThyristors()
{
    setUp(BridgeThyristors, "ImagePD3Thyristor", "Uc(moy) = (U(eff) / 0,74)  cos(x)\r\n" + DelayLegend, true);
    Commentaire();
    showStudy(true);
}

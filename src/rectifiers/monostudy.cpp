/*
 * Runs the four single-phase bridge studies in one window. Each opening clears the window, sets
 * the caption, formula and schematic, sets up the delay, then calls Commentaire to draw.
 * Commentaire picks the commentary and the MonoDrawing routine from the caption and, for the
 * thyristor bridge, from the delay Reglage. RectifierStudy's -/+ handlers call Commentaire again
 * after each delay change.
 */
#include "monostudy.h"

#include "monodrawing.h"
#include "rectifierlayout.h"

#include <cmath>

MonoStudy::MonoStudy()
    : RectifierStudy(MonoLayout)
{
}

void MonoStudy::RazImage()
{
    canvas().clear();
    hideSchematics();
    hideSettingFrames();
}

void MonoStudy::Sinus() { MonoDrawing::Sinus(canvas()); }

// Traces for the thyristor bridge. At x = 90 the rectifier test passes and then the equality test,
// so the Limit text wins. At x = 120 the window swaps to the generator schematic. At x = 160 or x
// = 20 only the text changes, and whichever schematic the last in-range value chose stays on
// screen.
void MonoStudy::Commentaire()
{
    setText("TextCommentaire", "");
    canvas().clear();
    if (caption() == ThyristorBridge) {
        const double x = state().Reglage;
        if (x > 90 && x <= 150) {
            setText("TextCommentaire", commentary(Operation::Inverter));
            swapSchematic("ImagePD2Thyristor", "ImagePD2ThyristorO");
        }
        if (x >= 30 && x <= 90) {
            setText("TextCommentaire", commentary(Operation::Rectifier));
            swapSchematic("ImagePD2ThyristorO", "ImagePD2Thyristor");
        }
        if (x == 90)
            setText("TextCommentaire", commentary(Operation::Limit));
        if (x > 150)
            setText("TextCommentaire", commentary(Operation::BeyondGuard150));
        if (x < 30)
            setText("TextCommentaire", commentary(Operation::BelowGuard30));
    }
    Sinus();
    // The diode bridge shares the asymmetrical routine, because setUpNoDelay has left the delay
    // Reglage at 0.
    if (caption() == AsymmetricBridge || caption() == DiodeBridge)
        GrapheMonoMixteAsymetrique();
    else if (caption() == SymmetricBridge)
        GrapheMonoMixteSymetrique();
    else if (caption() == ThyristorBridge)
        GrapheMonoTout();
}

void MonoStudy::GrapheMonoMixteAsymetrique() { MonoDrawing::GrapheMonoMixteAsymetrique(canvas(), state()); }
void MonoStudy::GrapheMonoMixteSymetrique() { MonoDrawing::GrapheMonoMixteSymetrique(canvas(), state()); }
void MonoStudy::GrapheMonoTout() { MonoDrawing::GrapheMonoTout(canvas(), state()); }

void MonoStudy::Calcul_Click()
{
    const std::string voltagePrompt = std::string("Valeur efficace de la tension du réseau") + "\r\n"
                                      + "V   (50 à 1000v):";
    const std::string delayPrompt = std::string("Valeur du retard à l'amorçage") + "\r\n" + "des thyristors " + "\r\n"
                                    + "x   (0 à 180°):";
    const std::string study = caption();
    const bool controlled = study == SymmetricBridge || study == AsymmetricBridge || study == ThyristorBridge;
    // The lambda keeps a copy of the caption taken at the click. For V = 400 and x = 90°, the
    // cosine is near 0. The thyristor bridge then gives about 0, the half-controlled bridges about
    // 400 / 2.22 = 180.2 and the diode bridge 400 / 1.11 = 360.4, before Fix.
    runCalculator(voltagePrompt, delayPrompt, controlled, [study](double v, double x) {
        if (study == ThyristorBridge)
            return (v / 1.11) * std::cos(x);
        if (study == SymmetricBridge || study == AsymmetricBridge)
            return (v / 2.22) * (1 + std::cos(x));
        return v / 1.11;
    });
}

void MonoStudy::openDiodeBridge()
{
    RazImage();
    setCaption(DiodeBridge);
    setText("TextValeur", "Uc(moy) = V(eff) / 1,11");
    showSchematic("ImagePD2Diode");
    setUpNoDelay();
    Commentaire();
    showStudy(true);
}

void MonoStudy::openControlled(const std::string &caption, const std::string &formula, const std::string &schematic)
{
    // RazImage comes first so the previous study's schematic and frames are hidden before this
    // one's are shown.
    RazImage();
    setCaption(caption);
    setText("TextValeur", formula);
    showSchematic(schematic);
    setUpControlledDelay();
    Commentaire();
    showStudy(true);
}

void MonoStudy::openSymmetricBridge()
{
    openControlled(SymmetricBridge, "Uc(moy) = (V(eff) / 2,22) (1 + cos(x))", "ImagePD2Symetrique");
}

void MonoStudy::openAsymmetricBridge()
{
    openControlled(AsymmetricBridge, "Uc(moy) = (V(eff) / 2,22) (1 + cos(x))", "ImagePD2Asymetrique");
}

void MonoStudy::openThyristorBridge()
{
    openControlled(ThyristorBridge, "Uc(moy) = (V(eff) / 1,11) (cos(x))", "ImagePD2Thyristor");
}

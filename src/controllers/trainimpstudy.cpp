/*
 * Runs the burst-firing and cycloconverter window. Opening a study sets Reglage to 50% or to 2,
 * sets up the display and calls Commentaire, which draws according to the caption. BPPlus and
 * BPMoins clear the canvas, change the setting in the way that study uses it, and redraw.
 */
#include "trainimpstudy.h"

#include "trainimpdrawing.h"
#include "trainimplayout.h"

#include "engine/numberformat.h"

// These titles are also how Commentaire, BPPlus and BPMoins identify the open study.
const std::string TrainImpStudy::BurstFiring = "Gradateur Monophasé (Commande par train d'ondes)";
const std::string TrainImpStudy::Cycloconverter = "Cycloconvertisseur";

TrainImpStudy::TrainImpStudy()
    : Study(TrainImpLayout)
{
    on("BPPlus", [this] { BPPlus(); });
    on("BPMoins", [this] { BPMoins(); });
    on("Imprimer", [this] { Imprimer(); });
}

void TrainImpStudy::openBurstFiring()
{
    canvas().clear();
    setCaption(BurstFiring);
    setVisible("ImageGradMono", true);
    setVisible("ImageCyclo", false);
    setVisible("FrameTexte", true);
    setToolTip("FrameRetard", "Réglage du train d'ondes");
    // 50 means five periods in ten conduct, and the drawing splits the cells at Reglage / 10.
    state().Reglage = 50;
    setBold("TextAngle", false);
    setText("TextAngle", "50%");
    Commentaire();
    showStudy(true);
}

void TrainImpStudy::openCycloconverter()
{
    canvas().clear();
    setCaption(Cycloconverter);
    setVisible("ImageGradMono", false);
    setVisible("ImageCyclo", true);
    setVisible("FrameTexte", false);
    setToolTip("FrameRetard", "Réglage de la fréquence de la tension de sortie");
    SharedState &ep = state();
    // A setting of 2 matches the three bars of "| | |", since 2 × 2 − 1 = 3.
    ep.Reglage = 2;
    ep.OrigineX = 0.5; // the step of the setting
    setBold("TextAngle", true);
    ep.MotifTrain = "| | |";
    setText("TextAngle", ep.MotifTrain);
    Commentaire();
    showStudy(true);
}

void TrainImpStudy::Commentaire()
{
    if (caption() == BurstFiring) {
        Graphe();
    } else if (caption() == Cycloconverter) {
        Sinus();
        CycloGraphe();
    }
}

void TrainImpStudy::Graphe() { TrainImpDrawing::Graphe(canvas(), state()); }
void TrainImpStudy::Sinus() { TrainImpDrawing::Sinus(canvas(), state()); }
void TrainImpStudy::CycloGraphe() { TrainImpDrawing::CycloGraphe(canvas(), state()); }

void TrainImpStudy::changeBurst(double signedStep)
{
    SharedState &ep = state();
    ep.Reglage = ep.Reglage + signedStep;
    // Steps of 10 within 0 to 100, so 100 + 10 stays at 100.
    if (ep.Reglage < 0)
        ep.Reglage = 0;
    if (ep.Reglage > 100)
        ep.Reglage = 100;
    setText("TextAngle", userNumber(ep.Reglage) + "%");
}

void TrainImpStudy::BPPlus()
{
    setFocus("Imprimer");
    canvas().clear();
    SharedState &ep = state();
    if (caption() == BurstFiring) {
        changeBurst(+10);
    } else if (caption() == Cycloconverter) {
        // One bar more per half step: 2 x setting - 1 bars.
        ep.Reglage = ep.Reglage + ep.OrigineX;
        // From 2, + gives 2.5 and appends a bar, making 4 bars. From 4, + gives 4.5, appends
        // nothing and clamps back to 4, so at most 7 bars are shown.
        if (ep.Reglage > 1 && ep.Reglage <= 4) {
            ep.MotifTrain += " |";
            setText("TextAngle", ep.MotifTrain);
        }
        if (ep.Reglage <= 1) {
            ep.Reglage = 1;
            ep.MotifTrain = "|";
        }
        if (ep.Reglage > 4)
            ep.Reglage = 4;
        setText("TextAngle", ep.MotifTrain);
    }
    Commentaire();
}

void TrainImpStudy::BPMoins()
{
    setFocus("Imprimer");
    canvas().clear();
    SharedState &ep = state();
    if (caption() == BurstFiring) {
        changeBurst(-10);
    } else if (caption() == Cycloconverter) {
        ep.Reglage = ep.Reglage - ep.OrigineX;
        // From 2, − gives 1.5 and drops one " |", leaving 2 bars. From 1.5, − gives 1, which
        // resets the pattern to the single bar.
        if (ep.Reglage > 1 && ep.Reglage < 4 && ep.MotifTrain.size() > 2)
            ep.MotifTrain.resize(ep.MotifTrain.size() - 2);
        if (ep.Reglage <= 1) {
            ep.Reglage = 1;
            ep.MotifTrain = "|";
        }
        setText("TextAngle", ep.MotifTrain);
    }
    Commentaire();
}

void TrainImpStudy::Imprimer()
{
    // The same three button names go to printHiding as both of its lists.
    const std::vector<std::string> buttons = {"Imprimer", "BPMoins", "BPPlus"};
    window().printHiding(buttons, buttons);
    setFocus("Imprimer");
}

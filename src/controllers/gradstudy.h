// The phase-angle AC voltage controllers: single-phase (a pair of thyristors
// in antiparallel feeding a resistor) and three-phase (a pair in each line,
// three resistors in star).
//
// One window serves both studies and knows which one is shown only from its
// caption, so every routine that differs between them compares the caption
// with the two titles, as the window's own routines always have. The class is
// the window's set-ups and handlers over its layout table; the drawings are
// GradDrawing's, on the face's canvas.
#pragma once

#include "engine/study.h"

#include <string>
#include <vector>

class GradStudy : public Study {
public:
    static constexpr const char *WindowName = "Grad";
    static const std::string SinglePhase;
    static const std::string ThreePhase;
    static const std::string CalculCaption;
    static const std::string ResultHeading;

    GradStudy();

    // The two menu entries.
    void openSinglePhase();
    void openThreePhase();

    void RazImage() override;
    void Commentaire() override;
    // The three-phase network, for the three-phase study.
    void Sinus();
    void GradMonophase();
    void GradTri();

    // The states of the three-phase controller the commentary tells apart,
    // and their commentaries (lines joined by "\r\n").
    enum class Conduction { AtZero, Below60, From60To90, From90To150, From150 };
    static std::string commentary(Conduction conduction);

    // The RMS voltage across the resistor the calculator shows: V the RMS
    // supply (phase) voltage, x the firing delay in degrees as typed, pi the
    // program's value of pi.
    static double rmsLoadVoltage(bool threePhase, double v, double x, double pi);

    // The picture controls, in the window's order.
    static const std::vector<std::string> &pictureNames();

private:
    void openStudy(const std::string &caption, const std::string &schematic, const std::string &formula);
    // Shows one of the three three-phase formulas and hides the other two;
    // -1 hides all three.
    void showThreePhaseFormula(int index);
    void writeThreePhaseCommentary();
    void changeDelay(double signedStep);
    void changeStep(int delta);
    void Calcul();
    void Imprimer();
};

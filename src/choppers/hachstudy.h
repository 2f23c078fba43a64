// The DC chopper window: the series chopper and the reversible chopper, set
// by hand with the duty-cycle buttons, and the parallel chopper braking a
// motor, animated by a 100 ms timer from a = 0.10 to 0.90.
//
// One window serves the three studies and knows which one is shown from its
// caption alone, so Commentaire, the calculator and printing compare the
// caption with the three titles. The braking sequence is the study's timer:
// each tick draws the duty cycle reached and moves on to the next, and the
// last one draws the stopped motor and stops the timer. Reglage holds the duty
// cycle in hundredths, Bond its step.
#pragma once

#include "engine/study.h"

#include <string>

class HachStudy : public Study {
public:
    static constexpr const char *WindowName = "Hach";

    // The study titles, which the caption shows, and the calculator's texts.
    static constexpr const char *SeriesChopper = "Hacheur série (dévolteur)";
    static constexpr const char *ParallelChopper = "Hacheur parallèle (survolteur)";
    static constexpr const char *ReversibleChopper = "Hacheur réversible";
    static constexpr const char *CalculCaption = "Calcul de la valeur moyenne de la tension Uc";
    static constexpr const char *ResultHeading = "Valeur moyenne de la tension Uc :";

    // The commentaries, as the window writes them.
    static constexpr const char *SeriesCommentary =
        "On suppose que la valeur moyenne du courant   ic  est constante (cas du fonctionnement à couple constant).";
    static constexpr const char *BrakingCommentary =
        "Le moteur ralentit.\r\n\r\nOn suppose que la valeur moyenne du courant   im  est constante (cas du "
        "freinage à couple constant).";
    static constexpr const char *TurningCommentary = "Le moteur tourne.";
    static constexpr const char *StoppedCommentary = "Le moteur est arrêté.";
    static std::string reversibleCommentary(double reglage);

    HachStudy();

    // The three menu entries.
    void openSeriesChopper();
    void openParallelChopper();
    void openReversibleChopper();

    void RazImage() override;
    void Commentaire() override;

protected:
    void onTick() override;

private:
    // The set-up shared by the series and reversible studies.
    void openManualStudy(const std::string &caption, const char *schematic, const char *angleText,
                         const char *bondText, const std::string &formula);
    void changeDutyCycle(int signedStep);
    void changeStep(int delta);
    void startBraking();
    void restart();
    void calculate();
    void print();
};

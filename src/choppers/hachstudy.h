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

    static const std::string SeriesChopper;
    static const std::string ParallelChopper;
    static const std::string ReversibleChopper;
    static const std::string CalculCaption;
    static const std::string ResultHeading;

    // The commentaries, as the window writes them.
    static const std::string SeriesCommentary;
    static const std::string BrakingCommentary;
    static const std::string TurningCommentary;
    static const std::string StoppedCommentary;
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

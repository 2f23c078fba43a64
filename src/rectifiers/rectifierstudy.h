// What the two rectifier windows, Mono and Tri, do alike: the firing delay
// and its step with their +/- buttons, the commentaries of the controlled
// studies, the schematics of Frame1 of which at most one shows, printing
// without the buttons, and a calculator that asks a supply voltage and, for a
// controlled study, the delay before it shows the mean output voltage.
//
// Each window says what differs: its set-ups, RazImage, Sinus, Commentaire
// and the formulas of its calculator. Which study is on screen is known from
// the caption alone, as in the windows' own routines.
#pragma once

#include "engine/study.h"

#include <functional>
#include <string>
#include <vector>

class RectifierStudy : public Study {
public:
    static constexpr const char *CalculCaption = "Calcul de la valeur moyenne de la tension Uc";
    static constexpr const char *ResultHeading = "Valeur moyenne de la tension Uc :";

    // The commentaries of the controlled studies, lines joined by "\r\n".
    enum class Operation { Inverter, Rectifier, Limit, BeyondGuard150, BelowGuard30 };
    static std::string commentary(Operation operation);

    // Axes and supply curves.
    virtual void Sinus() = 0;

    // The schematics of Frame1, in the window's order.
    const std::vector<std::string> &schematics() const { return m_schematics; }

protected:
    explicit RectifierStudy(const WindowLayout &layout);

    void hideSchematics();
    void showSchematic(const std::string &name) { setVisible(name, true); }
    // If `from` is on screen, shows `to` in its place.
    void swapSchematic(const std::string &from, const std::string &to);
    void hideSettingFrames();

    // A study with a firing delay: "x = 90°", "10°", both setting frames
    // shown, Reglage 90 and Bond 10.
    void setUpControlledDelay();
    // A diode study: no delay; the frames stay hidden and Bond as it was.
    void setUpNoDelay();

    // Asks the supply voltage and, if `asksDelay`, the delay; shows the mean
    // voltage that `formula` gives of the voltage and the delay in radians.
    void runCalculator(const std::string &voltagePrompt, const std::string &delayPrompt, bool asksDelay,
                       std::function<double(double, double)> formula);
    virtual void Calcul_Click() = 0;

private:
    void BPPlus_Click() { changeDelay(state().Bond); }
    void BPMoins_Click() { changeDelay(-state().Bond); }
    void BPPlusBond_Click() { changeStep(+1); }
    void BPMoinsBond_Click() { changeStep(-1); }
    void Imprimer_Click();
    void changeDelay(double signedStep);
    void changeStep(int delta);

    std::vector<std::string> m_schematics;
};

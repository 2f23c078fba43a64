// The window Mono: the four single-phase full-wave bridges (diodes,
// symmetrical and asymmetrical half-controlled, fully controlled). One window
// serves the four studies; the caption says which one is shown, and
// Commentaire and Calcul compare it with the four titles.
#pragma once

#include "rectifierstudy.h"

class MonoStudy : public RectifierStudy {
public:
    static constexpr const char *WindowName = "Mono";
    static constexpr const char *DiodeBridge = "Redresseur Non Commandé Monophasé Double Alternance";
    static constexpr const char *SymmetricBridge =
        "Redresseur Commandé Monophasé Double Alternance (Pont Mixte Symétrique)";
    static constexpr const char *AsymmetricBridge =
        "Redresseur Commandé Monophasé Double Alternance (Pont Mixte Asymétrique)";
    static constexpr const char *ThyristorBridge =
        "Redresseur Commandé Monophasé Double Alternance (Pont Tout Thyristors)";

    MonoStudy();

    void RazImage() override;
    void Sinus() override;
    void Commentaire() override;
    void GrapheMonoMixteAsymetrique();
    void GrapheMonoMixteSymetrique();
    void GrapheMonoTout();

    // The four menu entries.
    void openDiodeBridge();
    void openSymmetricBridge();
    void openAsymmetricBridge();
    void openThyristorBridge();

protected:
    void Calcul_Click() override;

private:
    void openControlled(const std::string &caption, const std::string &formula, const std::string &schematic);
};

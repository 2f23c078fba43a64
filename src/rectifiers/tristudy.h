// The window Tri: the three-phase half-wave rectifier with diodes or
// thyristors, and the bridge with diodes, half-controlled ("Pont Mixte") or
// with six thyristors. One window serves the five studies; the caption says
// which one is shown. The half-wave diode study draws once, from its menu
// entry: Commentaire does not dispatch it.
#pragma once

#include "rectifierstudy.h"

class TriStudy : public RectifierStudy {
public:
    static constexpr const char *WindowName = "Tri";
    static constexpr const char *HalfWaveDiodes = "Redresseur Non Commandé Triphasé Simple Alternance";
    static constexpr const char *HalfWaveThyristors = "Redresseur Commandé Triphasé Simple Alternance";
    static constexpr const char *BridgeDiodes = "Redresseur Non Commandé Triphasé Double Alternance";
    static constexpr const char *BridgeMixed = "Redresseur Commandé Triphasé Double Alternance (Pont Mixte)";
    static constexpr const char *BridgeThyristors =
        "Redresseur Commandé Triphasé Double Alternance (Pont Tout Thyristors)";

    TriStudy();

    void RazImage() override;
    void Sinus() override;
    void Commentaire() override;
    void GrapheTriphaseSimple();
    void GrapheTriphaseTout();
    void GrapheTriphaseMixte();

    // The five menu entries.
    void openHalfWaveDiodes();
    void openHalfWaveThyristors();
    void openBridgeDiodes();
    void openBridgeMixed();
    void openBridgeThyristors();

protected:
    void Calcul_Click() override;

private:
    void setUp(const std::string &caption, const std::string &schematic, const std::string &formula,
               bool controlled);
};

// The three-phase rectifiers: half-wave with diodes or thyristors, and the
// bridge with diodes, half-controlled ("Pont Mixte") or with six thyristors.
#pragma once

#include "rectifierwindow.h"

class Tri : public RectifierWindow {
    Q_OBJECT
public:
    static const QString HalfWaveDiodes;
    static const QString HalfWaveThyristors;
    static const QString BridgeDiodes;
    static const QString BridgeMixed;
    static const QString BridgeThyristors;

    explicit Tri(QWidget *parent = nullptr);

    void RazImage() override;
    void Sinus() override;
    void Commentaire() override;
    void GrapheTriphaseSimple();
    void GrapheTriphaseTout();
    void GrapheTriphaseMixte();
    void Calcul_Click() override;

    // The five menu entries.
    void openHalfWaveDiodes();
    void openHalfWaveThyristors();
    void openBridgeDiodes();
    void openBridgeMixed();
    void openBridgeThyristors();

private:
    void setUp(const QString &caption, const QString &schematic, const QString &formula, bool controlled);
};

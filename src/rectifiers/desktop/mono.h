// The single-phase bridge rectifiers: diode bridge, symmetrical and
// asymmetrical half-controlled bridges, fully controlled bridge.
#pragma once

#include "rectifierwindow.h"

class Mono : public RectifierWindow {
    Q_OBJECT
public:
    static const QString DiodeBridge;
    static const QString SymmetricBridge;
    static const QString AsymmetricBridge;
    static const QString ThyristorBridge;

    explicit Mono(QWidget *parent = nullptr);

    void RazImage() override;
    void Sinus() override;
    void Commentaire() override;
    void GrapheMonoMixteAsymetrique();
    void GrapheMonoMixteSymetrique();
    void GrapheMonoTout();
    void Calcul_Click() override;

    // The four menu entries.
    void openDiodeBridge();
    void openSymmetricBridge();
    void openAsymmetricBridge();
    void openThyristorBridge();

private:
    void openControlled(const QString &caption, const QString &formula, const QString &schematic);
};

// The burst-firing AC controller (the thyristors conduct for whole supply
// periods, a share of ten) and the cycloconverter (a single-phase output of
// adjustable frequency built from the three-phase network).
//
// One window serves both studies and knows which one is shown only from its
// caption; its two buttons act by the caption. The cycloconverter's setting
// moves by OrigineX and shows as a pattern of bars kept in MotifTrain, both in
// this window's own state, so drawing in other windows never moves them.
#pragma once

#include "engine/study.h"

#include <string>

class TrainImpStudy : public Study {
public:
    static constexpr const char *WindowName = "TrainImp";
    static const std::string BurstFiring;
    static const std::string Cycloconverter;

    TrainImpStudy();

    // The two menu entries.
    void openBurstFiring();
    void openCycloconverter();

    void Commentaire() override;
    void Graphe();
    void Sinus();
    void CycloGraphe();

private:
    void BPPlus();
    void BPMoins();
    void Imprimer();
    void changeBurst(double signedStep);
};

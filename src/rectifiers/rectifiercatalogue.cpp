/*
 * Registers the two rectifier windows, each with a factory, and then nine openings. Each opening
 * binds a menu key to the member function that sets up its study on a window of the given type.
 */
#include "rectifiercatalogue.h"

#include "monostudy.h"
#include "tristudy.h"

#include "engine/catalogue.h"

void addRectifierStudies(Catalogue &catalogue)
{
    catalogue.addWindow({MonoStudy::WindowName, [] { return std::make_unique<MonoStudy>(); }});
    catalogue.addWindow({TriStudy::WindowName, [] { return std::make_unique<TriStudy>(); }});

    // The four Mono keys lead to MonoStudy's four open methods. The five Tri keys lead to
    // TriStudy's.
    addOpening<MonoStudy>(catalogue, "MonoDoubleNonCommande", &MonoStudy::openDiodeBridge);
    addOpening<MonoStudy>(catalogue, "Symetrique", &MonoStudy::openSymmetricBridge);
    addOpening<MonoStudy>(catalogue, "Asymetrique", &MonoStudy::openAsymmetricBridge);
    addOpening<MonoStudy>(catalogue, "MonoToutThyristors", &MonoStudy::openThyristorBridge);
    addOpening<TriStudy>(catalogue, "TriSimpleNonCommande", &TriStudy::openHalfWaveDiodes);
    addOpening<TriStudy>(catalogue, "TriSimpleCommande", &TriStudy::openHalfWaveThyristors);
    addOpening<TriStudy>(catalogue, "TriDoubleNonCommande", &TriStudy::openBridgeDiodes);
    addOpening<TriStudy>(catalogue, "PontMixte", &TriStudy::openBridgeMixed);
    addOpening<TriStudy>(catalogue, "TriToutThyristors", &TriStudy::openBridgeThyristors);
}

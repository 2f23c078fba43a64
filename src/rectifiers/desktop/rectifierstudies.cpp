#include "rectifierstudies.h"

#include "mono.h"
#include "tri.h"

#include "ui/studyregistry.h"


void registerRectifierStudies(StudyRegistry &registry)
{
    registry.addWindow({"Mono", [] { return new Mono; }});
    registry.addWindow({"Tri", [] { return new Tri; }});

    const auto mono = [&registry](const char *item, void (Mono::*open)()) {
        registry.addEntry({QString::fromLatin1(item), "Mono",
                           [open](StudyWindow &window) { (static_cast<Mono &>(window).*open)(); }});
    };
    const auto tri = [&registry](const char *item, void (Tri::*open)()) {
        registry.addEntry({QString::fromLatin1(item), "Tri",
                           [open](StudyWindow &window) { (static_cast<Tri &>(window).*open)(); }});
    };
    mono("MonoDoubleNonCommande", &Mono::openDiodeBridge);
    mono("Symetrique", &Mono::openSymmetricBridge);
    mono("Asymetrique", &Mono::openAsymmetricBridge);
    mono("MonoToutThyristors", &Mono::openThyristorBridge);
    tri("TriSimpleNonCommande", &Tri::openHalfWaveDiodes);
    tri("TriSimpleCommande", &Tri::openHalfWaveThyristors);
    tri("TriDoubleNonCommande", &Tri::openBridgeDiodes);
    tri("PontMixte", &Tri::openBridgeMixed);
    tri("TriToutThyristors", &Tri::openBridgeThyristors);
}

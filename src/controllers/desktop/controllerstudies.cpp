#include "controllerstudies.h"

#include "grad.h"
#include "trainimp.h"

#include "ui/studyregistry.h"

void registerControllerStudies(StudyRegistry &registry)
{
    registry.addWindow({"Grad", [] { return new Grad; }});
    registry.addWindow({"TrainImp", [] { return new TrainImp; }});

    const auto grad = [&registry](const char *item, void (Grad::*open)()) {
        registry.addEntry({QString::fromLatin1(item), "Grad",
                           [open](StudyWindow &window) { (static_cast<Grad &>(window).*open)(); }});
    };
    const auto trainImp = [&registry](const char *item, void (TrainImp::*open)()) {
        registry.addEntry({QString::fromLatin1(item), "TrainImp",
                           [open](StudyWindow &window) { (static_cast<TrainImp &>(window).*open)(); }});
    };
    grad("Monophase", &Grad::openSinglePhase);
    grad("Triphase", &Grad::openThreePhase);
    trainImp("TrainOnde", &TrainImp::openBurstFiring);
    trainImp("Cycloconvertisseur", &TrainImp::openCycloconverter);
}

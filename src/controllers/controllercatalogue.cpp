/*
 * Adds the Grad and TrainImp windows to the catalogue, each with a factory that makes a fresh
 * study object. It then binds four menu entries, two per window, to an opening method.
 */
#include "controllercatalogue.h"

#include "gradstudy.h"
#include "trainimpstudy.h"

#include "engine/catalogue.h"

void addControllerStudies(Catalogue &catalogue)
{
    catalogue.addWindow({GradStudy::WindowName, [] { return std::make_unique<GradStudy>(); }});
    catalogue.addWindow({TrainImpStudy::WindowName, [] { return std::make_unique<TrainImpStudy>(); }});
    // Both Grad entries use the same window. Each calls its own opening method, which sets the
    // caption by which the study is later told apart.
    addOpening<GradStudy>(catalogue, "Monophase", &GradStudy::openSinglePhase);
    addOpening<GradStudy>(catalogue, "Triphase", &GradStudy::openThreePhase);
    addOpening<TrainImpStudy>(catalogue, "TrainOnde", &TrainImpStudy::openBurstFiring);
    addOpening<TrainImpStudy>(catalogue, "Cycloconvertisseur", &TrainImpStudy::openCycloconverter);
}

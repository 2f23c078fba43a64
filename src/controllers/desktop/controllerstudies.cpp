/*
 * Adds the Grad and TrainImp windows from the study catalogue to the desktop study registry.
 */
#include "controllerstudies.h"

#include "engine/catalogue.h"
#include "ui/studyregistry.h"

void registerControllerStudies(StudyRegistry &registry)
{
    addEngineWindow(registry, studyCatalogue(), "Grad");
    addEngineWindow(registry, studyCatalogue(), "TrainImp");
}

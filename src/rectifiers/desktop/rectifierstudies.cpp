/*
 * Registers the catalogue's "Mono" and "Tri" engine windows with the study registry.
 */
#include "rectifierstudies.h"

#include "engine/catalogue.h"
#include "ui/studyregistry.h"

void registerRectifierStudies(StudyRegistry &registry)
{
    addEngineWindow(registry, studyCatalogue(), "Mono");
    addEngineWindow(registry, studyCatalogue(), "Tri");
}

/*
 * Adds the study catalogue's window named Hach to the registry.
 */
#include "chopperstudies.h"

#include "engine/catalogue.h"
#include "ui/studyregistry.h"

void registerChopperStudies(StudyRegistry &registry) { addEngineWindow(registry, studyCatalogue(), "Hach"); }

/*
 * Adds the engine's Ondul window and its menu entries to the desktop registry.
 */
#include "inverterstudies.h"

#include "engine/catalogue.h"
#include "ui/studyregistry.h"

void registerInverterStudies(StudyRegistry &registry) { addEngineWindow(registry, studyCatalogue(), "Ondul"); }

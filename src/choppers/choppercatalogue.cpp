/*
 * Adds a factory making a HachStudy under its WindowName, then ties the Serie, Parallele and
 * Reversible entries to that study's three opening methods.
 */
#include "choppercatalogue.h"

#include "hachstudy.h"

#include "engine/catalogue.h"

void addChopperStudies(Catalogue &catalogue)
{
    catalogue.addWindow({HachStudy::WindowName, [] { return std::make_unique<HachStudy>(); }});
    addOpening<HachStudy>(catalogue, "Serie", &HachStudy::openSeriesChopper);
    addOpening<HachStudy>(catalogue, "Parallele", &HachStudy::openParallelChopper);
    addOpening<HachStudy>(catalogue, "Reversible", &HachStudy::openReversibleChopper);
}

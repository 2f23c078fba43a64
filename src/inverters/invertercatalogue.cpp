/*
 * Registers the Ondul window's factory in the catalogue with the three openings Tension, Courant
 * and MLI, each bound to an OndulStudy open method.
 */
#include "invertercatalogue.h"

#include "ondulstudy.h"

#include "engine/catalogue.h"

void addInverterStudies(Catalogue &catalogue)
{
    catalogue.addWindow({OndulStudy::WindowName, [] { return std::make_unique<OndulStudy>(); }});
    addOpening<OndulStudy>(catalogue, "Tension", &OndulStudy::openVoltageInverter);
    addOpening<OndulStudy>(catalogue, "Courant", &OndulStudy::openCurrentInverter);
    addOpening<OndulStudy>(catalogue, "MLI", &OndulStudy::openPwmInverter);
}

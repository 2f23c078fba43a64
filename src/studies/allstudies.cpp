// Every family of studies, registered in one place: the one file of the
// engine that knows them all, above the families as they are above the
// engine's base.
#include "engine/catalogue.h"

#include "choppers/choppercatalogue.h"
#include "controllers/controllercatalogue.h"
#include "inverters/invertercatalogue.h"
#include "rectifiers/rectifiercatalogue.h"

namespace {

Catalogue buildCatalogue()
{
    Catalogue catalogue;
    addRectifierStudies(catalogue);
    addControllerStudies(catalogue);
    addChopperStudies(catalogue);
    addInverterStudies(catalogue);
    return catalogue;
}

} // namespace

const Catalogue &studyCatalogue()
{
    static const Catalogue catalogue = buildCatalogue();
    return catalogue;
}

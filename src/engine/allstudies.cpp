// Every family of studies, registered in one place.
#include "catalogue.h"

#include "rectifiers/rectifiercatalogue.h"
#include "choppers/choppercatalogue.h"
#include "inverters/invertercatalogue.h"

namespace {

Catalogue buildCatalogue()
{
    Catalogue catalogue;
    addRectifierStudies(catalogue);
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

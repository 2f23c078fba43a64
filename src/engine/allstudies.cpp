// Every family of studies, registered in one place.
#include "catalogue.h"

#include "rectifiers/rectifiercatalogue.h"

namespace {

Catalogue buildCatalogue()
{
    Catalogue catalogue;
    addRectifierStudies(catalogue);
    return catalogue;
}

} // namespace

const Catalogue &studyCatalogue()
{
    static const Catalogue catalogue = buildCatalogue();
    return catalogue;
}

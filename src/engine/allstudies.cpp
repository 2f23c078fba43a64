// Every family of studies, registered in one place.
#include "catalogue.h"

namespace {

Catalogue buildCatalogue()
{
    Catalogue catalogue;
    return catalogue;
}

} // namespace

const Catalogue &studyCatalogue()
{
    static const Catalogue catalogue = buildCatalogue();
    return catalogue;
}

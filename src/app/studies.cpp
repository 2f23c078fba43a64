// Every family of studies, registered in one place.
#include "studies.h"

#include "choppers/desktop/chopperstudies.h"
#include "controllers/desktop/controllerstudies.h"
#include "inverters/desktop/inverterstudies.h"
#include "rectifiers/desktop/rectifierstudies.h"
#include "ui/studyregistry.h"

namespace {

// Fills one registry with the four families in turn, rectifiers first and inverters last.
StudyRegistry buildRegistry()
{
    StudyRegistry registry;
    registerRectifierStudies(registry);
    registerControllerStudies(registry);
    registerChopperStudies(registry);
    registerInverterStudies(registry);
    return registry;
}

} // namespace

const StudyRegistry &studyRegistry()
{
    // Function-local static: built on the first call only and shared by every later one.
    static const StudyRegistry registry = buildRegistry();
    return registry;
}

// Every family of studies, registered in one place.
#include "studies.h"

#include "choppers/chopperstudies.h"
#include "controllers/controllerstudies.h"
#include "inverters/inverterstudies.h"
#include "rectifiers/rectifierstudies.h"
#include "ui/studyregistry.h"

namespace {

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
    static const StudyRegistry registry = buildRegistry();
    return registry;
}

// Every family of studies, registered in one place.
#include "studies.h"

#include "choppers/chopperstudies.h"
#include "controllers/controllerstudies.h"
#include "rectifiers/rectifierstudies.h"
#include "ui/studywindow.h"

namespace {

// The studies whose windows are still to come: they open an empty window
// with the study's caption.
void registerEmptyStudies(StudyRegistry &registry)
{
    struct Pending {
        const char *item;
        const char *window;
        const char *caption;
    };
    static const Pending pending[] = {
        {"Tension", "Ondul", "Onduleur de tension"},
        {"Courant", "Ondul", "Onduleur de courant"},
        {"MLI", "Ondul", "Onduleur à modulation de largeur d'impulsion"},
    };
    for (const char *name : {"Ondul"}) {
        const QString windowName = QString::fromLatin1(name);
        registry.addWindow({windowName, [windowName] { return new StudyWindow(windowName); }});
    }
    for (const Pending &p : pending) {
        const QString caption = QString::fromUtf8(p.caption);
        registry.addEntry({QString::fromLatin1(p.item), QString::fromLatin1(p.window),
                           [caption](StudyWindow &window) {
                               window.RazImage();
                               window.setCaption(caption);
                               window.showStudy(true);
                           }});
    }
}

StudyRegistry buildRegistry()
{
    StudyRegistry registry;
    registerEmptyStudies(registry);
    registerRectifierStudies(registry);
    registerControllerStudies(registry);
    registerChopperStudies(registry);
    return registry;
}

} // namespace

const StudyRegistry &studyRegistry()
{
    static const StudyRegistry registry = buildRegistry();
    return registry;
}

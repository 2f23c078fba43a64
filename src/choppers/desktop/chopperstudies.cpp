#include "chopperstudies.h"

#include "hach.h"

#include "ui/studyregistry.h"

void registerChopperStudies(StudyRegistry &registry)
{
    registry.addWindow({"Hach", [] { return new Hach; }});

    const auto hach = [&registry](const char *item, void (Hach::*open)()) {
        registry.addEntry({QString::fromLatin1(item), "Hach",
                           [open](StudyWindow &window) { (static_cast<Hach &>(window).*open)(); }});
    };
    hach("Serie", &Hach::openSeriesChopper);
    hach("Parallele", &Hach::openParallelChopper);
    hach("Reversible", &Hach::openReversibleChopper);
}

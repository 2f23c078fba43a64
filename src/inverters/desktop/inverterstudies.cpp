#include "inverterstudies.h"

#include "ondul.h"

#include "ui/studyregistry.h"

void registerInverterStudies(StudyRegistry &registry)
{
    registry.addWindow({"Ondul", [] { return new Ondul; }});

    const auto ondul = [&registry](const char *item, void (Ondul::*open)()) {
        registry.addEntry({QString::fromLatin1(item), "Ondul",
                           [open](StudyWindow &window) { (static_cast<Ondul &>(window).*open)(); }});
    };
    ondul("Tension", &Ondul::openVoltageInverter);
    ondul("Courant", &Ondul::openCurrentInverter);
    ondul("MLI", &Ondul::openPwmInverter);
}

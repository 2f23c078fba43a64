#include "zoomsetting.h"

#include "ui/zoom.h"

#include <QSettings>

namespace {

// The program's settings file: "Kestrava/Kestrava" in the user's
// configuration folder (the organisation and application names runKestrava
// gives, read here before they are given).
constexpr const char *Organisation = "Kestrava";
constexpr const char *Application = "Kestrava";

} // namespace

namespace ZoomSetting {

int remembered(const QSettings &settings)
{
    bool number = false;
    const int percent = settings.value(Key).toInt(&number);
    return number && Zoom::isValid(percent) ? percent : Zoom::Smallest;
}

void remember(QSettings &settings, int percent) { settings.setValue(Key, percent); }

int starting(std::optional<int> commandLine, const QSettings &settings)
{
    if (commandLine && Zoom::isValid(*commandLine))
        return *commandLine;
    return remembered(settings);
}

void startFrom(std::optional<int> commandLine)
{
    static QMetaObject::Connection remembering;
    QObject::disconnect(remembering);
    Zoom &zoom = Zoom::instance();
    {
        const QSettings settings{QLatin1String(Organisation), QLatin1String(Application)};
        zoom.setPercent(starting(commandLine, settings));
    }
    remembering = QObject::connect(&zoom, &Zoom::changed, [](int percent) {
        QSettings settings{QLatin1String(Organisation), QLatin1String(Application)};
        remember(settings, percent);
    });
}

} // namespace ZoomSetting

// The zoom is remembered from one start to the next in the program's
// settings file (~/.config/Kestrava/Kestrava.conf). The command
// line's --zoom wins for one start without being remembered: a projector's
// zoom given once does not become the desktop's. Every change made with the
// keys afterwards is remembered.
#pragma once

#include <QString>

#include <optional>

class QSettings;

namespace ZoomSetting {

inline constexpr const char *Key = "zoom";

// The remembered zoom in percent; 100 when none or not a valid one is.
int remembered(const QSettings &settings);
void remember(QSettings &settings, int percent);

// The zoom to start at: --zoom's when given, else the remembered one.
int starting(std::optional<int> commandLine, const QSettings &settings);

// Sets the program's zoom for this start from the program's settings file
// and the command line, then remembers every change of it in that file.
void startFrom(std::optional<int> commandLine);

} // namespace ZoomSetting

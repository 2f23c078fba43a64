/*
 * Reads the command line for three callers: answerCommandLine answers --help, --version or a bad
 * --zoom before any window opens; commandLineError and startOptions share zoomArgument and
 * zoomPercent, so a value reported as an error is also never used as a zoom. zoomArgument scans
 * every argument and keeps the last --zoom given in either form, and zoomPercent accepts only an
 * integer that Zoom::isValid admits.
 */
#include "commandline.h"

#include "core/licence.h"
#include "core/version.h"
#include "ui/zoom.h"

#include <cstdio>

namespace {

// Used both as a whole argument and, with "=", as the prefix of the joined form.
const QString ZoomOption = QStringLiteral("--zoom");

// --zoom's value: the argument after it, or what follows "--zoom=". Nothing
// when the option is absent; an empty value when it has none.
std::optional<QString> zoomArgument(const QStringList &arguments)
{
    std::optional<QString> value;
    // Later occurrences overwrite earlier ones: "--zoom 150 --zoom=200" gives "200".
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // ++i skips the value so it is not read as an argument of its own; a trailing --zoom gives
        // an empty value, which commandLineError reports as missing.
        if (argument == ZoomOption)
            value = i + 1 < arguments.size() ? arguments[++i] : QString();
        else if (argument.startsWith(ZoomOption + "="))
            value = argument.mid(ZoomOption.size() + 1);
    }
    return value;
}

// A valid --zoom value, or nothing.
std::optional<int> zoomPercent(const QString &value)
{
    bool number = false;
    // toInt fails on an empty or non-numeric string, such as "150%", which gives nothing.
    const int percent = value.toInt(&number);
    // The range and the steps accepted are Zoom::isValid's rule.
    if (!number || !Zoom::isValid(percent))
        return std::nullopt;
    return percent;
}

} // namespace

QString kestravaHelpText()
{
    return QStringLiteral(R"(Usage: kestrava [OPTION]

Teaches power electronics on screen. Kestrava opens its splash window, then
its main window, whose French menu bar opens the studies: single-phase and
three-phase rectifiers ("Redresseur"), AC voltage controllers ("Gradateur"),
DC choppers ("Hacheur") and inverters ("Onduleur"). A study window shows the
schematic of the converter, the oscillograms of its ideal model, a commentary
that follows the setting and the buttons that change it. "Calcul" computes
the output voltage: its mean value for the rectifiers and the choppers, its
RMS value for the phase-angle AC voltage controllers. The printer button
prints the window on the default printer. The program remembers its zoom and
the folder of the last picture saved in ~/.config/Kestrava/Kestrava.conf; it
writes other files only when asked to save a picture.

Options:
  -h, --help       display this help and exit
  -V, --version    output version information and exit
  --zoom PERCENT   show every window at PERCENT % of its size, for a
                   projector: 100 to 300 in steps of 25 (without it, the zoom
                   last chosen with Ctrl+Plus and Ctrl+Minus; 100 at first)

Keyboard:
  F10              open the menu bar of the main window (from any window);
                   the arrow keys move through the menus, Enter chooses,
                   Escape closes them and leaves the keyboard where it was
  F6, Shift+F6     go to the next (previous) window of the program
  Tab, Shift+Tab   move between the buttons of a study window
  Space, Enter     press the button that has the focus
  Ctrl+Plus        zoom every window of the program in by 25 %, up to 300 %
                   (also Ctrl+= and the keypad's +); Ctrl+Minus zooms out
                   down to 100 %, Ctrl+0 goes back to 100 %; the zoom is
                   remembered for the next start

Screen readers:
  Every control of a study window has an accessible name and description
  (AT-SPI): the +/- buttons name the setting they change, the display boxes
  read their values and the oscillogram area reads the study, its traces and
  its setting.

Figures of a study for course notes are exported by kestrava-export(1).
)");
}

QString kestravaVersionText()
{
    return QStringLiteral("kestrava %1\n").arg(QLatin1String(KestravaVersion))
           + QString::fromUtf8(KestravaLicenceNotice);
}

std::optional<QString> commandLineError(const QStringList &arguments)
{
    const std::optional<QString> zoom = zoomArgument(arguments);
    // No --zoom at all, or a valid one, is no error.
    if (!zoom || zoomPercent(*zoom))
        return std::nullopt;
    const QString wanted = QStringLiteral("a percentage, a multiple of 25 from 100 to 300");
    // An empty value, from a trailing "--zoom" or from "--zoom=", gets the missing-value message;
    // any other gets the value quoted back.
    const QString said = zoom->isEmpty() ? QStringLiteral("kestrava: --zoom needs a value: %1\n").arg(wanted)
                                         : QStringLiteral("kestrava: --zoom wants %1, not '%2'\n").arg(wanted, *zoom);
    return said + QStringLiteral("Try 'kestrava --help' for more information.\n");
}

StartOptions startOptions(const QStringList &arguments)
{
    const std::optional<QString> zoom = zoomArgument(arguments);
    // An invalid value gives no percent, so the start zoom is left to the remembered one.
    return {zoom ? zoomPercent(*zoom) : std::nullopt};
}

std::optional<int> answerCommandLine(const QStringList &arguments)
{
    // An empty list starts the program.
    if (arguments.isEmpty())
        return std::nullopt;
    const QString &first = arguments.first();
    QString answer;
    // Only the first argument is compared here: "--zoom 200 --help" does not print the help.
    if (first == "--help" || first == "-h")
        answer = kestravaHelpText();
    else if (first == "--version" || first == "-V")
        answer = kestravaVersionText();
    else if (const std::optional<QString> error = commandLineError(arguments)) {
        std::fputs(error->toUtf8().constData(), stderr);
        // Status 2 and nothing on standard output.
        return 2;
    } else
        return std::nullopt;
    std::fputs(answer.toUtf8().constData(), stdout);
    // Flushed because the caller exits with the returned status.
    std::fflush(stdout);
    return 0;
}

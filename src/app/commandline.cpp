#include "commandline.h"

#include "core/licence.h"
#include "core/version.h"

#include <cstdio>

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
prints the window on the default printer. The program reads and writes no
file and keeps no settings.

Options:
  -h, --help       display this help and exit
  -V, --version    output version information and exit

Keyboard:
  F10              open the menu bar of the main window (from any window);
                   the arrow keys move through the menus, Enter chooses,
                   Escape closes them and leaves the keyboard where it was
  F6, Shift+F6     go to the next (previous) window of the program
  Tab, Shift+Tab   move between the buttons of a study window
  Space, Enter     press the button that has the focus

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

std::optional<int> answerCommandLine(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return std::nullopt;
    const QString &first = arguments.first();
    QString answer;
    if (first == "--help" || first == "-h")
        answer = kestravaHelpText();
    else if (first == "--version" || first == "-V")
        answer = kestravaVersionText();
    else
        return std::nullopt;
    std::fputs(answer.toUtf8().constData(), stdout);
    std::fflush(stdout);
    return 0;
}

/*
 * Turns the kestrava-export arguments into ExportOptions in one pass: each option either appends
 * to the ordered step list, appends an output file, or sets a flag. The loop shares state between
 * options (whether a window is open, the pending caption, whether figures were kept, the running
 * tick total, the output paths seen so far). Whole-command rules are checked only after the last
 * argument. Every rejection goes through usageError as an ExportError with the Usage status. The
 * small parsers accept a value only inside fixed bounds, and the text helpers give the help and
 * version output.
 */
#include "exportoptions.h"

#include "exporterror.h"

#include "core/licence.h"
#include "core/version.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// From a thumbnail to a poster: no picture of no pixels, none too large for memory.
constexpr double SmallestScale = 0.1;
// Applies to each --ticks value and also to the total of all of them.
constexpr double LargestScale = 10.0;
constexpr int MostTicks = 100000;
// Presses of one --press or --sweep step, figures of one --sweep, columns of
// a handout: enough for any study's range, not enough to run away.
constexpr int MostPresses = 1000;
constexpr int MostFigures = 50;
constexpr int MostColumns = 6;

// Being noreturn lets each check fall through to the success path without an else; every
// command-line error leaves the parser as an exception with status 2.
[[noreturn]] void usageError(const QString &message)
{
    throw ExportError{ExportError::Usage, message};
}

// Quotes are put around values in messages so that an empty or space-padded value can be seen.
QString quoted(const QString &text) { return "'" + text + "'"; }

double parseScale(const QString &text)
{
    bool ok = false;
    const double scale = text.toDouble(&ok);
    // The range comparisons alone would let a NaN through, since every comparison with NaN is
    // false; isfinite rejects it. For example, "0.05" is refused and "2" gives 2.0.
    if (!ok || !std::isfinite(scale) || scale < SmallestScale || scale > LargestScale)
        usageError(QString("--scale needs a number from %1 to %2, not %3")
                       .arg(SmallestScale)
                       .arg(LargestScale)
                       .arg(quoted(text)));
    return scale;
}

int parseTicks(const QString &text)
{
    bool ok = false;
    // toInt fails on text such as "1.5" or a number beyond int. Zero is allowed here, unlike the
    // counts, which start at 1.
    const int ticks = text.toInt(&ok);
    if (!ok || ticks < 0 || ticks > MostTicks)
        usageError(QString("--ticks needs a whole number from 0 to %1, not %2").arg(MostTicks).arg(quoted(text)));
    return ticks;
}

// Shared by presses, figures and columns; option and what only shape the message.
// parseCount("--columns", "a number of columns", "7", 6) fails with "--columns needs a number of
// columns from 1 to 6, not '7'".
int parseCount(const QString &option, const QString &what, const QString &text, int most)
{
    bool ok = false;
    const int count = text.toInt(&ok);
    if (!ok || count < 1 || count > most)
        usageError(QString("%1 needs %2 from 1 to %3, not %4").arg(option, what).arg(most).arg(quoted(text)));
    return count;
}

// BUTTON or BUTTON:N, the presses of --press.
void appendPresses(QList<Step> &steps, const QString &text)
{
    // "BPPlus" gives one part and a single press, "BPPlus:3" gives three, and "a:b:c" is refused.
    const QStringList parts = text.split(':');
    if (parts.size() > 2)
        usageError(QString("--press needs BUTTON or BUTTON:N, not %1").arg(quoted(text)));
    const int count = parts.size() == 2 ? parseCount("--press", "a number of presses", parts.at(1), MostPresses) : 1;
    // N presses become N separate Press steps, so the step runner only ever sees single clicks.
    for (int i = 0; i < count; ++i)
        steps.append({Step::Press, parts.at(0), 0});
}

// BUTTON:PRESSES:FIGURES, the steps of --sweep: each figure after that many
// presses of the button.
void appendSweep(QList<Step> &steps, const QString &text, QString &caption)
{
    const QStringList parts = text.split(':');
    if (parts.size() != 3 || parts.at(0).isEmpty())
        usageError(QString("--sweep needs BUTTON:PRESSES:FIGURES, not %1").arg(quoted(text)));
    const int presses = parseCount("--sweep", "a number of presses", parts.at(1), MostPresses);
    const int figures = parseCount("--sweep", "a number of figures", parts.at(2), MostFigures);
    // BPPlus:3:5 appends five groups of three Press steps and one Figure step each: 20 steps in
    // all.
    for (int figure = 0; figure < figures; ++figure) {
        for (int i = 0; i < presses; ++i)
            steps.append({Step::Press, parts.at(0), 0});
        steps.append({Step::Figure, caption, 0});
        // A pending --caption names only the sweep's first figure; the later figures get an empty
        // caption.
        caption.clear();
    }
}

// The fallback branch of parseArguments looks an unmatched option up here to tell output options
// from unknown ones.
const struct {
    const char *option;
    Output::Format format;
} outputOptions[] = {
    {"--png", Output::Png}, {"--svg", Output::Svg}, {"--pdf", Output::Pdf},
    {"--ops", Output::Ops}, {"--state", Output::State}, {"--handout", Output::Handout},
    {"--measures", Output::MeasuresJson}, {"--samples", Output::Samples},
};

// The measurements are JSON or CSV by the file's extension; the samples CSV
// only. Anything else is a usage error rather than a guess.
Output::Format formatByExtension(const QString &option, Output::Format format, const QString &path)
{
    // The suffix is the text after the last dot, lower-cased, so "out.JSON" and "out.Csv" are
    // accepted.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The table maps --measures to MeasuresJson; the real format is chosen here from the suffix.
    if (format == Output::MeasuresJson) {
        if (suffix == "json")
            return Output::MeasuresJson;
        if (suffix == "csv")
            return Output::MeasuresCsv;
        usageError(QString("%1 writes a .json or a .csv file, not %2").arg(option, quoted(path)));
    }
    // All other formats pass through without any check of the suffix.
    if (format == Output::Samples && suffix != "csv")
        usageError(QString("%1 writes a .csv file, not %2").arg(option, quoted(path)));
    return format;
}

} // namespace

// "230;30" gives ["230", "30"], "230;" gives ["230", ""], and an empty value gives one empty
// answer.
QStringList calcAnswers(const QString &value) { return value.split(';'); }

ExportOptions parseArguments(const QStringList &arguments)
{
    ExportOptions options;
    // Set by the first --menu and never cleared. --window, --press, --calc, --figure and --sweep
    // need it, and so do any outputs at the end.
    bool windowChosen = false;
    // Cleaned absolute paths, so one file named twice under different spellings, such as "out.png"
    // and "./out.png", is caught.
    QStringList outputPaths;
    qint64 totalTicks = 0;
    // The caption of the next figure, and the option that gave it.
    QString caption;
    // Set by --caption and cleared by --figure or --sweep; if it is still set at the end, the
    // command is refused.
    bool captionPending = false;
    bool hasFigures = false;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString option = arguments.at(i);
        // --help and --version return at once, so later arguments are never read and no final
        // checks run: "--help --bogus" still shows the help.
        if (option == "--help" || option == "-h") {
            options.help = true;
            return options;
        }
        if (option == "--version" || option == "-V") {
            options.version = true;
            return options;
        }
        // Values never reach this check, because value() moves i past them.
        if (!option.startsWith("--"))
            usageError(QString("unexpected argument %1 (options start with --; see --help)").arg(quoted(option)));

        // value() advances the shared index past the value it takes, so the loop's ++i lands on
        // the next option. It takes whatever comes next, even text that starts with "--".
        auto value = [&]() -> QString {
            if (i + 1 >= arguments.size())
                usageError(QString("%1 needs a value").arg(option));
            return arguments.at(++i);
        };

        if (option == "--menu") {
            // --menu may come again; every occurrence is its own step.
            options.steps.append({Step::Menu, value(), 0});
            windowChosen = true;
        } else if (option == "--window") {
            const QString name = value();
            // This only checks that some --menu came earlier, not which windows it opened.
            if (!windowChosen)
                usageError(QString("--window %1: no --menu has opened a window yet").arg(quoted(name)));
            options.steps.append({Step::Window, name, 0});
        } else if (option == "--press" || option == "--calc") {
            const QString text = value();
            if (!windowChosen)
                usageError(QString("%1 needs a window: give --menu first").arg(option));
            if (option == "--press")
                appendPresses(options.steps, text);
            else
                options.steps.append({Step::Calc, text, 0});
        } else if (option == "--figure" || option == "--sweep") {
            if (!windowChosen)
                usageError(QString("%1 needs a window: give --menu first").arg(option));
            if (option == "--figure") {
                // The figure takes the pending caption, which may be empty.
                options.steps.append({Step::Figure, caption, 0});
                caption.clear();
            } else {
                appendSweep(options.steps, value(), caption);
            }
            captionPending = false;
            hasFigures = true;
        } else if (option == "--caption") {
            // A second --caption before a figure replaces the first.
            caption = value();
            captionPending = true;
        } else if (option == "--title") {
            options.handoutTitle = value();
        } else if (option == "--columns") {
            options.handoutColumns = parseCount(option, "a number of columns", value(), MostColumns);
        } else if (option == "--handout-area") {
            const QString area = value();
            if (area != "oscillograms" && area != "page")
                usageError(QString("--handout-area needs oscillograms or page, not %1").arg(quoted(area)));
            // Any value other than the two accepted ones was refused above, so false here means
            // "oscillograms".
            options.handoutPages = area == "page";
        } else if (option == "--ticks") {
            const QString text = value();
            const int ticks = parseTicks(text);
            // Many --ticks must not add up to a run without end either.
            totalTicks += ticks;
            if (totalTicks > MostTicks)
                usageError(QString("--ticks: at most %1 ticks in all, not %2").arg(MostTicks).arg(totalTicks));
            // The step keeps both the text as given and its parsed count.
            options.steps.append({Step::Ticks, text, ticks});
        } else if (option == "--scale") {
            // The last --scale wins, wherever it appears among the steps.
            options.scale = parseScale(value());
        } else if (option == "--whole-window") {
            options.wholeWindow = true;
        } else if (option == "--list") {
            options.list = true;
        } else {
            bool known = false;
            // At most one table entry matches, so known is set once for a valid output option.
            for (const auto &output : outputOptions) {
                if (option != QLatin1String(output.option))
                    continue;
                const QString path = value();
                // An empty name such as --png "" is refused before any path is resolved.
                if (path.isEmpty())
                    usageError(QString("%1 needs a file name").arg(option));
                // A relative path is resolved against the current directory, only for the
                // duplicate check.
                const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
                // The check spans every format, so "--png out --svg out" is refused as well.
                if (outputPaths.contains(absolute))
                    usageError(QString("%1 is given for two outputs").arg(quoted(path)));
                outputPaths.append(absolute);
                // The path is kept as given, not in its absolute form.
                options.outputs.append({formatByExtension(option, output.format, path), path});
                known = true;
            }
            if (!known)
                usageError(QString("unknown option %1 (see --help)").arg(quoted(option)));
        }
    }

    // --list is checked after the loop, so it refuses steps and outputs in any position; flags
    // such as --scale are still accepted with it.
    if (options.list) {
        if (!options.steps.isEmpty() || !options.outputs.isEmpty())
            usageError("--list takes no steps and no outputs");
        return options;
    }
    const bool hasHandout = std::any_of(options.outputs.begin(), options.outputs.end(),
                                        [](const Output &output) { return output.format == Output::Handout; });
    // These checks run in this order, so the first broken rule is the one reported.
    if (captionPending)
        usageError("--caption names the next figure: give --figure or --sweep after it");
    if (hasFigures && !hasHandout)
        usageError("--figure and --sweep keep figures for a handout: give --handout FILE.pdf");
    if (hasHandout && !hasFigures)
        usageError("--handout needs figures: give --figure or --sweep after the steps of each setting");
    // An empty command line ends here.
    if (options.steps.isEmpty() && options.outputs.isEmpty())
        usageError("nothing to do: give --menu ITEM and some outputs (see --help)");
    // This catches outputs given with no --menu, for example only "--png out.png".
    if (!options.outputs.isEmpty() && !windowChosen)
        usageError("the outputs describe a window: give --menu first");
    return options;
}

// The usage text is returned as one fixed string.
QString helpText()
{
    return QStringLiteral(R"help(Usage: kestrava-export --menu ITEM [STEP]... [OUTPUT]...
  or:  kestrava-export --list

Drives the windows of Kestrava without a display and writes what a window
shows: the figure that printing it puts on paper, its drawing operations and
its state. The windows are the program's own, created as at start-up; every
click runs the program's own handler.

Steps, carried out in the order given:
  --menu ITEM        Choose the menu item of that name, as the user would:
                     a study (MonoToutThyristors, TriSimpleCommande,
                     Monophase, TrainOnde, Serie, Parallele, Tension, ...) or
                     an information text (InformationRedresseur, ...); --list
                     names them all. May come again: the earlier windows stay
                     as they are, each with its own settings, and the outputs
                     describe the window of the last --menu or --window.
  --window NAME      Bring back the study window of that name (Mono, Tri,
                     Grad, TrainImp, Hach, Ondul), which an earlier --menu
                     has opened, as a click on it does: nothing is set up
                     again, and the steps and outputs that follow act on it.
  --press BUTTON     Click the button of that name in the current window
                     (BPPlus, BPMoins, BPPlusBond, BPMoinsBond, BPPlusCouple,
                     BPMoinsCouple, Sens, Freinage, Recommencer, ...). The
                     button must be shown and enabled at that moment.
                     BUTTON:N clicks it N times (1 to 1000).
  --ticks N          Deliver N ticks of every running timer at once, without
                     waiting (for instance the chopper's braking timer).
  --calc ANSWERS     Click Calcul and answer its questions in order with the
                     texts of ANSWERS, separated by semicolons ("230;30"); an
                     empty text, or no text left, cancels. Every question
                     (caption, prompt, default text, answer) and the result,
                     or the cancellation, is printed on standard output; line
                     breaks of the texts start new lines marked with "| ".

  --figure           Keep the window's figure as it is now for the handout
                     (see --handout), with its setting written under it: the
                     text the window shows for it ("x = 30°", "a = 0,5",
                     "Réglage de la vitesse : 50%"), or "Figure N" when it
                     shows none.
  --caption TEXT     Write TEXT under the next figure instead.
  --sweep BUTTON:PRESSES:FIGURES
                     FIGURES times: click BUTTON PRESSES times, then keep a
                     figure (--sweep BPPlus:3:5 is five figures, 30 degrees
                     apart for a firing delay in steps of 10).

Outputs, any combination, describing the window of the last --menu or
--window:
  --png FILE         The window as printing puts it on paper: the window's
                     own print routine hides its buttons (and what else it
                     leaves off the page) for the picture, then the window is
                     given back as it was. A study whose Imprimer is hidden
                     at that moment cannot print: use --whole-window. An
                     information text, which has no printing, is shown whole.
  --scale S          Scale of the PNG image (default 1, from 0.1 to 10).
                     Above 1 the lines of the drawing are smoothed.
  --svg FILE         The same picture as vector graphics (SVG).
  --pdf FILE         The same picture on one PDF page the size of the window.
  --whole-window     The pictures show the whole window as it is on the
                     screen, buttons included, with its lines as on the
                     screen at any scale.
  --ops FILE         The drawing operations of the window since its last
                     clear, in drawing order, one JSON object a line: "op" is
                     "line" (with "x1", "y1", "x2", "y2"), "pset" (with "x",
                     "y") or "text" (with "x", "y", "text"), and "color" is
                     "#RRGGBB". Coordinates are the single-precision values
                     drawn, in the shortest form that reads back to the same
                     value.
  --state FILE       JSON: the window's name and caption, "settings": the
                     simulation slots of that window (each study window
                     keeps its own Reglage, Bond, AnglePixel, OrigineX, ...;
                     Pi and Saisie are the program's), and for every named
                     control of the window its kind, visibility, state and
                     text.
  --measures FILE    The measurements of the study the window shows, at its
                     setting, from the continuous model of its traces: JSON
                     for a .json file, CSV for a .csv file. For each trace
                     its name, unit, period in ms at a 50 Hz supply (null or
                     empty where the window states no frequency), mean, RMS,
                     peak-to-peak ripple, fundamental (peak) and its phase in
                     degrees, THD as a fraction and harmonics 1 to 50 (peak);
                     and for the rectifiers and AC controllers the supply
                     side: line-current THD, displacement, distortion and
                     power factors. Values are per-unit of the reference the
                     file states (the supply's RMS phase voltage, E, the mean
                     load current, V/R). A window without a model (an
                     information text) is an error.
  --samples FILE     The model's traces sampled over one period as CSV (a
                     .csv file): 3601 evenly spaced times from 0 to the
                     longest of the traces' periods, both ends included (the
                     shorter periods repeat within it); the time in ms in the
                     first column ("t (ms)"; "t (periods)" for the choppers,
                     whose window states no frequency), then one column a
                     trace headed with its name and unit ("Uc (V)"),
                     per-unit.

  --handout FILE     One A4 page (PDF, vector) of the figures kept by
                     --figure and --sweep, as small multiples in a grid, in
                     the order taken, each with its setting under it, under
                     the study's title. The grid gives the largest figures
                     the page allows; a page whose figures would be too small
                     to read (under 0.16 mm a pixel) is refused.
  --title TEXT       The handout's title instead of the study's.
  --columns N        The handout's columns (1 to 6) instead of the tool's
                     choice.
  --handout-area AREA
                     What each figure shows: "oscillograms" (the default)
                     or "page", the whole printed page with its schematic.

Each file is written completely or not at all.

Other options:
  --list             Print every menu item that opens a window, with the
                     window it opens and the title of its study, and exit.
  --help, -h         Show this text.
  --version, -V      Show the version of kestrava-export.

Exit status: 0 on success; 2 when the command line is wrong (unknown option,
missing or bad value, unknown menu item, window or button: the error names
the valid ones); 1 when a step or an output could not be carried out (a
button hidden or disabled at that moment, a file that cannot be written).
The reason is given in one line on standard error.

Examples:
A figure for course notes: the three-phase thyristor bridge with a firing
delay of 30 degrees (90 at set-up, six steps of 10 down), as a sharp image and
as a vector file, with the calculator's result for 230 V:

  kestrava-export --menu TriToutThyristors \
      --press BPMoins --press BPMoins --press BPMoins \
      --press BPMoins --press BPMoins --press BPMoins \
      --calc "230;30" --png bridge-x30.png --scale 2 --pdf bridge-x30.pdf

The parallel chopper halfway through its braking, 40 ticks of 100 ms after
Freinage, as the whole window with its buttons:

  kestrava-export --menu Parallele --press Freinage --ticks 40 \
      --whole-window --png braking.png

The measurements of the single-phase thyristor bridge at 60 degrees, and its
traces over one period, for a spreadsheet:

  kestrava-export --menu MonoToutThyristors --press BPMoins:3 \
      --measures bridge-x60.csv --samples bridge-x60-traces.csv

A handout: the single-phase thyristor bridge at x = 0, 30, ... 150 degrees
(90 at set-up: nine steps of 10 down, then a figure every three steps up):

  kestrava-export --menu MonoToutThyristors --press BPMoins:9 --figure \
      --sweep BPPlus:3:5 --handout bridge-handout.pdf

The menu items, their windows and the titles of their studies:

  kestrava-export --list
)help");
}

// The version line comes first, then the licence notice.
QString versionText()
{
    return QStringLiteral("kestrava-export %1\n").arg(QLatin1String(KestravaVersion))
           + QString::fromUtf8(KestravaLicenceNotice);
}

// kestrava-export: drives the program's windows from the command line and
// writes what a window shows, for course notes and for tests. See --help.

#include "exporterror.h"
#include "exportoptions.h"
#include "measuresoutput.h"
#include "handout.h"
#include "outputfiles.h"
#include "studydriver.h"
#include "windowdescription.h"

#include "engine/drawingops.h"
#include "ui/printedpage.h"
#include "ui/windowpictures.h"
#include "ui/toolwindow.h"

#include <QApplication>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

bool isFigure(const Output &output)
{
    return output.format == Output::Png || output.format == Output::Svg || output.format == Output::Pdf;
}

// A picture of the window as it is at this moment; empty when it could not be
// rendered. Throws nothing: it also runs while the window is being printed.
QByteArray picture(const Output &output, QWidget *window, double scale, bool wholeWindow)
{
    switch (output.format) {
    case Output::Png:
        // Enlarged figures get smooth lines; the whole window stays as on screen.
        return pngPicture(window, scale, !wholeWindow && scale > 1);
    case Output::Svg:
        return svgPicture(window);
    case Output::Pdf:
        return pdfPicture(window);
    case Output::Ops:
    case Output::State:
    case Output::MeasuresJson:
    case Output::MeasuresCsv:
    case Output::Samples:
    case Output::Handout:
        break;
    }
    return {};
}

// The page that printing the window gives, or the tool's error when the window
// cannot print at this moment.
void printedPage(QWidget *window, const std::function<void(QWidget *)> &capture)
{
    try {
        capturePrintedPage(window, capture);
    } catch (const CannotPrint &reason) {
        throw ExportError{ExportError::Runtime, reason.message + "; --whole-window gives the whole window"};
    }
}

QByteArray description(const Output &output, QWidget *window)
{
    if (output.format == Output::State)
        return windowState(window);
    if (output.format == Output::MeasuresJson || output.format == Output::MeasuresCsv ||
        output.format == Output::Samples)
        return measuresOutput(output, window);
    if (auto *toolWindow = qobject_cast<ToolWindow *>(window))
        return QByteArray::fromStdString(drawingOperations(toolWindow->surface()));
    throw ExportError{ExportError::Runtime,
                      QString("window %1 has no drawing surface for '%2'").arg(window->objectName(), output.path)};
}

// Every output's bytes, in the order of the outputs. The figures show the
// window as printed, all from one press of Imprimer, unless the whole window
// is asked for; the descriptions are of the window as it is, after the figures
// have given it back.
QList<QByteArray> renderOutputs(const ExportOptions &options, QWidget *window,
                                const QList<HandoutFigure> &figures)
{
    QList<QByteArray> contents(options.outputs.size());
    const auto renderFigures = [&](QWidget *page) {
        for (qsizetype i = 0; i < options.outputs.size(); ++i)
            if (isFigure(options.outputs.at(i)))
                contents[i] = picture(options.outputs.at(i), page, options.scale, options.wholeWindow);
    };
    if (std::any_of(options.outputs.begin(), options.outputs.end(), isFigure)) {
        if (options.wholeWindow)
            renderFigures(window);
        else
            printedPage(window, renderFigures);
    }
    for (qsizetype i = 0; i < options.outputs.size(); ++i) {
        const Output &output = options.outputs.at(i);
        if (output.format == Output::Handout)
            contents[i] = handoutPdf(figures, options.handoutTitle.isEmpty() ? window->windowTitle()
                                                                            : options.handoutTitle,
                                     options.handoutColumns);
        else if (!isFigure(output))
            contents[i] = description(output, window);
        else if (contents.at(i).isEmpty())
            throw ExportError{ExportError::Runtime, QString("could not render the picture for '%1'").arg(output.path)};
    }
    return contents;
}

// The window's printed page as it is now, for the handout, with its setting
// under it unless the command line gave the caption: its oscillogram area, or
// the whole page.
HandoutFigure handoutFigure(QWidget *window, const QString &caption, bool wholePage)
{
    const QByteArray state = windowState(window);
    QRect area = wholePage ? QRect() : oscillogramArea(state);
    if (area.isEmpty())
        area = QRect(QPoint(0, 0), window->size());
    HandoutFigure figure;
    figure.size = area.size();
    figure.caption = caption.isEmpty() ? settingCaption(state) : caption;
    try {
        printedPage(window, [&](QWidget *page) { figure.svg = areaSvg(page, area); });
    } catch (const ExportError &) {
        // A window that cannot print at this moment (Imprimer hidden during
        // the braking) still shows its oscillograms, where no button stands.
        if (wholePage)
            throw;
        figure.svg = areaSvg(window, area);
    }
    if (figure.svg.isEmpty())
        throw ExportError{ExportError::Runtime, "could not render a figure of the handout"};
    return figure;
}

int run(const ExportOptions &options)
{
    QTextStream transcript(stdout);
    StudyDriver driver(transcript);
    if (options.list) {
        transcript << driver.menuListing();
        return 0;
    }
    driver.check(options.steps);
    OutputFiles files(options.outputs);

    QList<HandoutFigure> figures;
    for (const Step &step : options.steps) {
        if (step.kind == Step::Figure)
            figures.append(handoutFigure(driver.currentWindow(), step.value, options.handoutPages));
        else
            driver.run(step);
    }

    files.commit(renderOutputs(options, driver.currentWindow(), figures));
    return 0;
}

void reportError(const QString &message)
{
    QString line = message;
    line.replace('\n', ' ');
    std::fprintf(stderr, "kestrava-export: %s\n", line.toUtf8().constData());
}

// Qt's own notes (the offscreen platform cannot raise a window, no runtime
// directory, ...) are not for the user of the tool: only its errors are.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "kestrava-export: %s\n", message.toUtf8().constData());
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietMessages);
    // No display is needed, nor used when there is one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    ExportOptions options;
    try {
        options = parseArguments(arguments);
    } catch (const ExportError &error) {
        reportError(error.message);
        return error.status;
    }
    if (options.help || options.version) {
        std::fputs((options.help ? helpText() : versionText()).toUtf8().constData(), stdout);
        return 0;
    }

    QApplication application(argc, argv);
    try {
        return run(options);
    } catch (const ExportError &error) {
        std::fflush(stdout);
        reportError(error.message);
        return error.status;
    }
}

// kestrava-export: drives the program's windows from the command line and
// writes what a window shows, for course notes and for tests. See --help.

#include "exporterror.h"
#include "exportoptions.h"
#include "outputfiles.h"
#include "studydriver.h"
#include "windowdescription.h"
#include "windowpictures.h"

#include "engine/drawingops.h"
#include "ui/toolwindow.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

namespace {

QByteArray render(const Output &output, QWidget *window, double scale)
{
    QByteArray bytes;
    switch (output.format) {
    case Output::Png:
        bytes = pngPicture(window, scale);
        break;
    case Output::Svg:
        bytes = svgPicture(window);
        break;
    case Output::Pdf:
        bytes = pdfPicture(window);
        break;
    case Output::Ops:
        if (auto *toolWindow = qobject_cast<ToolWindow *>(window))
            return QByteArray::fromStdString(drawingOperations(toolWindow->surface()));
        throw ExportError{ExportError::Runtime,
                          QString("window %1 has no drawing surface for '%2'").arg(window->objectName(), output.path)};
    case Output::State:
        return windowState(window);
    }
    if (bytes.isEmpty())
        throw ExportError{ExportError::Runtime, QString("could not render the picture for '%1'").arg(output.path)};
    return bytes;
}

int run(const ExportOptions &options)
{
    QTextStream transcript(stdout);
    StudyDriver driver(transcript);
    driver.check(options.steps);
    OutputFiles files(options.outputs);

    for (const Step &step : options.steps)
        driver.run(step);

    QList<QByteArray> contents;
    for (const Output &output : options.outputs)
        contents.append(render(output, driver.currentWindow(), options.scale));
    files.commit(contents);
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

/*
 * Lets the tests compare kestrava-export with the program itself. runTool starts the tool found
 * under KESTRAVA_BINARY_DIR in a working folder, and driveHere replays the same --menu and --press
 * arguments on a Kestrava instance. readState and controlOf then pick a named control out of a
 * JSON --state file.
 */
#include "exporttool.h"

#include "app/kestrava.h"
#include "app/menu.h"
#include "ui/studywindow.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QPushButton>

QString toolPath()
{
    return QString::fromLocal8Bit(qgetenv("KESTRAVA_BINARY_DIR")) + "/tools/kestrava-export";
}

ToolRun runTool(const QStringList &arguments, const QString &dir)
{
    QStringList resolved;
    for (const QString &argument : arguments)
        resolved << (argument.startsWith('@') ? dir + "/" + argument.mid(1) : argument);
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(toolPath(), resolved);
    // After 60 seconds the default ToolRun is returned, with exitCode -1 and no output.
    if (!process.waitForFinished(60000))
        return {};
    ToolRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

StudyWindow *driveHere(Kestrava &app, const QStringList &arguments)
{
    StudyWindow *window = nullptr;
    // Each flag takes the argument after it, which ++i consumes, so a flag in the last position is
    // ignored.
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == "--menu") {
            const QString item = arguments.at(++i);
            app.menu()->item(item)->trigger();
            window = app.studyWindow(app.windowOfItem(item));
        } else if (arguments.at(i) == "--press" && window) {
            if (auto *button = window->findChild<QPushButton *>(arguments.at(++i)))
                button->click();
        }
    }
    return window;
}

QJsonObject readState(const QString &path)
{
    // A file that cannot be read, or that is not a JSON object, gives an empty object.
    return QJsonDocument::fromJson(readFile(path)).object();
}

QJsonObject controlOf(const QJsonObject &state, const QString &name)
{
    for (const QJsonValue &control : state.value("controls").toArray())
        if (control.toObject().value("name").toString() == name)
            return control.toObject();
    return {};
}

// kestrava-export run as a process by the tests, and the same steps carried
// out on the test's own program, so that the two can be compared.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class Kestrava;
class StudyWindow;

struct ToolRun {
    int exitCode = -1; // -1: crashed or did not finish within a minute
    QString out;
    QString err;
};

// The kestrava-export built beside the tests.
QString toolPath();

// Runs the tool in `dir`; an argument starting with '@' names a file in `dir`.
ToolRun runTool(const QStringList &arguments, const QString &dir);

QByteArray readFile(const QString &path);

// The --menu and --press steps of a command line, carried out on `app`.
// Returns the window of the last --menu.
StudyWindow *driveHere(Kestrava &app, const QStringList &arguments);

// A --state file, and one named control in it (empty when there is none).
QJsonObject readState(const QString &path);
QJsonObject controlOf(const QJsonObject &state, const QString &name);

#include "commandline.h"
#include "run.h"
#include "zoomsetting.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // --help and --version answer without opening a window, as does a
    // command line in error.
    if (const std::optional<int> status = answerCommandLine(arguments))
        return *status;

    QApplication application(argc, argv);
    ZoomSetting::startFrom(startOptions(arguments).zoomPercent);
    return runKestrava();
}

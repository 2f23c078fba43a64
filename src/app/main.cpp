#include "commandline.h"
#include "run.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // --help and --version answer without opening a window.
    if (const std::optional<int> status = answerCommandLine(arguments))
        return *status;

    QApplication application(argc, argv);
    return runKestrava();
}

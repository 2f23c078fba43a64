#include "kestrava.h"

#include "ui/picture.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kestrava");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(windowIcon());

    Kestrava kestrava;
    QObject::connect(&kestrava, &Kestrava::finished, &app, [] { QApplication::exit(0); },
                     Qt::QueuedConnection);
    kestrava.start();
    return app.exec();
}

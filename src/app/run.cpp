#include "run.h"

#include "kestrava.h"
#include "debut.h"
#include "menu.h"

#include "ui/picture.h"

#include <QApplication>

int runKestrava(const std::function<void(Kestrava &)> &started)
{
    // The program's settings file: ~/.config/Kestrava/Kestrava.conf.
    QApplication::setOrganizationName("Kestrava");
    QApplication::setApplicationName("Kestrava");
    QApplication::setQuitOnLastWindowClosed(false);

    Kestrava kestrava;
    QObject::connect(&kestrava, &Kestrava::finished, qApp, [] { QApplication::exit(0); },
                     Qt::QueuedConnection);
    if (started) {
        QObject::connect(kestrava.debut(), &Debut::timerFired, qApp,
                         [&kestrava, started] { started(kestrava); }, Qt::QueuedConnection);
    }
    kestrava.start();
    // The other windows take the icon; drawing it can wait until the splash
    // window is on screen.
    QApplication::setWindowIcon(windowIcon());
    return QApplication::exec();
}

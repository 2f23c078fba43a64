// Writes the screenshots of the documentation: the splash window, the main
// window, the information window and some studies, as they are on screen.
//
//   screenshots DIR
#include "app/debut.h"
#include "app/kestrava.h"
#include "app/menu.h"
#include "core/sharedstate.h"
#include "ui/measureswindow.h"
#include "ui/message.h"
#include "ui/studyface.h"
#include "ui/valeur.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

namespace {
bool save(QWidget *window, const QString &path)
{
    const QImage image = window->grab().toImage();
    if (!image.save(path)) {
        QTextStream(stderr) << "screenshots: cannot write " << path << "\n";
        return false;
    }
    return true;
}

void press(QWidget *window, const char *button, int times)
{
    auto *b = window->findChild<QPushButton *>(button);
    for (int i = 0; b && i < times; ++i)
        b->click();
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: screenshots DIR\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    Kestrava app;
    app.start();
    bool ok = save(app.debut(), dir.filePath("splash.png"));
    app.loadWindows();
    ok = save(app.menu(), dir.filePath("main-window.png")) && ok;

    app.choose("InformationRedresseur");
    ok = save(app.message(), dir.filePath("information.png")) && ok;

    // The fully controlled single-phase bridge at x = 120 degrees.
    app.choose("MonoToutThyristors");
    press(app.window("Mono"), "BPPlusBond", 20);
    press(app.window("Mono"), "BPPlus", 1);
    ok = save(app.window("Mono"), dir.filePath("mono-thyristors-120.png")) && ok;

    // The six-thyristor three-phase bridge at x = 30 degrees.
    app.choose("TriToutThyristors");
    press(app.window("Tri"), "BPPlusBond", 20);
    press(app.window("Tri"), "BPMoins", 2);
    ok = save(app.window("Tri"), dir.filePath("tri-thyristors-30.png")) && ok;

    // The three-phase AC voltage controller at x = 120 degrees.
    app.choose("Triphase");
    press(app.window("Grad"), "BPPlusBond", 20);
    press(app.window("Grad"), "BPPlus", 1);
    ok = save(app.window("Grad"), dir.filePath("grad-tri-120.png")) && ok;

    // The cycloconverter at its output-frequency setting 3.
    app.choose("Cycloconvertisseur");
    press(app.window("TrainImp"), "BPPlus", 2);
    ok = save(app.window("TrainImp"), dir.filePath("cyclo-3.png")) && ok;

    // The series chopper at a = 0.3: four steps of 0.05 down from 0.5.
    app.choose("Serie");
    press(app.window("Hach"), "BPMoins", 4);
    ok = save(app.window("Hach"), dir.filePath("hach-serie-03.png")) && ok;

    // The parallel chopper halfway through braking: 41 ticks, a = 0.5 drawn.
    app.choose("Parallele");
    press(app.window("Hach"), "Freinage", 1);
    if (auto *braking = app.window("Hach")->findChild<QTimer *>("Timer1")) {
        for (int tick = 0; tick < 41; ++tick)
            QMetaObject::invokeMethod(braking, "timeout", Qt::DirectConnection);
        ok = save(app.window("Hach"), dir.filePath("hach-freinage.png")) && ok;
        braking->stop();
    } else {
        ok = false;
    }

    // The voltage inverter at 80 % in direction 2.
    app.choose("Tension");
    press(app.window("Ondul"), "BPPlus", 3);
    press(app.window("Ondul"), "Sens", 1);
    ok = save(app.window("Ondul"), dir.filePath("ondul-tension-80-sens2.png")) && ok;

    // The PWM inverter at 50 %.
    app.choose("MLI");
    ok = save(app.window("Ondul"), dir.filePath("ondul-mli-50.png")) && ok;

    // The Mesures window of the six-thyristor bridge at x = 30 degrees, with
    // the harmonics of the line current.
    app.choose("TriToutThyristors");
    press(app.window("Tri"), "BPPlusBond", 20);
    press(app.window("Tri"), "BPMoins", 2);
    if (auto *tri = qobject_cast<StudyFace *>(app.window("Tri"))) {
        MeasuresWindow &measures = MeasuresWindow::of(*tri);
        measures.open();
        measures.traceChooser()->setCurrentText("i1");
        QApplication::processEvents();
        ok = save(&measures, dir.filePath("mesures.png")) && ok;
        measures.close();
    } else {
        ok = false;
    }

    // The value dialog asking the supply voltage, over the Tri window.
    app.choose("TriToutThyristors");
    press(app.window("Tri"), "BPPlusBond", 20);
    press(app.window("Tri"), "BPMoins", 2);
    QTimer::singleShot(0, [&ok, &dir] {
        auto *dialog = qobject_cast<Valeur *>(QApplication::activeModalWidget());
        if (!dialog) {
            ok = false;
            return;
        }
        ok = save(dialog, dir.filePath("valeur.png")) && ok;
        dialog->annulerButton()->click();
    });
    qobject_cast<QPushButton *>(app.window("Tri")->findChild<QPushButton *>("Calcul"))->click();
    return ok ? 0 : 1;
}

// One full redraw of every study: clear, Commentaire, and painting the
// window's drawing into its image, as a button press does; and one tick of
// the chopper's braking sequence.
#include "app/kestrava.h"
#include "app/menu.h"
#include "core/sharedstate.h"
#include "rectifiers/tristudy.h"
#include "ui/studyface.h"
#include "ui/zoom.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>


namespace {

// Set by main to the Kestrava on its stack before any benchmark runs; every benchmark works on
// that one program and its windows.
Kestrava *theProgram = nullptr;

// Valid only after main has set theProgram.
Kestrava &program() { return *theProgram; }

// The study after `presses` clicks of `button` (none when button is null).
void redrawAfter(benchmark::State &state, const char *item, const char *button, int presses)
{
    Kestrava &app = program();
    // Triggering the menu entry opens the study as a user's choice does, through Kestrava::choose.
    app.menu()->item(item)->trigger();
    auto *window = qobject_cast<StudyWindow *>(app.window(app.windowOfItem(item)));
    // The button is tested first, so a null button makes no click. The clicks happen before
    // timing, so the loop measures redraws at the setting they lead to.
    for (int k = 0; button && k < presses; ++k)
        window->findChild<QPushButton *>(button)->click();
    // Every study but TriSimpleNonCommande is redrawn by clear and Commentaire alone.
    const bool clears = QString::fromLatin1(item) != "TriSimpleNonCommande";
    QImage image(window->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        window->surface().clear();
        window->Commentaire();
        if (!clears) // this study draws from its menu entry only
            static_cast<TriStudy &>(static_cast<StudyFace *>(window)->study()).GrapheTriphaseSimple();
        QPainter painter(&image);
        window->surface().paint(painter, QColor(192, 192, 192));
        // The painter is ended before the bits are read, so the picture is complete.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    // The counter is the number of drawing operations left on the surface after the last
    // iteration: how much one redraw records.
    state.counters["operations"] = static_cast<double>(window->surface().operations().size());
}

// With no button, the study is redrawn at the setting its menu entry opens it with.
void redraw(benchmark::State &state, const char *item) { redrawAfter(state, item, nullptr, 0); }
// Shared by the chopper, braking and zoom benchmarks; the grey is the background the surface is
// painted over.
void paintInto(QImage &image, StudyWindow *window)
{
    QPainter painter(&image);
    window->surface().paint(painter, QColor(192, 192, 192));
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}

// A chopper study redrawn by hand at a = 0.5 (the parallel study draws as a
// braking tick does, without moving on).
void chopperRedraw(benchmark::State &state, const char *item)
{
    Kestrava &app = program();
    app.menu()->item(item)->trigger();
    // Serie, Parallele and Reversible all open in the one window named "Hach".
    auto *hach = qobject_cast<StudyFace *>(app.window("Hach"));
    // Set once after opening, so every iteration redraws at a = 0.5.
    hach->state().Reglage = 50;
    QImage image(hach->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        hach->surface().clear();
        hach->Commentaire();
        paintInto(image, hach);
    }
    state.counters["operations"] = static_cast<double>(hach->surface().operations().size());
}

// One tick of the braking sequence halfway through (clear, Commentaire, the
// next duty cycle in TextAngle) and the painting of the new picture.
void brakingTick(benchmark::State &state)
{
    Kestrava &app = program();
    app.menu()->item("Parallele")->trigger();
    auto *hach = qobject_cast<StudyFace *>(app.window("Hach"));
    // Starts the braking sequence, whose timer is stopped after the loop.
    hach->study().press("Freinage");
    QImage image(hach->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        // Put back to 50 before each tick, so every iteration measures the same point of the
        // sequence rather than a later one.
        hach->state().Reglage = 50;
        hach->study().tick();
        paintInto(image, hach);
    }
    state.counters["operations"] = static_cast<double>(hach->surface().operations().size());
    // Stops the braking timer so it does not keep running through the benchmarks that follow.
    hach->timer()->stop();
}

// The same redraw with every window zoomed to `percent`: the image is the
// enlarged window's.
void zoomedRedraw(benchmark::State &state, const char *item, int percent)
{
    // Set before the study is opened, so the window and the image take the enlarged size.
    Zoom::instance().setPercent(percent);
    Kestrava &app = program();
    app.menu()->item(item)->trigger();
    auto *window = qobject_cast<StudyWindow *>(app.window(app.windowOfItem(item)));
    QImage image(window->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        window->surface().clear();
        window->Commentaire();
        paintInto(image, window);
    }
    state.counters["operations"] = static_cast<double>(window->surface().operations().size());
    // Back to the default zoom, so the benchmarks after this one are not enlarged.
    Zoom::instance().reset();
}

} // namespace

BENCHMARK_CAPTURE(redraw, MonoDoubleNonCommande, "MonoDoubleNonCommande");
BENCHMARK_CAPTURE(redraw, Symetrique, "Symetrique");
BENCHMARK_CAPTURE(redraw, Asymetrique, "Asymetrique");
BENCHMARK_CAPTURE(redraw, MonoToutThyristors, "MonoToutThyristors");
BENCHMARK_CAPTURE(redraw, TriSimpleNonCommande, "TriSimpleNonCommande");
BENCHMARK_CAPTURE(redraw, TriSimpleCommande, "TriSimpleCommande");
BENCHMARK_CAPTURE(redraw, TriDoubleNonCommande, "TriDoubleNonCommande");
BENCHMARK_CAPTURE(redraw, PontMixte, "PontMixte");
BENCHMARK_CAPTURE(redraw, TriToutThyristors, "TriToutThyristors");
BENCHMARK_CAPTURE(redraw, Monophase, "Monophase");
BENCHMARK_CAPTURE(redraw, Triphase, "Triphase");
// The presses are made once, before timing; by their names, these four redraw Triphase at four
// other settings reached with BPMoins and BPPlus.
BENCHMARK_CAPTURE(redrawAfter, Triphase_x0, "Triphase", "BPMoins", 9);
BENCHMARK_CAPTURE(redrawAfter, Triphase_x30, "Triphase", "BPMoins", 6);
BENCHMARK_CAPTURE(redrawAfter, Triphase_x120, "Triphase", "BPPlus", 3);
BENCHMARK_CAPTURE(redrawAfter, Triphase_x150, "Triphase", "BPPlus", 6);
BENCHMARK_CAPTURE(redraw, TrainOnde, "TrainOnde");
BENCHMARK_CAPTURE(redraw, Cycloconvertisseur, "Cycloconvertisseur");
BENCHMARK_CAPTURE(redraw, Tension, "Tension");
BENCHMARK_CAPTURE(redraw, Courant, "Courant");
// As for Triphase: five presses of BPMoins or BPPlus from the opening setting, named for the
// setting reached.
BENCHMARK_CAPTURE(redrawAfter, MLI_0, "MLI", "BPMoins", 5);
BENCHMARK_CAPTURE(redraw, MLI_50, "MLI");
BENCHMARK_CAPTURE(redrawAfter, MLI_100, "MLI", "BPPlus", 5);
BENCHMARK_CAPTURE(chopperRedraw, Serie, "Serie");
BENCHMARK_CAPTURE(chopperRedraw, Parallele, "Parallele");
BENCHMARK_CAPTURE(chopperRedraw, Reversible, "Reversible");
BENCHMARK(brakingTick);
BENCHMARK_CAPTURE(zoomedRedraw, MonoToutThyristors_150, "MonoToutThyristors", 150);
BENCHMARK_CAPTURE(zoomedRedraw, MonoToutThyristors_200, "MonoToutThyristors", 200);
BENCHMARK_CAPTURE(zoomedRedraw, MonoToutThyristors_300, "MonoToutThyristors", 300);
BENCHMARK_CAPTURE(zoomedRedraw, MLI_150, "MLI", 150);
BENCHMARK_CAPTURE(zoomedRedraw, MLI_200, "MLI", 200);
BENCHMARK_CAPTURE(zoomedRedraw, MLI_300, "MLI", 300);

int main(int argc, char **argv)
{
    // Set before the QApplication is made, so the windows need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Kestrava app;
    // start shows the splash and builds its controls; loadWindows is called at once rather than
    // waiting for the splash timer, so every window and the menu exist before any benchmark.
    app.start();
    app.loadWindows();
    // Set before the benchmarks run, since program() dereferences it.
    theProgram = &app;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// One full redraw of every rectifier and AC controller study: clear,
// Commentaire, and painting the window's drawing into its image, as a button
// press does.
#include "app/kestrava.h"
#include "app/menu.h"
#include "core/sharedstate.h"
#include "rectifiers/mono.h"
#include "rectifiers/tri.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>

#include <benchmark/benchmark.h>


namespace {

Kestrava *theProgram = nullptr;

Kestrava &program() { return *theProgram; }

// The study after `presses` clicks of `button` (none when button is null).
void redrawAfter(benchmark::State &state, const char *item, const char *button, int presses)
{
    Kestrava &app = program();
    app.menu()->item(item)->trigger();
    auto *window = qobject_cast<StudyWindow *>(app.window(app.windowOfItem(item)));
    for (int k = 0; button && k < presses; ++k)
        window->findChild<QPushButton *>(button)->click();
    const bool clears = QString::fromLatin1(item) != "TriSimpleNonCommande";
    QImage image(window->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        window->surface().clear();
        window->Commentaire();
        if (!clears) // this study draws from its menu entry only
            static_cast<Tri *>(window)->GrapheTriphaseSimple();
        QPainter painter(&image);
        window->surface().paint(painter, QColor(192, 192, 192));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["operations"] = static_cast<double>(window->surface().operations().size());
}

void redraw(benchmark::State &state, const char *item) { redrawAfter(state, item, nullptr, 0); }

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
BENCHMARK_CAPTURE(redrawAfter, Triphase_x0, "Triphase", "BPMoins", 9);
BENCHMARK_CAPTURE(redrawAfter, Triphase_x30, "Triphase", "BPMoins", 6);
BENCHMARK_CAPTURE(redrawAfter, Triphase_x120, "Triphase", "BPPlus", 3);
BENCHMARK_CAPTURE(redrawAfter, Triphase_x150, "Triphase", "BPPlus", 6);
BENCHMARK_CAPTURE(redraw, TrainOnde, "TrainOnde");
BENCHMARK_CAPTURE(redraw, Cycloconvertisseur, "Cycloconvertisseur");

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Kestrava app;
    app.start();
    app.loadWindows();
    theProgram = &app;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

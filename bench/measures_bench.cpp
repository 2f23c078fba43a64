// Every measurement of one study at one setting, as a face asks for it after
// each press or braking tick: it must take well under a millisecond.
#include "core/sharedstate.h"
#include "measures/studymeasures.h"

#include <benchmark/benchmark.h>

namespace {

// Registered once per study below; the SharedState is built once per benchmark and not per
// iteration, so every iteration measures the same study at the same setting.
void measureAt(benchmark::State &state, const char *item, double delay)
{
    SharedState settings;
    // Pi is set as Kestrava::loadWindows sets it on EP, so the measures use the program's value.
    settings.Pi = ProgramPi;
    settings.Reglage = delay;
    // Only measureStudy is timed; DoNotOptimize keeps its unused result from being dropped.
    for (auto _ : state)
        benchmark::DoNotOptimize(measureStudy(item, settings));
}

} // namespace

// The first argument names the benchmark, the second is the item passed to measureStudy, the third
// the setting stored in Reglage.
BENCHMARK_CAPTURE(measureAt, MonoDoubleNonCommande, "MonoDoubleNonCommande", 0);
BENCHMARK_CAPTURE(measureAt, Symetrique, "Symetrique", 45);
BENCHMARK_CAPTURE(measureAt, Asymetrique, "Asymetrique", 45);
BENCHMARK_CAPTURE(measureAt, MonoToutThyristors, "MonoToutThyristors", 45);
BENCHMARK_CAPTURE(measureAt, TriSimpleNonCommande, "TriSimpleNonCommande", 0);
BENCHMARK_CAPTURE(measureAt, TriSimpleCommande, "TriSimpleCommande", 45);
BENCHMARK_CAPTURE(measureAt, TriDoubleNonCommande, "TriDoubleNonCommande", 0);
BENCHMARK_CAPTURE(measureAt, PontMixte, "PontMixte", 75);
BENCHMARK_CAPTURE(measureAt, TriToutThyristors, "TriToutThyristors", 45);
BENCHMARK_CAPTURE(measureAt, Monophase, "Monophase", 45);
BENCHMARK_CAPTURE(measureAt, Triphase, "Triphase", 45);
BENCHMARK_CAPTURE(measureAt, TrainOnde, "TrainOnde", 30);
BENCHMARK_CAPTURE(measureAt, Cycloconvertisseur, "Cycloconvertisseur", 1);
BENCHMARK_CAPTURE(measureAt, Serie, "Serie", 30);
BENCHMARK_CAPTURE(measureAt, Parallele, "Parallele", 30);
BENCHMARK_CAPTURE(measureAt, Reversible, "Reversible", 50);
BENCHMARK_CAPTURE(measureAt, Tension, "Tension", 50);
BENCHMARK_CAPTURE(measureAt, Courant, "Courant", 50);
BENCHMARK_CAPTURE(measureAt, MLI, "MLI", 100);
// MLI is measured a second time at setting 10; the distinct benchmark name keeps both results
// apart.
BENCHMARK_CAPTURE(measureAt, MLI10, "MLI", 10);

BENCHMARK_MAIN();

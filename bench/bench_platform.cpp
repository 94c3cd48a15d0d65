/*
 * Times one draw from the platform's random generator.
 */
#include "platform/aleatorio.h"

#include <benchmark/benchmark.h>

static void BM_Rnd(benchmark::State& state) {
    plataforma::Generador g;
    for (auto _ : state) benchmark::DoNotOptimize(g.Rnd());
}
BENCHMARK(BM_Rnd);

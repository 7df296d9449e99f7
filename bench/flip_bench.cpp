#include <benchmark/benchmark.h>

#include "platform/headless/headless_platform.h"

static void BM_Flip(benchmark::State& state) {
    qv::HeadlessPlatform p(".");
    for (auto _ : state) p.Flip(true);
}
BENCHMARK(BM_Flip);

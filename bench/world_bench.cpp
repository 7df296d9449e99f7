#include <benchmark/benchmark.h>

#include "tests/world/world_game.h"
#include "world/roster.h"
#include "world/ship_specs.h"
#include "world/stations.h"

// One quadrant generated from scratch (planets, stations, ships, nebulas,
// debris and pods, people), as a new game or a starlane crossing does; the
// backdrop comes from a folder that has none, so no file is decoded.
static void BM_RandomizeQuad(benchmark::State& state) {
    const int q = static_cast<int>(state.range(0));
    qv::test::WorldGame w(77);
    for (auto _ : state) {
        w.Enter(q);
        benchmark::DoNotOptimize(w.gs.OShipCount);
    }
}
BENCHMARK(BM_RandomizeQuad)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

// The roster build without its portraits (the folder is missing).
static void BM_RandomizeCharacters(benchmark::State& state) {
    qv::test::WorldGame w(78);
    for (auto _ : state) {
        qv::RandomizeCharacters(w.game);
        benchmark::DoNotOptimize(w.gs.Person(144).Salary);
    }
}
BENCHMARK(BM_RandomizeCharacters)->Unit(benchmark::kMicrosecond);

static void BM_DefineShipSpecs(benchmark::State& state) {
    qv::test::WorldGame w(79);
    for (auto _ : state) qv::DefineShipSpecs(w.game);
}
BENCHMARK(BM_DefineShipSpecs)->Unit(benchmark::kMicrosecond);

// Stock and prices of a whole quadrant, as every load of a saved game redoes them.
static void BM_StationStockSpecs(benchmark::State& state) {
    qv::test::WorldGame w(80);
    w.Enter(1);
    for (auto _ : state) qv::StationStockSpecs(w.game);
}
BENCHMARK(BM_StationStockSpecs)->Unit(benchmark::kMicrosecond);

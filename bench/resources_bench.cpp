#include <benchmark/benchmark.h>

#include "game/random_game.h"
#include "platform/headless/headless_platform.h"
#include "shell/bridge_pictures.h"

// The bridge set coming back after a station visit or a fight: 191 loads
// from the generated content, with the loading screen drawn from the sixth.
static void BM_LoadMainBitmaps(benchmark::State& state) {
    qv::HeadlessPlatform p(QV_GAME_DIR);
    qv::Game g(p);
    for (auto _ : state) {
        g.gs.LoadCount = 0;
        g.gs.LoadMode = 1;
        qv::LoadMainBitmaps(g);
        g.gs.LoadMode = 0;
    }
    state.counters["loads"] = g.gs.LoadCount;
}
BENCHMARK(BM_LoadMainBitmaps)->Unit(benchmark::kMillisecond);

// A new game's resources up to the generation of the first quadrant: 215
// loads, the planet sprite and button tables, texts and asteroid fields.
static void BM_RandomGameWithoutQuadrant(benchmark::State& state) {
    qv::HeadlessPlatform p(QV_GAME_DIR);
    qv::Game g(p);
    g.gs.QuadNum = 1;
    for (auto _ : state) qv::SetUpNewGameResources(g);
    state.counters["loads"] = g.gs.LoadCount;
}
BENCHMARK(BM_RandomGameWithoutQuadrant)->Unit(benchmark::kMillisecond);

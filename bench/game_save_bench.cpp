// A whole new game (the story picture ends at once), and saving and
// loading the sixteen files of a new game's position.
#include <benchmark/benchmark.h>

#include "game/new_game.h"
#include "game/save_game.h"
#include "platform/headless/headless_platform.h"
#include "shell/startup.h"
#include "tests/game/game_dir.h"
#include "tests/harness/harness.h"

namespace {

using qv::test::Harness;

void NewGame(Harness& h) {
    h.platform.QueueClick(600, 20);  // ends the first story picture
    qv::EraseInfo(h.game);
    h.gs().MainMenuOn = false;
    qv::StartNew(h.game);
}

// A game in flight after its start, the way a save from the bridge finds it.
void InFlight(Harness& h) {
    h.Boot();
    NewGame(h);
    h.gs().ShipEvent(12).Active = false;
    h.Pass(1);
}

void BM_NewGame(benchmark::State& state) {
    Harness h;
    h.Boot();
    for (auto _ : state) NewGame(h);
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMillisecond);

// A game folder whose content is the generated one and whose save slot is ours.
using BenchGameDir = qv::test::TempGameDir;

void BM_SaveGame(benchmark::State& state) {
    const BenchGameDir dir("bench-save");
    Harness h(dir.str());
    InFlight(h);
    for (auto _ : state) benchmark::DoNotOptimize(qv::SaveGame(h.game));
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
    const BenchGameDir dir("bench-load");
    Harness h(dir.str());
    InFlight(h);
    qv::SaveGame(h.game);
    for (auto _ : state) {
        if (!qv::LoadGame(h.game)) state.SkipWithError("the save did not load");
    }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

}  // namespace

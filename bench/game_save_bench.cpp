// A whole new game (the story picture ends at once), and saving and
// loading the sixteen files of a new game's position.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "game/new_game.h"
#include "game/save_game.h"
#include "platform/headless/headless_platform.h"
#include "shell/startup.h"
#include "tests/harness/harness.h"

namespace {

using qv::test::Harness;

// A game folder whose content is the generated one and whose save slot is ours.
std::string BenchGameDir() {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("qv_bench_save_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(QV_GAME_DIR, ec))
        if (entry.path().filename() != "save") fs::create_symlink(entry.path(), dir / entry.path().filename(), ec);
    return dir.string();
}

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

void BM_SaveGame(benchmark::State& state) {
    const std::string dir = BenchGameDir();
    Harness h(dir);
    InFlight(h);
    for (auto _ : state) benchmark::DoNotOptimize(qv::SaveGame(h.game));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
    const std::string dir = BenchGameDir();
    Harness h(dir);
    InFlight(h);
    qv::SaveGame(h.game);
    for (auto _ : state) {
        if (!qv::LoadGame(h.game)) state.SkipWithError("the save did not load");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

}  // namespace

// Picture batches: the bridge set, a new game in a warm process, and the
// first new game of a fresh process (where every page of memory the
// pictures take is touched for the first time).
#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game/random_game.h"
#include "platform/headless/headless_platform.h"
#include "shell/bridge_pictures.h"
#include "tests/harness/harness.h"
#include "tests/harness/run_program.h"
#include "tests/harness/scenes.h"
#include "tests/harness/scratch_dir.h"

namespace {

// The fresh-process benchmark starts this program again with this variable
// naming a file; the child then runs only BM_FirstNewGameOfThisProcess and
// writes its time there.
constexpr const char* FreshReportVar = "QV_BENCH_FRESH_REPORT";

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// From the main menu to the first story picture's end: the new game's
// batch of pictures, the first quadrant, the roster and the catalogue.
double TimedNewGame(qv::test::Harness& h) {
    const auto start = std::chrono::steady_clock::now();
    qv::test::NewGameFromMenu(h);
    return Milliseconds(std::chrono::steady_clock::now() - start);
}

}  // namespace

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

// New game after new game from the menu of one process.
static void BM_NewGameWarm(benchmark::State& state) {
    qv::test::Harness h;
    h.Boot();
    h.Pass(1);
    TimedNewGame(h);  // the first one warms the process
    for (auto _ : state) {
        state.PauseTiming();
        h.Key(qv::VkEscape);
        for (int i = 0; i < 10 && !h.gs().MainMenuOn; ++i) h.Pass(1);
        state.ResumeTiming();
        qv::test::NewGameFromMenu(h);
        if (h.gs().MainMenuOn) state.SkipWithError("no new game started");
    }
    state.counters["loads"] = h.gs().LoadCount;
}
BENCHMARK(BM_NewGameWarm)->Unit(benchmark::kMillisecond);

// The first new game of a fresh process: each iteration starts this
// program anew, boots it to the main menu and times its first new game.
static void BM_NewGameFreshProcess(benchmark::State& state) {
    const qv::test::ScratchDir scratch("bench-fresh");
    const std::string report = (scratch / "report").string();
    const qv::test::ProgramRun child = {
        .args = {"/proc/self/exe", "--benchmark_filter=^BM_FirstNewGameOfThisProcess", "--benchmark_format=json",
                 "--benchmark_out=/dev/null"},
        .env = qv::test::EnvironmentWith({std::string(FreshReportVar) + "=" + report}),
        .out = "/dev/null",
    };
    for (auto _ : state) {
        std::remove(report.c_str());
        const int status = qv::test::RunProgram(child);
        if (status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        double ms = -1;
        std::ifstream(report) >> ms;
        if (ms < 0) {
            state.SkipWithError("the child reported no time");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_NewGameFreshProcess)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The child's side of BM_NewGameFreshProcess: registered only in the child.
static void BM_FirstNewGameOfThisProcess(benchmark::State& state) {
    const char* report = std::getenv(FreshReportVar);
    for (auto _ : state) {
        qv::test::Harness h;
        h.Boot();
        h.Pass(1);
        const double ms = TimedNewGame(h);
        std::ofstream(report) << ms << "\n";
    }
}
static const bool FreshChildRegistered = std::getenv(FreshReportVar) != nullptr &&
    benchmark::RegisterBenchmark("BM_FirstNewGameOfThisProcess", BM_FirstNewGameOfThisProcess)->Iterations(1);

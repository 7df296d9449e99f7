#include <benchmark/benchmark.h>

#include "station/station_loop.h"
#include "tests/station/docked.h"

// One pass of the ship dealer with every row of the hardpoint list filled:
// a JAYSOON's sixteen hardpoints all taken, a fitted component chosen (its
// picture turning, its data typed in), the weapons on sale listed, the
// mouse over a strip.
static void BM_DealerPass(benchmark::State& state) {
    qv::test::Docked d;
    d.h.platform.SetIdleQuitAfter(0);
    d.ToWelcome();
    d.Open("SHIP DEALER");
    qv::GameState& gs = d.gs;
    qv::test::FitShip(d.h.game, 4, 4,
                      {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {5, 1}, {5, 2}, {6, 1}, {6, 2},
                       {7, 1}, {7, 2}, {7, 3}, {1, 4}});
    d.Click(qv::Point{296, 198});  // the weapons tab
    d.Click(qv::Point{100, 252 + 9 * 5});
    d.h.platform.MoveMouse(262, 320);
    d.h.Pass(30);  // everything typed in
    for (auto _ : state) {
        qv::a_StationLoopPass(d.h.game);
        benchmark::DoNotOptimize(gs.CompAnimFrame);
    }
    state.counters["hardpoints"] = gs.ShipHardpoints;
}
BENCHMARK(BM_DealerPass)->Unit(benchmark::kMicrosecond);

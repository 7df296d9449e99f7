#include <benchmark/benchmark.h>

#include "contacts/contacts.h"
#include "tests/harness/scenes.h"

// The other ships' share of a flight pass: every ship of quadrant 1 takes
// its turn (behaviour, waypoint, movement) and those in sensor range are
// drawn, at the start planet with its escorts around.
static void BM_DrawOtherShips(benchmark::State& state) {
    qv::test::Harness h;
    h.platform.SetIdleQuitAfter(0);
    qv::test::NewGameInFlightWithShip(h);
    qv::GameState& gs = h.gs();
    gs.ScreenMode = 0;
    gs.InNebula = false;
    for (auto _ : state) {
        qv::DrawOtherShips(h.game);
        benchmark::DoNotOptimize(gs.OShipX(1));
    }
    state.counters["ships"] = gs.OShipCount;
}
BENCHMARK(BM_DrawOtherShips)->Unit(benchmark::kMicrosecond);

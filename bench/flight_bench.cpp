#include <benchmark/benchmark.h>
#include <cmath>

#include "bench/fly_across.h"
#include "tests/harness/harness.h"
#include "tests/harness/scenes.h"

namespace {

// The point of the quadrant whose view shows the most planets.
qv::Point BusiestView(const qv::GameState& gs) {
    qv::Point best{2500, 2500};
    int most = -1;
    for (int y = 200; y <= 4800; y += 40)
        for (int x = 200; x <= 4800; x += 40) {
            int n = 0;
            for (int p = 1; p <= gs.PlanCount; ++p)
                n += std::abs(gs.PlanX(p).value_or(0) - x) < 200 && std::abs(gs.PlanY(p).value_or(0) - y) < 120;
            if (n > most) most = n, best = {x, y};
        }
    return best;
}

}  // namespace

// One flight pass over a full first quadrant: every planet charted, the
// sensor circle and the grid on, the ship flying across the busiest part of
// the map with the other ships about their business; update, the whole
// bridge drawn, the message step and the flip.
static void BM_FlightPass(benchmark::State& state) {
    qv::test::Harness h;
    h.platform.SetIdleQuitAfter(0);
    qv::test::NewGameInFlightWithShip(h);
    qv::GameState& gs = h.gs();
    for (int p = 1; p <= gs.PlanCount; ++p) gs.PlanCharted(p) = true;
    gs.SensorRangeOn = true;
    gs.GridOn = true;
    gs.OrbitOffer = false;  // fly over the planets without stopping to ask
    const qv::Point start = BusiestView(gs);
    qv::bench::FlyAcross(state, h, start.x, start.y, 200);
}
BENCHMARK(BM_FlightPass);

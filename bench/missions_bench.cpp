#include <benchmark/benchmark.h>

#include "bench/fly_across.h"
#include "station/station_loop.h"
#include "tests/harness/harness.h"
#include "tests/harness/scenes.h"

namespace {

// The lobby menu's row of the facility `name`, as the lobby lists it.
qv::Point FacilityRow(const qv::GameState& gs, const char* name) {
    for (int k = 1; k <= 10; ++k)
        if (gs.StationComps(k) == name) return {500, 208 + 18 * (k - 1) + 7};
    return {0, 0};
}

}  // namespace

// One pass of the mercenary guild hall of a member with a full board and a
// briefing open: the hall, its menu, four offers (one under the mouse),
// the briefing's text typed in with its question, button and emblem, the
// crew rows and the cash; then the cursor, the letter step and the flip.
static void BM_GuildHallPass(benchmark::State& state) {
    qv::test::Harness h;
    qv::test::NewGameInLobby(h);
    h.platform.SetIdleQuitAfter(0);
    qv::GameState& gs = h.gs();
    qv::test::HireCrew(h.game);
    gs.Experience = 16000.0;
    gs.GuildMember(3) = true;
    const qv::Point entry = FacilityRow(gs, "MERCENARY GUILD");
    h.Click(entry.x, entry.y);
    for (int s = 1; s <= 4; ++s) gs.MissOffers(4, s) = static_cast<int16_t>(72 + s);  // types 34..37
    gs.StationSubScreen = 101;
    h.platform.MoveMouse(300, 98 + 4);
    h.Pass(120);  // the texts typed in
    for (auto _ : state) qv::a_StationLoopPass(h.game);
    state.counters["section"] = gs.ShipEvent(qv::EvStationVisit).Param;
}
BENCHMARK(BM_GuildHallPass);

// One flight pass with two missions held and tracked: the science
// officer's mission panel open, a patrol's two markers and a mission
// point's marker in view, the points tested as the ship flies past them.
static void BM_FlightPassWithMissions(benchmark::State& state) {
    qv::test::Harness h;
    h.platform.SetIdleQuitAfter(0);
    qv::test::NewGameInFlightWithShip(h);
    qv::GameState& gs = h.gs();
    const double x = gs.ShipX.value_or(2500), y = gs.ShipY.value_or(2500);
    qv::MissRec& patrol = gs.MissSpec(54);  // type 16
    patrol.Patrol(1) = {static_cast<int32_t>(x + 100), static_cast<int32_t>(y - 80)};
    patrol.Patrol(2) = {static_cast<int32_t>(x - 100), static_cast<int32_t>(y + 80)};
    qv::MissRec& trader = gs.MissSpec(44);  // type 6
    trader.X = static_cast<int32_t>(x + 40), trader.Y = static_cast<int32_t>(y + 90);
    gs.MissCurrent(1) = 54, gs.MissCurrent(2) = 44;
    gs.OfficerFaceOpen(5) = 1;  // the science officer's bar, its mission panel open
    gs.ButtState(5, 4) = 1;
    gs.OrbitOffer = false;
    qv::bench::FlyAcross(state, h, x, y);
}
BENCHMARK(BM_FlightPassWithMissions);

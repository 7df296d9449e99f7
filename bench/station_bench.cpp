#include <benchmark/benchmark.h>

#include "app/main_loop.h"
#include "station/station_loop.h"
#include "tests/harness/harness.h"
#include "tests/harness/scenes.h"

namespace {

// The lobby's Continue, the exchange's row in the menu, and the lobby's exit.
constexpr qv::Point ExchangeEntry{560, 233};
constexpr qv::Point LobbyExit{150, 420};

void Settle(qv::test::Harness& h) {
    h.platform.SetIdleQuitAfter(0);  // long runs of passes with no input must not close the window
    h.Pass(60);                      // the texts typed in
}

}  // namespace

// One station pass in the lobby of a new game: the picture, the title, the
// facility menu with the cursor on an entry (its picture and marker), the
// terminal's nine lines, the cursor, the letter step, the messages, the flip.
static void BM_StationLobbyPass(benchmark::State& state) {
    qv::test::Harness h;
    qv::test::NewGameInLobby(h);
    h.platform.MoveMouse(560, 215);
    Settle(h);
    for (auto _ : state) qv::a_StationLoopPass(h.game);
}
BENCHMARK(BM_StationLobbyPass);

// One pass of the commodity exchange: fourteen rows of five columns typed
// letter by letter, one row lit, the cash and free hold.
static void BM_StationExchangePass(benchmark::State& state) {
    qv::test::Harness h;
    qv::test::NewGameInLobby(h);
    h.Click(ExchangeEntry.x, ExchangeEntry.y);
    h.platform.MoveMouse(300, 200);
    Settle(h);
    for (auto _ : state) qv::a_StationLoopPass(h.game);
    state.counters["section"] = h.gs().ShipEvent(qv::EvStationVisit).Param;
}
BENCHMARK(BM_StationExchangePass);

// A whole departure: the exit click's pass, with the checks, the station
// set released, the bridge set's 191 loads behind the loading screen, the
// orbit picture and the hand-over to flight.
static void BM_StationDeparture(benchmark::State& state) {
    qv::test::Harness h;
    qv::test::NewGameInLobby(h);
    h.platform.SetIdleQuitAfter(0);
    qv::test::FitShip(h.game);
    h.gs().Officer(1).PersonId = 1;
    for (auto _ : state) {
        state.PauseTiming();
        h.gs().ShipEvent(qv::EvStationVisit).Active = true;
        if (qv::RunningScreen(h.gs()) == qv::Screen::Flight) h.Pass(1);  // docks again
        h.platform.QueueClick(LobbyExit.x, LobbyExit.y);
        state.ResumeTiming();
        qv::RunPass(h.game);
    }
    state.counters["left"] = qv::RunningScreen(h.gs()) == qv::Screen::Flight;
}
BENCHMARK(BM_StationDeparture)->Unit(benchmark::kMillisecond);

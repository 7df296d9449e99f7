#include "flight/run_loop.h"

#include "flight/game_timer.h"
#include "shell/main_loop.h"

namespace qv {

namespace {

constexpr int LobbySection = 1;

// A docking granted (or a new game's start) leaves flight for the station,
// which opens in its lobby.
void EnterStation(GameState& gs) {
    gs.RunLoopOn = false;
    gs.StationLoopOn = true;
    gs.ShipEvent(EvStationVisit).Param = LobbySection;
}

}  // namespace

// The flight screen is not built yet: it hands over to the station when a
// visit is pending and otherwise keeps the program running.
void RunLoopPass(Game& g) {
    GameState& gs = g.gs;
    // A message on the console holds every hand-over until it is dismissed.
    if (gs.ShipEvent(EvStationVisit).Active && !gs.PagePending) return EnterStation(gs);
    gs.NoGameRunning = false;
    DoEvents(g);
    if (RunningScreen(gs) == Screen::Flight) g.platform.Flip(true);
}

// The least of the console's continue click: a waiting message goes away.
void CheckMouseDown(Game& g) {
    GameState& gs = g.gs;
    if (!gs.PagePending) return;
    for (int i = 1; i <= 3; ++i) gs.ConsoleLine(i).clear();
    gs.PagePending = false;
    gs.TimeStep = 0.1;
}

void Timer1_Timer(Game&) {}

}  // namespace qv

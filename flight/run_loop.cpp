#include "flight/run_loop.h"

#include "shell/main_loop.h"
#include "station/station_loop.h"

namespace qv {

// The flight screen is not built yet: it hands over to the station when a
// visit is pending and otherwise keeps the program running.
void RunLoopPass(Game& g) {
    GameState& gs = g.gs;
    // A message on the console holds every hand-over until it is dismissed.
    if (gs.ShipEvent(EvStationVisit).Active && !gs.PagePending) {
        gs.RunLoopOn = false;
        gs.StationLoopOn = true;
        return a_EnteringStation(g);
    }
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

}  // namespace qv

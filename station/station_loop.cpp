#include "station/station_loop.h"

#include "shell/main_loop.h"

namespace qv {

namespace {
constexpr int LobbySection = 1;
}

// The station screen is not built yet: docking opens a black lobby that
// keeps the program running.
void a_EnteringStation(Game& g) { g.gs.ShipEvent(EvStationVisit).Param = LobbySection; }

void a_StationLoopPass(Game& g) {
    g.gs.NoGameRunning = false;
    DoEvents(g);
    if (RunningScreen(g.gs) == Screen::Station) g.platform.Flip(true);
}

void a_CheckStationMouseDown(Game&) {}

void a_ExitStation(Game&) {}

void a_ClearTermScreen(Game& g) {
    for (int line = 1; line <= 20; ++line) {
        for (int i = 1; i <= 200; ++i) g.gs.LetterCount(line, i) = 0;
        g.gs.LetterCount(line, 0) = 3;
    }
}

}  // namespace qv

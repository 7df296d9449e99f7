#include "station/station_loop.h"

#include "shell/main_loop.h"

namespace qv {

// The station screen is not built yet: keep the program running.
void a_StationLoopPass(Game& g) {
    g.gs.NoGameRunning = false;
    DoEvents(g);
    if (RunningScreen(g.gs) == Screen::Station) g.platform.Flip(true);
}

void a_CheckMouseDown(Game&) {}

}  // namespace qv

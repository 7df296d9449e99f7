#include "flight/run_loop.h"

#include "flight/game_timer.h"
#include "shell/main_loop.h"

namespace qv {

// The flight screen is not built yet: keep the program running.
void RunLoopPass(Game& g) {
    g.gs.NoGameRunning = false;
    DoEvents(g);
    if (RunningScreen(g.gs) == Screen::Flight) g.platform.Flip(true);
}

void CheckMouseDown(Game&) {}

void Timer1_Timer(Game&) {}

}  // namespace qv

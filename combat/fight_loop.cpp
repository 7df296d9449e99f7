#include "combat/fight_loop.h"

#include "shell/main_loop.h"

namespace qv {

// The fight screen is not built yet: keep the program running.
void d_FightLoopPass(Game& g) {
    DoEvents(g);
    if (RunningScreen(g.gs) == Screen::Fight) g.platform.Flip(true);
}

void d_CheckMouseDown(Game&) {}

void Timer2_Timer(Game&) {}

}  // namespace qv

#include "events/event_loop.h"

#include "shell/main_loop.h"

namespace qv {

// The encounter screen is not built yet: keep the program running.
void c_EventLoopPass(Game& g) {
    DoEvents(g);
    if (RunningScreen(g.gs) == Screen::Encounter) g.platform.Flip(true);
}

void c_CheckMouseDown(Game&) {}

}  // namespace qv

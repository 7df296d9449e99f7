#include "events/event_loop.h"

#include "shell/do_events.h"

namespace qv {

// No encounter is written yet: one that falls due is over as soon as it
// starts, and flight goes on.
void c_EnterEvent(Game& g) {
    GameState& gs = g.gs;
    gs.ShipEvent(EvEncounter).Active = false;
    gs.EventLoopOn = false;
    gs.RunLoopOn = true;
}

void c_EventLoopPass(Game& g) {
    DoEvents(g);
    if (RunningScreen(g.gs) == Screen::Encounter) g.platform.Flip(true);
}

void c_CheckMouseDown(Game&) {}

void CheckNextEvent(Game&, int) {}

}  // namespace qv

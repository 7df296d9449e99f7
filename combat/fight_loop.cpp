#include "combat/fight_loop.h"

#include "shell/main_loop.h"
#include "shell/music.h"

namespace qv {

namespace {
constexpr int FightTrack = 2;
constexpr int FlightTrack = 4;
}  // namespace

// The fight itself is not built yet: a fight starts as the game expects
// (its music, its flag, its opponent, the clock stopped) and ends at its
// first pass with nothing changed, back in flight.
void d_FightLoop(Game& g) {
    GameState& gs = g.gs;
    PlayTrack(g, FightTrack);
    gs.FightLoopOn = true;
    gs.Timer1Enabled = false;
    if (gs.OppShip == 0) gs.OppShip = static_cast<int16_t>(Rnd(g) * gs.OShipCount);
}

void d_FightLoopPass(Game& g) {
    GameState& gs = g.gs;
    gs.FightLoopOn = false;
    gs.Timer1Enabled = true;
    gs.RunLoopOn = true;
    PlayTrack(g, FlightTrack);
}

void d_CheckMouseDown(Game&) {}

void Timer2_Timer(Game&) {}

}  // namespace qv

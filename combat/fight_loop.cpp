#include "combat/fight_loop.h"

#include "shell/bridge_pictures.h"
#include "shell/do_events.h"
#include "shell/music.h"
#include "shell/picture_release.h"

namespace qv {

namespace {
constexpr int FightTrack = 2;
constexpr int FlightTrack = 4;
}  // namespace

// The fight itself is not built yet: a fight starts as the game expects
// (its music, its flag, its opponent, the clock stopped, the station's and
// the bridge's pictures released) and ends at its first pass with nothing
// else changed, back in flight with the bridge's pictures loaded again.
void d_FightLoop(Game& g) {
    GameState& gs = g.gs;
    PlayTrack(g, FightTrack);
    gs.FightLoopOn = true;
    gs.Timer1Enabled = false;
    if (gs.OppShip == 0) gs.OppShip = static_cast<int16_t>(Rnd(g) * gs.OShipCount);
    UnloadStationBitmaps(g);
    UnloadMainBitmaps(g);
}

void d_FightLoopPass(Game& g) {
    GameState& gs = g.gs;
    gs.FightLoopOn = false;
    gs.LoadCount = 0;
    gs.LoadMode = 1;
    LoadMainBitmaps(g);
    gs.LoadMode = 0;
    gs.Timer1Enabled = true;
    gs.RunLoopOn = true;
    PlayTrack(g, FlightTrack);
}

void d_CheckMouseDown(Game&) {}

void Timer2_Timer(Game&) {}

}  // namespace qv

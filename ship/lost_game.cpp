// The lost game: the death picture until a click, then the main menu with
// no game to go back to.
#include "ship/ship_systems.h"
#include "shell/display.h"
#include "shell/music.h"

namespace qv {

namespace {
constexpr int DeathPicture = 8;
constexpr int MenuMusic = 2;
}  // namespace

void EventHandler(Game& g) {
    GameState& gs = g.gs;
    if (!gs.ShipEvent(EvGameLost).Active) return;
    gs.Timer2Enabled = false;
    DrawSingle(g, DeathPicture);
    PlayTrack(g, MenuMusic);
    gs.MainMenuOn = true;
    gs.NoGameRunning = true;
    // Every game screen ends for good; the pass that called here stops as
    // soon as it sees that flight is no longer the running screen.
    gs.RunLoopOn = gs.StationLoopOn = gs.EventLoopOn = gs.FightLoopOn = false;
}

}  // namespace qv

#include "flight/mouse_down.h"

#include "combat/fight_loop.h"
#include "events/event_loop.h"
#include "flight/run_loop.h"
#include "game/main_menu.h"
#include "station/station_loop.h"

namespace qv {

void Form_MouseDown(Game& g, int /*button*/) {
    GameState& gs = g.gs;
    gs.MouseClicked = true;
    if (gs.FightLoopOn && !gs.MainMenuOn) return d_CheckMouseDown(g);
    if (gs.MainMenuOn) return CheckMenuMouseDown(g);
    if (gs.EventLoopOn) return c_CheckMouseDown(g);
    if (gs.StationLoopOn) return a_CheckStationMouseDown(g);
    CheckMouseDown(g);
}

}  // namespace qv

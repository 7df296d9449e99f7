#include "app/click_dispatch.h"

#include "combat/fight_loop.h"
#include "events/event_loop.h"
#include "flight/mouse_down.h"
#include "game/main_menu.h"
#include "station/station_loop.h"

namespace qv {

void Form_MouseDown(Game& g, int button) {
    GameState& gs = g.gs;
    gs.MouseClicked = true;
    // A click belongs to the screen that runs; it is not handed on to the
    // screen a handler starts.
    if (gs.FightLoopOn && !gs.MainMenuOn) return d_CheckMouseDown(g);
    if (gs.MainMenuOn) return CheckMenuMouseDown(g);
    if (gs.EventLoopOn && !gs.StationLoopOn) return c_CheckMouseDown(g);
    if (gs.StationLoopOn && !gs.EventLoopOn) return a_CheckStationMouseDown(g);
    if (!gs.StationLoopOn && !gs.EventLoopOn) CheckMouseDown(g, button);
}

}  // namespace qv

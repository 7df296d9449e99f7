#include "app/main_loop.h"

#include "app/click_dispatch.h"
#include "combat/fight_loop.h"
#include "combat/fight_timer.h"
#include "events/event_loop.h"
#include "flight/flight_timer.h"
#include "flight/run_loop.h"
#include "game/main_menu.h"
#include "shell/startup.h"
#include "station/station_loop.h"

namespace qv {

namespace {

// The window's messages go to the top-level loop's dispatch: the click to
// the running screen, the 100 ms tick to the bridge, the 1000 ms one to the
// fight.
void InstallHandlers(Game& g) { g.handlers = {Form_MouseDown, Timer1_Timer, Timer2_Timer}; }

}  // namespace

void RunPass(Game& g) {
    InstallHandlers(g);
    switch (RunningScreen(g.gs)) {
        case Screen::MainMenu: b_MainMenuPass(g); break;
        case Screen::Fight: d_FightLoopPass(g); break;
        case Screen::Encounter: c_EventLoopPass(g); break;
        case Screen::Station: a_StationLoopPass(g); break;
        case Screen::Flight: RunLoopPass(g); break;
        case Screen::None:
            // No screen holds the game: the flight loop has ended, which
            // unloads the window.
            Form_Unload(g);
            break;
    }
}

void RunGame(Game& g) {
    try {
        InstallHandlers(g);
        Form_Load(g);
        while (!g.quit) RunPass(g);
    } catch (const GameUnloaded&) {
    }
}

}  // namespace qv

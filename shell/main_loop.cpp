/*
 * Picks the running screen from its flags and runs one pass of it per iteration until quit. A
 * GameUnloaded exception ends the loop early. The event pump here sends every mouse press to
 * Form_MouseDown.
 */
#include "shell/main_loop.h"

#include "combat/fight_loop.h"
#include "events/event_loop.h"
#include "flight/mouse_down.h"
#include "flight/run_loop.h"
#include "game/main_menu.h"
#include "shell/startup.h"
#include "shell/timers.h"
#include "station/station_loop.h"

namespace qv {

// The order of the checks sets the priority when several flags are on. The menu beats a fight, a
// fight beats an encounter, an encounter beats a station, and a station beats flight.
Screen RunningScreen(const GameState& gs) {
    if (gs.MainMenuOn) return Screen::MainMenu;
    if (gs.FightLoopOn) return Screen::Fight;
    if (gs.EventLoopOn) return Screen::Encounter;
    if (gs.StationLoopOn) return Screen::Station;
    if (gs.RunLoopOn) return Screen::Flight;
    return Screen::None;
}

void RunPass(Game& g) {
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
    // A GameUnloaded raised during load or during any pass leaves without further passes.
    try {
        Form_Load(g);
        while (!g.quit) RunPass(g);
    } catch (const GameUnloaded&) {
    }
}

void DoEvents(Game& g) {
    InputEvent ev;
    const Screen before = RunningScreen(g.gs);
    while (!g.quit && g.platform.PollEvent(ev)) {
        switch (ev.kind) {
            // Presses go straight to Form_MouseDown, whichever screen runs.
            case InputEvent::Kind::MouseDown: Form_MouseDown(g, ev.button); break;
            case InputEvent::Kind::KeyDown: Form_KeyDown(g, ev.key); break;
            case InputEvent::Kind::Quit: Form_Unload(g); break;
        }
        if (RunningScreen(g.gs) != before) return;
    }
    // A return after a screen change skips the timers for this call.
    if (!g.quit) RunTimers(g);
}

}  // namespace qv

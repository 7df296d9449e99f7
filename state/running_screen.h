#pragma once
// Which screen holds the game, read from the screen flags.
#include "state/game_state.h"

namespace qv {

enum class Screen { MainMenu, Fight, Encounter, Station, Flight, None };

inline Screen RunningScreen(const GameState& gs) {
    if (gs.MainMenuOn) return Screen::MainMenu;
    if (gs.FightLoopOn) return Screen::Fight;
    if (gs.EventLoopOn) return Screen::Encounter;
    if (gs.StationLoopOn) return Screen::Station;
    if (gs.RunLoopOn) return Screen::Flight;
    return Screen::None;
}

}  // namespace qv

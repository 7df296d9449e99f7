#pragma once
#include "shell/game.h"

namespace qv {

// Docking: the flight loop enters the station with RunLoopOn off and
// StationLoopOn on.
void a_EnteringStation(Game& g);
// One pass of the station screen.
void a_StationLoopPass(Game& g);
// The station screen's click handling.
void a_CheckStationMouseDown(Game& g);
// Leaving the station for flight, once the departure checks let the ship go.
void a_ExitStation(Game& g);
// Restarts the letter reveal of the terminal lines.
void a_ClearTermScreen(Game& g);

}  // namespace qv

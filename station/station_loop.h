#pragma once
#include "shell/letter_reveal.h"
#include "state/game.h"

namespace qv {

// Docking: the flight loop enters the station with RunLoopOn off and
// StationLoopOn on. Stops the clock, puts the docking text on the terminal,
// swaps the bridge pictures for the station's, settles the station's
// facilities, stock and offers, shows the story milestones passed, starts
// the station music and returns; the station passes follow.
void a_EnteringStation(Game& g);
// The 21 pictures of the station screen, in their load order.
void a_LoadStationBitmaps(Game& g);
// One pass of the station screen: messages, the open section's draws, the
// cursor, one step of the letter reveal, messages, the flip.
void a_StationLoopPass(Game& g);
// The station screen's click handling: each section in turn from 1 to 8
// handles the click while it is the open one.
void a_CheckStationMouseDown(Game& g);
// Leaving the station for flight, once the departure checks let the ship go.
void a_ExitStation(Game& g);
// The open section's whole-screen picture.
void a_DrawStationBack(Game& g);

}  // namespace qv

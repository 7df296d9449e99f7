#pragma once
#include "shell/game.h"

namespace qv {

// Starts the encounter flagged in ShipEvent(20).
void c_EnterEvent(Game& g);
// One pass of the encounter screen.
void c_EventLoopPass(Game& g);
// The encounter screen's click handling.
void c_CheckMouseDown(Game& g);
// Lets the encounter of slot NE (1..11) become pending when it may start.
void CheckNextEvent(Game& g, int NE);

}  // namespace qv

#pragma once
#include "shell/game.h"

namespace qv {

// Starts a fight against OppShip (a random ship when it is 0).
void d_FightLoop(Game& g);
// One pass of the fight screen.
void d_FightLoopPass(Game& g);
// The fight screen's click handling.
void d_CheckMouseDown(Game& g);

}  // namespace qv

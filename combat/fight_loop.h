#pragma once
#include "shell/game.h"

namespace qv {

// One pass of the fight screen.
void d_FightLoopPass(Game& g);
// The fight screen's click handling.
void d_CheckMouseDown(Game& g);

}  // namespace qv

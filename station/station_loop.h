#pragma once
#include "shell/game.h"

namespace qv {

// One pass of the station screen.
void a_StationLoopPass(Game& g);
// The station screen's click handling.
void a_CheckMouseDown(Game& g);

}  // namespace qv

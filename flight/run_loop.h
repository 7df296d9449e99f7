#pragma once
#include "shell/game.h"

namespace qv {

// One pass of the flight screen (the bridge).
void RunLoopPass(Game& g);
// The bridge's click handling.
void CheckMouseDown(Game& g);

}  // namespace qv

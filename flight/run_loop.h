#pragma once
#include "state/game.h"

namespace qv {

// One pass of the flight screen (the bridge): the hand-overs to a pending
// station visit or encounter, the ship's rules and move, the whole bridge
// drawn, the messages handled, the frame shown.
void RunLoopPass(Game& g);

}  // namespace qv

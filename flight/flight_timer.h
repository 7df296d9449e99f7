#pragma once
#include "state/game.h"

namespace qv {

// The 100 ms timer of the bridge: the fleet office's chart offer, the
// viewer's static, the game clock and the encounter countdown. It is
// stopped while docked and during a fight.
void Timer1_Timer(Game& g);

}  // namespace qv

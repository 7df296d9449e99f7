#pragma once
#include "state/game.h"

namespace qv {

// The 1000 ms timer: runs only during a fight.
void Timer2_Timer(Game& g);

}  // namespace qv

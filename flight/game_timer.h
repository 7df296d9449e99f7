#pragma once
#include "shell/game.h"

namespace qv {

// The 100 ms timer: the game clock, the encounter countdown, decorations.
void Timer1_Timer(Game& g);

}  // namespace qv

#pragma once
#include "shell/game.h"

namespace qv {

// Delivers the ticks of the 100 ms and 1000 ms timers that fell due, in
// order, a few at most per step. While the main menu runs they do not tick.
void RunTimers(Game& g);

}  // namespace qv

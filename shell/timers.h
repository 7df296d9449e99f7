#pragma once
#include "state/game.h"

namespace qv {

// Delivers the ticks of the 100 ms and 1000 ms timers that fell due, in
// order, a few at most per step. While the main menu runs they do not tick.
void RunTimers(Game& g);

// The ticks of one timer: `enabled` is its switch in the game state, read
// again before every tick, so a tick that stops its timer (or opens the
// menu) gets no more ticks of a late step.
void DeliverTicks(Game& g, const bool& enabled, double& due, double period, void (*tick)(Game&));

}  // namespace qv

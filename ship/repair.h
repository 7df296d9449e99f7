#pragma once
// The condition of the fitted components and the engineer's repair time.
#include "state/game.h"

namespace qv {

// Condition of the component on hardpoint i in whole percent of its
// maximum (rounded down; 0 for a component the catalogue gives no maximum).
int ConditionPercent(const GameState& gs, int i);
// Whether the damage on hardpoint i is within the engineer's skill (always,
// with the automatic repair unit aboard).
bool CheckRepairSkill(const GameState& gs, int i);

// The player asks for repair time on hardpoint i by a click at column x of
// its bar (click sound on channel 1).
void AllotRepair(Game& g, int i, int x);

}  // namespace qv

#pragma once
// The player's fitted components as the ship's rules read them from the
// catalogue.
#include <string>

#include "state/game_state.h"

namespace qv {

// Sum of catalogue field `field` over every fitted component of `group`
// on hardpoints 1..ShipHardpoints (each hardpoint counts on its own).
double FittedSum(const GameState& gs, int group, int field);
// How many components of `group` are fitted.
int FittedCount(const GameState& gs, int group);

// Of the component on hardpoint i: its maximum condition points, its
// weight and its name in upper case.
double MaxCondition(const GameState& gs, int i);
double HardpointWeight(const GameState& gs, int i);
std::string HardpointName(const GameState& gs, int i);

// The component leaves hardpoint i: its group goes, and its repair and
// research records with it.
void ClearHardpoint(GameState& gs, int i);

// Weight and upper-case name of a component by (group, item).
double CompWeight(const GameState& gs, int group, int item);
std::string CompName(const GameState& gs, int group, int item);

}  // namespace qv

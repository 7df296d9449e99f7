#pragma once
#include <string>

#include "state/game.h"

namespace qv {

// The new game's resources: start pictures, planet sprite table, bridge
// button table, tooltips and greetings, asteroid fields, then quadrant 1.
void RandomGame(Game& g);

// Everything RandomGame does before it has the first quadrant generated:
// 215 loads of the new game's batch, which it opens and leaves open.
void SetUpNewGameResources(Game& g);

}  // namespace qv

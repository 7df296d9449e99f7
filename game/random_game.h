#pragma once
#include <string>

#include "shell/game.h"

namespace qv {

// The new game's resources: start pictures, planet sprite table, bridge
// button table, tooltips and greetings, asteroid fields, then quadrant 1.
void RandomGame(Game& g);

}  // namespace qv

#pragma once
// The distance to the destination, beside the ship on the map.
#include "state/game.h"

namespace qv {

void DrawDistance(Game& g);

}  // namespace qv

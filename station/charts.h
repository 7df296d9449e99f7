#pragma once
// Where the quadrant's starlane entrance lies, as the fleet office sells it
// and the last story milestone reveals it.
#include "state/game.h"

namespace qv {

// Draws the entrance: a point strictly inside (100, 3000) on both axes
// within 200 units of a planet. False, and nothing changed, when no such
// point exists.
bool PlaceStarLane(Game& g);
// The last story milestone: the entrance becomes known, and is placed as a
// purchase would place it.
void RevealStarLane(Game& g);

}  // namespace qv

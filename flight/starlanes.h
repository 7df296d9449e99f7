#pragma once
// The starlane of the quadrant: its marker on the map once its place is
// known, and the crossing to the next quadrant with the story clips.
#include "state/game.h"

namespace qv {

void DrawStarLanes(Game& g);
// Crosses the lane when the ship comes within 20 units of its entrance.
// From the fourth quadrant the game ends: the end and credits clips, then
// the program shuts down.
void EnteringStarlane(Game& g);

}  // namespace qv

#pragma once
// The player's ship on the star map: the destination set by a click, the
// ship's move in each pass, and the ship and destination marker drawn.
#include "state/game.h"

namespace qv {

// A navigate click on the map: the destination under the cursor, full ahead.
void CheckDestination(Game& g);
// The flight pass's move: the velocity added twice on each axis.
void MoveShip(Game& g);
void DrawShip(Game& g);
void DrawDestination(Game& g);

}  // namespace qv

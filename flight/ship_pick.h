#pragma once
// Picking another ship on the star map, as the map clicks and the map
// cursor do: the first ship, in slot order, whose pick point lies within 10
// pixels of the cursor and which the sensors can see (within SensorRange of
// the ship, and the ship not in a nebula).
#include "state/game.h"

namespace qv {

struct ShipPick {
    int ship = 0;        // the slot picked, 0 none
    double sx = 0, sy = 0;  // its marker's corner on the screen
};

// The search starts at slot `from`.
ShipPick PickShip(const GameState& gs, Point at, int from = 1);

}  // namespace qv

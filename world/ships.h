#pragma once
#include "shell/game.h"

namespace qv {

// Fills the other-ship table for the quadrant just made: escorts at every
// inhabited planet, six guards at every pirate base, then the wanderers.
void PlaceOtherShips(Game& g);

// Empties other-ship slot i, so that a ship placed there carries nothing of
// the slot's previous occupant.
void ClearOShipSlot(GameState& gs, int i);

}  // namespace qv

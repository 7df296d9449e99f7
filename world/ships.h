#pragma once
#include <cstdint>

#include "state/game.h"

namespace qv {

// Fills the other-ship table for the quadrant just made: escorts at every
// inhabited planet, six guards at every pirate base, then the wanderers.
void PlaceOtherShips(Game& g);

// What a wanderer of quadrant QuadNum becomes for its type draw t: a HUMAN
// scout below 0.2, the quadrant's trader below 0.9 (with a trade offer below
// 0.6), else a HAGEL scout.
struct WandererKind {
    int16_t Type;
    bool TradeOffer;
};
WandererKind WandererFor(int QuadNum, double t);

// Empties other-ship slot i, so that a ship placed there carries nothing of
// the slot's previous occupant.
void ClearOShipSlot(GameState& gs, int i);

}  // namespace qv

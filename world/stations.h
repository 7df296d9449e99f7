#pragma once
#include "state/game.h"

namespace qv {

// Gives every station of the quadrant its stock and the prices it pays.
void StationStockSpecs(Game& g);

// The base price of commodity k (1..14), as set at a new game.
double CommodityBasePrice(const GameState& gs, int k);

// The price factor of commodity k at a station of planet type `type`, or at
// a pirate station when `pirate`; 0 when such a station has no profile.
double StationPriceFactor(int type, bool pirate, int k);

}  // namespace qv

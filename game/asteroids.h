#pragma once
// The asteroid fields of a game: placed once at a new game on a 250-unit
// grid over the whole quadrant, and the same in every quadrant.
#include "state/game.h"

namespace qv {

inline constexpr int AsteroidGrid = 250;
// A grid point takes a field when its draw exceeds this.
inline constexpr double AsteroidChance = 0.95;

// Empties the table (no field of an earlier game survives) and places the
// fields: one draw per grid point, column by column, each column from the
// top, so field 1 has the smallest x and, among those, the smallest y.
void PlaceAsteroidFields(Game& g);

}  // namespace qv

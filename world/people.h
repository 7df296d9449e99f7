#pragma once
#include "state/game.h"

namespace qv {

// Decides who is present at the stations of the quadrant just made: one or
// two people of the quadrant's races at every station, two at the planet
// where the ship stands.
void DetermineStationPeople(Game& g);

}  // namespace qv

#pragma once
// Text on the star map: the info box beside each charted planet (with the
// station mark), and the ship, destination and view coordinates.
#include "state/game.h"

namespace qv {

void DrawPlanInfo(Game& g, int Planet);
void DrawCoords(Game& g);

}  // namespace qv

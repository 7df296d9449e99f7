#pragma once
#include "state/game.h"

namespace qv {

// An accepted mission is set up in the quadrant: ships of the quadrant sent
// to its target to hunt the player, a cargo pod laid on its point.
void a_MissionInitialize(Game& g, int MisSel);

}  // namespace qv

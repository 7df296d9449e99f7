#pragma once
#include "state/game.h"

namespace qv {

// The arrival check: near a planet, the near-planet buttons and the orbit
// offer; with a scan pending, the scan report.
void CheckDistance(Game& g);

}  // namespace qv

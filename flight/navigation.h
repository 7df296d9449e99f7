#pragma once
// What the rest of the game uses of the bridge's navigation and viewer.
#include "shell/game.h"

namespace qv {

// Sets the ship's velocity towards the destination at the drive's speed.
void CheckDirection(Game& g);
// The arrival check: near a planet, the near-planet buttons and the orbit
// offer; with a scan pending, the scan report.
void CheckDistance(Game& g);

}  // namespace qv

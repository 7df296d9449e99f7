#pragma once
// The ship's course: the velocity the drives give towards the destination.
#include "state/game.h"

namespace qv {

// Sets the ship's velocity towards the destination at the drive's speed.
void CheckDirection(Game& g);

}  // namespace qv

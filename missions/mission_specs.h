#pragma once
#include "shell/game.h"

namespace qv {

// Fills the mission table for a new game.
void DefineMissionSpecs(Game& g);

}  // namespace qv

#pragma once
#include <string>

#include "shell/game.h"

namespace qv {

// Generates quadrant Quadrant (1..4) and loads its backdrop.
void RandomizeQuad(Game& g, int Quadrant);

}  // namespace qv

#pragma once
#include <string>

#include "shell/game.h"

namespace qv {

// Builds the 144 characters with their portraits.
void RandomizeCharacters(Game& g);

}  // namespace qv

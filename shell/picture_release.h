#pragma once
#include <string>

#include "shell/game.h"

namespace qv {

// Releases every picture of every screen (shutdown).
void Kraj(Game& g);

}  // namespace qv

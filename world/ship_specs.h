#pragma once
#include <string>

#include "shell/game.h"

namespace qv {

// Builds the ship catalogue: classes, hulls, components, templates.
void DefineShipSpecs(Game& g);

}  // namespace qv

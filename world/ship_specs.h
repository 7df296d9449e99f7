#pragma once
#include <string>

#include "state/game.h"

namespace qv {

// Builds the ship catalogue: classes, hulls, components, templates.
void DefineShipSpecs(Game& g);

// CompSpec(group, item, field) read as a number, as every reader of the
// catalogue converts it (0 for an empty field).
double CompSpecValue(const GameState& gs, int group, int item, int field);

}  // namespace qv

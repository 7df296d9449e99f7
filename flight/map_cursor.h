#pragma once
// The bridge's own pointer: scroll arrows on the map's edge strips, the
// selection marker on a ship a click would pick, the planet marker and the
// crosshair in navigate mode, a map cursor over the rest of the map, and the
// arrow everywhere else.
#include "state/game.h"

namespace qv {

void DrawCursor(Game& g);

}  // namespace qv

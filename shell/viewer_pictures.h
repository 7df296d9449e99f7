#pragma once
#include "state/game.h"

namespace qv {

// Loads the viewer's picture of the planet in orbit, and of the hailed ship.
void LoadOrbitPic(Game& g);
void LoadOShipOSidePic(Game& g);

}  // namespace qv

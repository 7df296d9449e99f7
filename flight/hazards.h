#pragma once
// Nebulas and asteroid fields on the star map. Inside a nebula the shields
// lose their power and the sensors see little; inside an asteroid field a
// ship whose navigator is not good enough takes damage and can be lost.
#include "state/game.h"

namespace qv {

// Draws both kinds and works out whether the ship is in one. Can lose the game.
void DrawNebulas(Game& g);

}  // namespace qv

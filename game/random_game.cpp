#include "game/random_game.h"

#include "world/quadrant.h"

namespace qv {

void RandomGame(Game& g) { RandomizeQuad(g, g.gs.QuadNum); }

}  // namespace qv

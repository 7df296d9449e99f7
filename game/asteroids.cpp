#include "game/asteroids.h"

namespace qv {

void PlaceAsteroidFields(Game& g) {
    GameState& gs = g.gs;
    for (VarNum& x : gs.AstX) x.reset();
    for (VarNum& y : gs.AstY) y.reset();
    int count = 0;
    for (int x = 0; x <= gs.QuadSize; x += AsteroidGrid) {
        for (int y = 0; y <= gs.QuadSize; y += AsteroidGrid) {
            // Every grid point takes its draw, so the draws that follow do
            // not depend on how many fields there are.
            if (Rnd(g) > AsteroidChance && count < decltype(gs.AstX)::High) {
                ++count;
                gs.AstX(count) = x;
                gs.AstY(count) = y;
            }
        }
    }
    gs.AstCount = count;
}

}  // namespace qv

#include "game/new_game.h"

namespace qv {

void EraseInfo(Game&) {}

void StartNew(Game& g) {
    g.gs.RunLoopOn = true;
}

}  // namespace qv

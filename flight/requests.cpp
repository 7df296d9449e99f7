/*
 * Each flag is cleared before its action runs, so a request is served once, and one raised during
 * that action waits for the next call.
 */
#include "flight/requests.h"

#include "combat/fight_loop.h"
#include "game/save_game.h"

namespace qv {

void StartRequestedFight(Game& g) {
    if (!g.gs.FightRequested) return;
    g.gs.FightRequested = false;
    d_FightLoop(g);
}

void SaveRequestedGame(Game& g) {
    if (!g.gs.SaveRequested) return;
    g.gs.SaveRequested = false;
    SaveGame(g);
}

}  // namespace qv

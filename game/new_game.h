#pragma once
#include "state/game.h"

namespace qv {

// Resets the player's progress before a new game.
void EraseInfo(Game& g);
// The new-game set-up behind the menu's New game (and Load with no game).
void StartNew(Game& g);

}  // namespace qv

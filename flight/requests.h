#pragma once
// What the bridge's features ask of the bridge screen: a fight that an order
// or a ship opening fire asked for, a save the SAVE GAME order asked for.
// Each is done in the same click or pass that asked.
#include "state/game.h"

namespace qv {

void StartRequestedFight(Game& g);
void SaveRequestedGame(Game& g);

}  // namespace qv

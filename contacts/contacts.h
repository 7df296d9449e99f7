#pragma once
// Other ships, hails, diplomacy and trade in space, as the bridge calls them.
#include "state/game.h"

namespace qv {

// Moves every other ship by its behaviour and draws those in sensor range;
// a hostile ship that closes in asks for a fight (and the other ships wait),
// a merchant may hail.
void DrawOtherShips(Game& g);
// The side panels: hail options (or the trade list), and the diplomacy panel.
void DrawHailMessages(Game& g);
void DrawDiplomacy(Game& g);
// Clicks on the hail options and on the trade list.
void CheckHailSel(Game& g);
void CheckTradeSel(Game& g);

}  // namespace qv

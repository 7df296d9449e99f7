#pragma once
// The bridge orders behind the officer buttons, Butt_<post>_<button>: each
// serves one fixed button and reads what it needs from the game state.
#include "state/game.h"

namespace qv {

void Butt_1_3(Game& g);  // NAV: dock with space station
void Butt_1_7(Game& g);  // NAV: deploy lander
void Butt_1_8(Game& g);  // NAV: tractor beam
void Butt_2_2(Game& g);  // COM: break communications
void Butt_2_4(Game& g);  // COM: ship scanner
void Butt_3_4(Game& g);  // TAC: combat mode
void Butt_4_2(Game& g);  // MED: medical scanner
void Butt_5_1(Game& g);  // SCI: science scanner

// The lander came down in the survey encounter: ore is mined into the hold.
void LanderDeployed(Game& g);

}  // namespace qv

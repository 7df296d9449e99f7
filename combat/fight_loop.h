#pragma once
#include <initializer_list>

#include "state/game.h"

namespace qv {

// Starts a fight against the other ship in slot OppShip: the fight's music,
// the bridge's and station's pictures released, the combat state set up, the
// fight's pictures loaded behind their loading screen and FightLoopOn set;
// the top-level loop then runs the fight's passes. An opponent that cannot
// be fought (no ship there, or a type without a race, class or hull) starts
// no fight: FightLoopOn stays false and the caller's screen goes on.
void d_FightLoop(Game& g);
// One pass of the fight screen; the last one carries out the fight's end.
void d_FightLoopPass(Game& g);
// The fight screen's click handling.
void d_CheckMouseDown(Game& g);


// A ship of one of `types` drawn at random among the quadrant's ships, each
// equally likely; 0 when there is none.
int PickOpponent(Game& g, std::initializer_list<int> types);

}  // namespace qv

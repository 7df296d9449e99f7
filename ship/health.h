#pragma once
// The crew's health and the medical officer's treatment time.
#include "state/game.h"

namespace qv {

// The player asks for treatment time for post i by a click at column x of
// its bar. Nothing happens (not even the click sound) for a post in full
// health; a vacant post takes time like any other, which waits there for
// the next officer.
void AllotTreatment(Game& g, int post, int x);
// The buttons of the treatment panel, which act only where they are drawn:
// on an infected officer above health 2, with a medical officer skilled
// enough for them.
bool CanQuarantine(const GameState& gs, int post);
bool CanCure(const GameState& gs, int post);
void SwitchQuarantine(Game& g, int post);
void CureInfection(Game& g, int post);

}  // namespace qv

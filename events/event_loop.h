#pragma once
#include "shell/game.h"

namespace qv {

// One pass of the encounter screen.
void c_EventLoopPass(Game& g);
// The encounter screen's click handling.
void c_CheckMouseDown(Game& g);

}  // namespace qv

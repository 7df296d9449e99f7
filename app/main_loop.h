#pragma once
#include "shell/do_events.h"
#include "state/game.h"
#include "state/running_screen.h"

namespace qv {

// Starts the game (the window's load) and runs the top-level loop until the
// window unloads.
void RunGame(Game& g);

// One iteration of the top-level loop: one pass of the running screen.
void RunPass(Game& g);

}  // namespace qv

#pragma once
#include "shell/game.h"

namespace qv {

// One pass of the main menu.
void b_MainMenuPass(Game& g);
// The main menu's click handling.
void CheckMenuMouseDown(Game& g);

}  // namespace qv

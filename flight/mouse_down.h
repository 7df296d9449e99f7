#pragma once
#include "shell/game.h"

namespace qv {

// The window's mouse-down handler: marks the click and hands it to the
// running screen's click handling.
void Form_MouseDown(Game& g, int button);

}  // namespace qv

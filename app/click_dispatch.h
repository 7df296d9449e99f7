#pragma once
#include "state/game.h"

namespace qv {

// The window's one mouse-button handler (1 left, 2 right, 3 middle): marks
// the click and hands it to the running screen: the fight (unless the menu
// is shown over it), the main menu, an encounter, a station, or else the
// bridge.
void Form_MouseDown(Game& g, int button);

}  // namespace qv

#pragma once
#include "state/game.h"
#include "state/running_screen.h"

namespace qv {

// Lets the window handle its pending messages: mouse and key events, then
// the timer ticks that fell due. Delivery stops after an event that changes
// the running screen, so the new screen sees nothing meant for the old one.
void DoEvents(Game& g);

}  // namespace qv

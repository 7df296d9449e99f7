#pragma once
#include "state/game.h"

namespace qv {

// The bridge's click: every control is tested in a fixed order, each
// reading the cursor afresh. The right button toggles drag scrolling.
void CheckMouseDown(Game& g, int button);

}  // namespace qv

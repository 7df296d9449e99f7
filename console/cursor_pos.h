#pragma once
// Every hit test of the bridge reads the cursor afresh from the machine and
// keeps the reading in CursorPos, where later tests of the same click find it.
#include "state/game.h"

namespace qv {

inline Point GetCursorPos(Game& g) {
    const Point at = g.platform.CursorPos();
    g.gs.CursorPos = {at.x, at.y};
    return at;
}

// The reading this click last took.
inline Point LastCursorPos(const GameState& gs) { return {gs.CursorPos.X, gs.CursorPos.Y}; }

}  // namespace qv

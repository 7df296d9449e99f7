#pragma once
#include "state/game.h"

namespace qv {

// Reads the mouse position into CursorPos and draws the game's pointer
// (the top-left 23 x 23 of CursorPic, keyed) there, cut at the right and
// bottom edges. Every screen but the bridge draws it last in its frame.
void a_DrawCursor(Game& g);

}  // namespace qv

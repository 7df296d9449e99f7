#pragma once
#include <string>

#include "shell/game.h"

namespace qv {

// Loads the 191 pictures of the bridge set as one batch.
void LoadMainBitmaps(Game& g);
// Releases the bridge set (but for the few pictures it keeps).
void UnloadMainBitmaps(Game& g);

}  // namespace qv

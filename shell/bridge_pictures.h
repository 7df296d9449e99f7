#pragma once
#include <string>

#include "state/game.h"

namespace qv {

// Loads of the bridge set: the total of its loading bar.
inline constexpr int BridgeSetSize = 191;

// Loads the 191 pictures of the bridge set as one batch. The caller opens
// and closes the batch (LoadCount 0, LoadMode 1 ... LoadMode 0).
void LoadMainBitmaps(Game& g);
// Releases the bridge set (but for the few pictures it keeps).
void UnloadMainBitmaps(Game& g);

}  // namespace qv

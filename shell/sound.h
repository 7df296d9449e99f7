#pragma once
#include <string>

#include "shell/game.h"

namespace qv {

// Plays sound effect SoundNo (1..33) on Channel (0..7, or -1 for any).
// Returns false when the request failed.
bool PlaySoundEffect(Game& g, int SoundNo, int Channel);

}  // namespace qv

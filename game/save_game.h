#pragma once
#include "shell/game.h"

namespace qv {

// Writes the running game to the sixteen save files.
void SaveGame(Game& g);
// Reads the saved game; the running game is untouched unless the whole set is valid.
// Returns true when the saved game was applied.
bool LoadGame(Game& g);

}  // namespace qv

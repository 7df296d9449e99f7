#pragma once
#include <string>

#include "shell/game.h"

namespace qv {

// Writes the running game to the sixteen save files. The set is replaced
// whole or not at all; the bridge console says which. Returns true when
// the game was saved.
bool SaveGame(Game& g);
// Reads the saved game; the running game is untouched unless the whole set is valid.
// Returns true when the saved game was applied.
bool LoadGame(Game& g);

// The folder of the save slot.
std::string SaveDir(const Game& g);

}  // namespace qv

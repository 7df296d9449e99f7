#pragma once
#include <span>
#include <string>

#include "game/save_slot.h"
#include "state/game.h"

namespace qv {

// Writes the running game to the sixteen save files. The set is replaced
// whole or not at all; the bridge console says which. Returns true when
// the game was saved. `faults` lets a test fail any step of the save.
bool SaveGame(Game& g, const SlotFaultHook& faults = {});
// Reads the saved game; the running game is untouched unless the whole set is valid.
// Returns true when the saved game was applied.
bool LoadGame(Game& g);
// The part of a load after the reading of the files: checks the sixteen
// files' contents (in slot order) and, when they hold a valid game, makes
// it the running one.
bool LoadSavedFiles(Game& g, std::span<const std::string> files);

// The folder of the save slot.
std::string SaveDir(const Game& g);

}  // namespace qv

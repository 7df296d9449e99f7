#pragma once
// The checks a saved game must pass before it replaces the running one:
// every count and index it holds lies within the table it indexes.
#include "state/game_state.h"

namespace qv {

// `loaded` holds the items read from the save files; `running` supplies
// the catalogue (built the same at every new game) that the component
// indexes point into.
bool SavedGameValid(const GameState& loaded, const GameState& running);

// The same checks but the screen flags': what must hold of any game in
// play, wherever it is, for a save of it to load.
bool GameIndexesValid(const GameState& s, const GameState& running);

}  // namespace qv

#pragma once
// The checks a saved game must pass before it replaces the running one:
// every count and index it holds lies within the table it indexes.
#include "state/game_state.h"

namespace qv {

// `loaded` holds the items read from the save files; `running` supplies
// the catalogue (built the same at every new game) that the component
// indexes point into.
bool SavedGameValid(const GameState& loaded, const GameState& running);

}  // namespace qv

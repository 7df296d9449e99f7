#pragma once
// Money the player owes: fines, fees and charges.
#include "state/game_state.h"

namespace qv {

// Takes up to `amount` from Cash and returns what was taken: all of it
// when the cash covers more, else what cash there is. A cash of 0 or below
// stays as it is.
double TakeFromCash(GameState& gs, double amount);

}  // namespace qv

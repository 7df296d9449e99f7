#pragma once
// Fields of the main menu, the new game, the hand-over table and the saved game.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct GameFields {
    bool MainMenuOn = false;
    bool NoGameRunning = false;
};

}  // namespace qv

#pragma once
// Fields of the main menu, the new game, the hand-over table and the saved game.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

// One record of the hand-over table ShipEvent.
struct ShipEventRec {
    bool Active = false;
    int16_t Param = 0;
};

struct GameFields {
    bool MainMenuOn = false;
    bool NoGameRunning = false;
    bool LoadRequested = false;
    int16_t QuadNum = 0;
    Table<ShipEventRec, 0, 30> ShipEvent;
};

}  // namespace qv

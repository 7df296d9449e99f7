#pragma once
// Fields of the main menu, the new game, the hand-over table and the saved game.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

// One record of the hand-over table ShipEvent. A screen that wants a
// hand-over turns a record on (and sets its parameter); the screen that owns
// it tests the record, acts, and turns it off again, leaving Param alone.
struct ShipEventRec {
    bool Active = false;
    int16_t Param = 0;
    VarNum Reserved;       // never read or written
    int16_t Reserved2 = 0;  // never read or written
};

// The fixed indexes of ShipEvent in real use.
enum ShipEventIndex : int {
    EvStationVisit = 12,  // docking pending or a visit in progress; Param = station section 1..8
    EvGameLost = 13,      // the game is lost; Param 1 where the loss sets it
    EvEncounter = 20,     // an encounter pending or running; Param = event number 1..18
    EvUnused30 = 30,      // only ever cleared (by the menu's Load)
};

struct GameFields {
    bool MainMenuOn = false;
    bool NoGameRunning = false;
    bool LoadRequested = false;  // the menu's Load with no game asks the new game to load
    bool SaveRequested = false;  // the bridge's SAVE GAME order asks the bridge screen to save
    int16_t QuadNum = 0;         // current quadrant and story stage 1..4
    Table<ShipEventRec, 0, 30> ShipEvent;

    // Carry nothing; kept in the save files in their places.
    int16_t GeneralReserved1 = 0;
    int16_t GeneralReserved2 = 0;
};

}  // namespace qv

// Event 12: the distress call the captain sends from the bridge. A lone
// ship offers a tow for a fee; accepting takes the ship to a station.
#include "events/scripts/event_script.h"

namespace qv {
namespace {

constexpr ScriptStage kStages[] = {
    // Cancelling is meant to be easy to hit: its answer takes every line
    // below the send order.
    {1,
     {"YOUR COMMUNICATIONS OFFICER: CAPTAIN, THE DISTRESS CALL IS READY TO GO OUT.",
      "SIR, A DISTRESS CALL IS MEANT FOR EMERGENCIES ONLY.",
      "ONCE IT IS OUT, WE MUST WAIT UNTIL A FRIENDLY VESSEL COMES TO TOW US TO",
      "THE CLOSEST STATION."},
     {"SEND THE DISTRESS CALL!",
      "CANCEL THE ORDER!"},
     {1, 2, 7}},
    {2,
     {"AFTER A WHILE A LONE SHIP ANSWERING YOUR CALL COMES WITHIN SENSOR RANGE. ITS CAPTAIN HAILS: ",
      "I CAN TOW YOUR SHIP BACK TO THE STATION, CAPTAIN. IT WILL COST YOU \x8A" "10000. DEAL?"},
     {"ACCEPT THE PROPOSAL",
      "REJECT OFFER"},
     {1, 2, 3}},
    // Nobody comes: written for a road the engine does not take yet.
    {3,
     {"A LONG TIME PASSES AFTER THE CALL, AND NO HELP COMES.",
      "YOUR HOPE FADES, AND YOUR HEALTH WITH IT.",
      "WHEN LIFE SUPPORT RUNS OUT, YOU DIE ON YOUR OWN BRIDGE."},
     {"GAME OVER"},
     {1, 2}},
    {4,
     {"THE OTHER SHIP MANOEUVRES INTO POSITION AND TAKES YOUR SHIP IN TOW.",
      "IN TIME THE TWO SHIPS REACH THE CLOSEST SPACE STATION.",
      "THEIR CAPTAIN: YOUR SHIP IS TO BE LEFT HERE FOR INSPECTION ONCE IT HAS DOCKED."},
     {"VERY GOOD"},
     {1, 2}},
};

}  // namespace

std::span<const ScriptStage> ScriptOfEvent12() { return kStages; }

}  // namespace qv

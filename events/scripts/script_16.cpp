// Event 16: at the target point of a smuggler-capture mission a convoy is
// found. Hailed and warned, the smugglers either dump their cargo or one of
// them turns to fight; the mission counts as done either way.
#include "events/scripts/event_script.h"

namespace qv {
namespace {

constexpr std::string_view kBattleStations = "ALL HANDS, BATTLE STATIONS!";

constexpr ScriptStage kStages[] = {
    {1,
     {"AS YOU NEAR THE COORDINATES OF THE MISSION, THE SENSORS PICK",
      "UP THE SIGNATURES OF SEVERAL SHIPS.",
      "A COUPLE OF MINUTES LATER THEY ARE IN SIGHT:",
      "THE CONVOY OF THE SMUGGLERS."},
     {"SCAN THEM!"},
     {1, 2}},
    {2,
     {"THE SENSOR SWEEP SHOWS THAT THE SHIPS CARRY ILLEGAL CARGO.",
      "THEY ARE THE OBJECTIVES OF YOUR MISSION."},
     {"HAIL THEM!"},
     {1, 2}},
    {3,
     {"THE HAIL CHANNEL TO THE CONVOY OPENS. YOUR MESSAGE FOLLOWS:",
      "WE BELIEVE YOUR SHIPS CARRY ILLEGAL GOODS.",
      "FEDERAL LAW FORBIDS THEIR TRANSPORT.",
      "DUMP YOUR CARGO, AND WE WILL TELL THE FLEET OFFICE",
      "THAT YOU COOPERATED."},
     {"WAIT FOR THEIR REPLY."},
     {1, 2}},
    // No answer leads here yet: the convoy flees without a warning given.
    {4,
     {"MOST OF THE CONVOY TRIES TO ESCAPE,",
      "BUT ONE SHIP CLOSES IN TO ATTACK!"},
     {kBattleStations},
     {1, 2}},
    {5,
     {"YOUR WARNING WAS CLEAR ENOUGH.",
      "MOST OF THE SHIPS DUMP THEIR ILLEGAL CARGO INTO SPACE.",
      "THE MISSION IS COMPLETE."},
     {"RETURN TO OUR LAST COURSE."},
     {1, 2}},
    {6,
     {"MOST OF THE SHIPS IGNORE YOUR WARNING AND TRY TO ESCAPE,",
      "WHILE ONE OF THEM MOVES INTO ATTACK POSITION.",
      "CAPTAIN, IT IS COMING FOR US!"},
     {kBattleStations},
     {1, 4}},
};

}  // namespace

std::span<const ScriptStage> ScriptOfEvent16() { return kStages; }

}  // namespace qv

// Event 14: at the target point of a help-trader mission a disabled freighter
// waits. Docking and repairing it completes the mission; an abort leaves the
// mission open.
#include "events/scripts/event_script.h"

namespace qv {
namespace {

// Answer 1 of stages 2 and 3; Event14's outcomes send it to stage 5, the repair that runs the
// mission check.
constexpr std::string_view kDock = "DOCK WITH THE FREIGHTER AND REPAIR IT.";
// Last answer of stages 1 to 3, each leading to stage 4; the mission stays open.
constexpr std::string_view kAbort = "ABORT THE MISSION.";

constexpr ScriptStage kStages[] = {
    {1,
     {"NEARING THE MISSION COORDINATES, YOUR SENSORS REGISTER THE",
      "SIGNATURE OF A SHIP.",
      "MINUTES LATER THE MISSION OBJECTIVE COMES INTO VISUAL RANGE:",
      "A DISABLED FREIGHTER, WAITING FOR HELP."},
     {"TRY TO HAIL THE FREIGHTER.",
      "SCAN THE FREIGHTER.",
      kAbort},
     {1, 2, 3, 4}},
    {2,
     {"THE HAIL CHANNEL TO THE DAMAGED FREIGHTER OPENS.",
      "ITS CREW WAS CLOSE TO GIVING UP: AT LAST, A RESCUE!",
      "WE CANNOT HOLD OUT MUCH LONGER, CAPTAIN.",
      "PLEASE HELP US AT ONCE!"},
     {kDock, kAbort},
     {1, 2, 3}},
    {3,
     {"THE SENSOR REPORT SHOWS MASSIVE DAMAGE TO ALL KEY SYSTEMS OF THE",
      "FREIGHTER. WITHOUT QUICK ACTION IT WILL BE FATALLY DAMAGED",
      "WITHIN MINUTES."},
     {kDock, kAbort},
     {1, 2, 3}},
    {4,
     {"ABORTING THE MISSION, CAPTAIN."},
     {"ROGER THAT"},
     {1, 2}},
    {5,
     {"YOUR SHIP DOCKS WITH THE FREIGHTER, AND YOUR CREW GOES TO WORK.",
      "AFTER A COUPLE OF HOURS OF HARD WORK THE REPAIRS ARE FINISHED AND",
      "THE KEY SYSTEMS OF THE FREIGHTER ARE BACK TO LIFE.",
      "ITS CREW THANKS YOU. THE MISSION IS COMPLETE."},
     {"TEN FOUR"},
     {1, 2}},
};

}  // namespace

// Returns a span over this file's static array, so it stays valid after the call.
std::span<const ScriptStage> ScriptOfEvent14() { return kStages; }

}  // namespace qv

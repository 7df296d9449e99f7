// Event 17: at the target point of a rescue mission a life pod drifts near
// pirate ships. Event 15 is its twin with federal ships in their place: the
// two tables differ in the four lines that name the ships, nowhere else.
#include "events/scripts/event_script.h"

namespace qv {
namespace {

constexpr ScriptStage kStages[] = {
    {1,
     {"YOUR SENSORS PICK UP THE FAINT SIGNAL OF A LIFE POD.",
      "CLOSING IN, YOU SEE THE POD ON YOUR SCREEN.",
      "CAPTAIN, THERE ARE PIRATE SHIPS CLOSE BY. WE HAD BETTER HURRY.",
      "WHAT ARE YOUR ORDERS?"},
     {"SCAN THE LIFE POD."},
     {1, 2}},
    {2,
     {"THE SCAN CONFIRMS IT: THE POD CARRIES THE OBJECTIVE OF THE MISSION.",
      "THE MAN ABOARD IS A LITTLE SHAKEN, BUT HE WILL BE FINE",
      "ONCE WE DOCK AT A SPACE STATION."},
     {"LOCK THE TRACTOR BEAM ON THE POD."},
     {1, 2}},
    {3,
     {"THE TRACTOR BEAM SETS THE POD DOWN IN THE CARGO BAY.",
      "THE PASSENGER THANKS YOU: CAPTAIN, PLEASE BE QUICK, MY TIME IS SHORT.",
      "AND I MUST ASK YOU TO AVOID ANY PIRATE SHIPS ON OUR WAY.",
      "BELIEVE ME, CAPTAIN, RUNNING INTO A PIRATE",
      "RAID WOULD SUIT NEITHER OF US.",
      "THE MISSION IS COMPLETE."},
     {"COPY THAT"},
     {1, 2}},
};

}  // namespace

std::span<const ScriptStage> ScriptOfEvent17() { return kStages; }

}  // namespace qv

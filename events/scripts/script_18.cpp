// Event 18: a hailed captain, offered assistance, proposes a joint strike on
// a pirate band. The ally leaves the last pirate to the player.
#include "events/scripts/event_script.h"

namespace qv {
namespace {

constexpr ScriptStage kStages[] = {
    {1,
     {"THE CAPTAIN OF THE OTHER SHIP WELCOMES YOUR OFFER:",
      "THEN JOIN US IN AN ATTACK ON A BAND OF PIRATES.",
      "THEY ARE A SERIOUS THREAT TO THE SECURITY OF",
      "THIS REGION. WHAT IS YOUR ANSWER, CAPTAIN?"},
     {"OFFER ASSISTANCE",
      "DECLINE MISSION"},
     {1, 2, 3}},
    {2,
     {"THE OTHER CAPTAIN AGREES: FOLLOW US, CAPTAIN.",
      "YOUR SHIP JOINS THE FORMATION",
      "AND HEADS FOR THE TARGET COORDINATES."},
     {"CLOSE IN FOR COMBAT."},
     {1, 2}},
    {3,
     {"YOUR MESSAGE:",
      "THIS IS NOT WHAT I HAD IN MIND, CAPTAIN.",
      "I MUST DECLINE YOUR PROPOSAL.",
      "I WISH YOU A VOYAGE WITHOUT TROUBLE."},
     {"CLOSE THE HAIL CHANNEL."},
     {1, 2}},
    {4,
     {"BOTH SHIPS PREPARE TO ENGAGE THE ENEMY.",
      "THE ATTACKS OF YOUR ALLY DESTROY MOST OF THE PIRATE",
      "SHIPS. THE ONE THAT REMAINS IS LEFT TO YOU.",
      "CAPTAIN, IT IS ALL OURS."},
     {"ATTACK THE REMAINING SHIP"},
     {1, 2}},
};

}  // namespace

std::span<const ScriptStage> ScriptOfEvent18() { return kStages; }

}  // namespace qv

#pragma once
// The rules every part of a mission's road reads the same way: the
// captain's level, what completes each type and how it is paid, and the
// words and coordinates the boards, briefings and the bridge panel show.
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace qv {

// Boards: the meeting lounge, the three guilds and a pirate station's lounge.
enum MissionBoard : int { BoardLounge = 1, BoardExploration = 2, BoardMerchant = 3, BoardMercenary = 4, BoardPirate = 5 };

// The captain's level 1..10 from the experience points.
int PlayerLevel(const GameState& gs);

// How a held mission is paid at a docking.
enum class PayRule { None, Status1, Status3, Delivery };
PayRule PayRuleOf(int type);
// The progress code at which a mission is done: 3 for the two-objective
// missions, 1 for the rest (deliveries are paid on docking instead and
// never reach it). 0 for no mission.
int DoneCode(int type);
// The mission is done and waits for its payment.
bool MissionDone(const GameState& gs, int slot);

// The encounter a mission's point starts (0 none).
int PointEncounterOf(int type);

// The record of the mission held in slot 1..2 (record 0 for an empty slot).
inline const MissRec& HeldMission(const GameState& gs, int slot) { return gs.MissSpec(gs.MissCurrent(slot)); }

// A world point as the game writes it: "(23,41)", hundreds of units cut.
std::string PointText(double x, double y);
// The planet type words of the briefings and the panel ("" for no type).
std::string_view PlanetClassWord(int type);

// A mission text with the record's values put in: {R} the reward, {A} the
// amount, {N} the target planet's name, {P} the mission point, {P1} and {P2}
// the patrol points, {RP} the route's point (its first patrol point), {W1}
// and {W2} the planet type words; '$' is the credits sign.
std::string FillMissionText(const GameState& gs, const MissRec& m, std::string_view text);

// Whole-number money and points in plain digits.
std::string Digits(double v);

}  // namespace qv

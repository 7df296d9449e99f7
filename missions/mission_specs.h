#pragma once
// The mission table: every mission a quadrant can offer, built from the
// planets, stations and base prices of the quadrant the ship is in.
#include "state/game.h"

namespace qv {

// Records 1..380 are defined; 381..500 stay empty and are never offered.
inline constexpr int DefinedMissions = 380;

// Fills the mission table for the current quadrant (a new game).
void DefineMissionSpecs(Game& g);

// A new quadrant: the table is built anew from its planets, so that every
// target of an offer lies where the player is. The two held missions follow
// the ship: they keep their cargo, reward and experience (so the hold they
// reserved stays exact) and their progress, take their targets in the new
// quadrant, and those not yet done are set up there again.
void MissionsEnterQuadrant(Game& g);

}  // namespace qv

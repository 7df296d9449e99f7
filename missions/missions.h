#pragma once
// Missions as the bridge uses them.
#include "state/game.h"

namespace qv {

// The bridge: markers of the held missions' points on the star map, the
// mission panel, the points reached in flight, and the panel's decline
// buttons.
void DrawMissionObjectives(Game& g);
void DrawCurrentMissions(Game& g);
void CheckPatrolPoint(Game& g);
void CheckMissionDecline(Game& g);
// Gives up the mission in slot Miss (1 or 2) for a third of its reward.
void DeclineMission(Game& g, int Miss);

// Moves the held missions on by event MType: 1 a cargo pod pulled aboard,
// 2 a planet scanned, 3 an asteroid field scanned, 4 a nebula scanned,
// 5 the planet orbited surveyed, 6 the encounter at a mission point played
// out. True only when a tractored pod was a mission's.
bool CheckMission(Game& g, int MType);

}  // namespace qv

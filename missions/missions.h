#pragma once
// Missions as the bridge and the station use them.
#include "shell/game.h"

namespace qv {

// The bridge: markers of the accepted missions' targets on the map, the
// mission panel, patrol points reached, and the panel's decline buttons.
void DrawMissionObjectives(Game& g);
void DrawCurrentMissions(Game& g);
void CheckPatrolPoint(Game& g);
void CheckMissionDecline(Game& g);
// A mission event (1 pod tractored, 2 planet scan, 3 asteroid scan,
// 4 nebula scan, 5 planet scan from orbit).
void CheckMission(Game& g, int MType);

}  // namespace qv

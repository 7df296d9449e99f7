// No mission can be accepted yet (the mission table is empty), so the bridge
// has no mission to mark, track or decline; the panel shows an empty list.
#include "missions/missions.h"

namespace qv {

namespace {
constexpr int MissionPanel = 13;
constexpr int PanelX = 380, PanelY = 277, PanelSize = 130;
}  // namespace

void DrawMissionObjectives(Game&) {}

void DrawCurrentMissions(Game& g) {
    BltFast(g.platform.BackBuffer(), PanelX, PanelY, g.gs.PanelPic(MissionPanel).get(),
            SrcRect{0, 0, PanelSize, PanelSize}, BlitMode::Opaque);
}

void CheckPatrolPoint(Game&) {}
void CheckMissionDecline(Game&) {}
void CheckMission(Game&, int) {}

}  // namespace qv

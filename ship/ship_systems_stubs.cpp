// Stand-ins until the ship systems are built.
#include "ship/ship_systems.h"

namespace qv {

void UpdateHealth(Game&) {}
void UpdateRepair(Game&) {}
void UpdateEnergy(Game&) {}
void UpdateUpgrade(Game&) {}
void CheckPowerOverload(Game&) {}
void HandleShipEvent7(Game&) {}
void HandleShipEvent8(Game&) {}
void EventHandler(Game&) {}
// Advances the game clock by one time step, counting an unset value as 0: GameHours 10 with
// TimeStep 0.5 becomes 10.5, and an unset GameHours with TimeStep 2 becomes 2.
void Timer1_Timer(Game& g) { g.gs.GameHours = g.gs.GameHours.value_or(0) + g.gs.TimeStep.value_or(0); }
void DrawToolsIcons(Game&) {}
void DrawTime(Game&) {}
void DrawGuildMembership(Game&) {}
void DrawCrewInfo(Game&) {}
void DrawSoftwareOnBoard(Game&) {}
void DrawResearchList(Game&) {}
void DrawMedicalList(Game&) {}
void DrawCargoList(Game&) {}
void DrawUnfitted(Game&) {}
void DrawQuarantineList(Game&) {}
void DrawEnergyList(Game&) {}
void DrawEngineerAdd(Game&) {}
void DrawMaintnanceList(Game&) {}
void DrawShipStatus(Game&) {}
void CheckVirus(Game&) {}
void AddDebris(Game&) {}
void CheckResearchMouseDown(Game&) {}
void CheckShipPanels(Game&) {}
void CheckUnfitted(Game&) {}

}  // namespace qv

#include "bridge/orders.h"
namespace qv {
void Butt_3_8(Game&) {}
}  // namespace qv

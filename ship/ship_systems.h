#pragma once
// The ship's systems as the bridge uses them: the per-pass rules, the clock,
// the lost-game handler, the side panels and their clicks.
#include "state/game.h"

namespace qv {

// Per-pass rules, run while nothing holds the bridge.
void UpdateHealth(Game& g);
void UpdateRepair(Game& g);
void UpdateEnergy(Game& g);
void UpdateUpgrade(Game& g);
void CheckPowerOverload(Game& g);
// The hand-over records of the ship: while record 4 is on the crew weakens,
// records 7 and 8 are an injury and a malfunction waiting for their handler.
enum ShipRecord : int { EvCrewWeakened = 4, EvInjury = 7, EvMalfunction = 8 };
// The handlers of hand-over records 7 (severe injury) and 8 (malfunction).
void HandleShipEvent7(Game& g);
void HandleShipEvent8(Game& g);

// The lost game: with record 13 set, the death picture and the main menu.
void EventHandler(Game& g);

// Drawing: the tool icons and the clock with its day rules.
void DrawToolsIcons(Game& g);
void DrawTime(Game& g);

// The side panels, each drawn while its button is on.
void DrawGuildMembership(Game& g);
void DrawCrewInfo(Game& g);
void DrawSoftwareOnBoard(Game& g);
void DrawResearchList(Game& g);
void DrawMedicalList(Game& g);
void DrawCargoList(Game& g);
void DrawUnfitted(Game& g);
void DrawQuarantineList(Game& g);
void DrawEnergyList(Game& g);
void DrawEngineerAdd(Game& g);
void DrawMaintnanceList(Game& g);
void DrawShipStatus(Game& g);

// The medical scan behind the MEDICAL SCANNER order: viruses on debris and
// pods within 20 units, and on the planet in orbit.
void CheckVirus(Game& g);
// Debris pulled aboard by the tractor beam becomes a spare component, when
// a slot is free and the hull can carry it.
void AddDebris(Game& g);

// Panel clicks: the research list, the click zones of the cargo,
// maintenance, power, medical and treatment panels, and the spares' arrows.
// `button` is the mouse button of the click (2 the right one, which the
// cargo hold and the maintenance bars ignore).
void CheckResearchMouseDown(Game& g);
void CheckShipPanels(Game& g, int button = 1);
void CheckUnfitted(Game& g);

}  // namespace qv

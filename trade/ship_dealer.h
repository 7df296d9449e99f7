#pragma once
// The ship dealer, station section 4, as the station calls it.
#include "state/game.h"

namespace qv {

// Fills the dealer's stock for the docked station (once on docking).
void a_DetermineStationEquip(Game& g);
// The dealer's click handling; its exit returns to the lobby.
void a_CheckMouseDown4(Game& g);
// The dealer's draws: the selected item's turning picture, the hardpoint
// list, the item's data, the tab highlight, the stock of the open tab, the
// action buttons, cash and carry.
void a_DrawCompAnim(Game& g);
void a_DrawHardPList(Game& g);
void a_DrawCompInfo(Game& g);
void a_DrawGroupSelection(Game& g);
void a_DrawStationEquip(Game& g);
void a_DrawDealerButts(Game& g);
void a_DrawCashCarry(Game& g);
// The last departure check: no component on a hardpoint the hull lacks.
void a_CheckOverFit(Game& g);
// After a refit: the energy systems start again from the new fitting.
void a_ResetEnergy(Game& g);

// The dealer's trades, each on one click of an action strip with the
// current tab and selection.
void a_BuyComp(Game& g);
void a_CompSell(Game& g);
// The spares: fit the selected one to the first free hardpoint, or sell it.
void a_CheckFit(Game& g);
void a_SellUnfitted(Game& g);
// One step of repair of the selected component, or of the hull.
void a_CompRepair(Game& g);
void a_HullRepair(Game& g);
// Buys the hull of the selected hull row, the old hull taken in exchange.
void a_PurchaseShipHull(Game& g);
// Moves components off hardpoints the hull lacks onto free ones.
void a_ReArrangeHardPoints(Game& g);

}  // namespace qv

// Stand-ins until the ship dealer is built.
#include "trade/ship_dealer.h"

namespace qv {

void a_DetermineStationEquip(Game&) {}
void a_CheckMouseDown4(Game&) {}
void a_DrawCompAnim(Game&) {}
void a_DrawHardPList(Game&) {}
void a_DrawCompInfo(Game&) {}
void a_DrawGroupSelection(Game&) {}
void a_DrawStationEquip(Game&) {}
void a_DrawDealerButts(Game&) {}
void a_DrawCashCarry(Game&) {}
void a_CheckOverFit(Game&) {}
void a_ResetEnergy(Game&) {}

}  // namespace qv

// Components bought onto the first free hardpoint, fitted components sold
// by their wear, and the spares fitted or sold for a tenth of their price.
#include "shell/sound.h"
#include "trade/dealer_rules.h"
#include "trade/ship_dealer.h"

namespace qv {

namespace {

// A fitted spare comes out of the store worn: 5 to 14 condition points.
constexpr int SpareCondition = 5;
constexpr int SpareConditionSpread = 10;
constexpr double SparePriceShare = 10;

void Click(Game& g) { PlaySoundEffect(g, SndClick, 1); }

// The spare slot the selection names, 0 when it names none holding a spare.
int SelectedSpare(const GameState& gs) {
    const int k = gs.DealerSel - SelListRow;
    return gs.DealerGroup == TabSpares && k >= 1 && k <= SpareSlots && gs.Unfitted(k, 1) != 0 ? k : 0;
}

void BuyOnto(Game& g, int i, int group, int item) {
    GameState& gs = g.gs;
    Click(g);
    FitFresh(gs, i, group, item, CompFullCondition(gs, group, item));
    AddToCash(gs, -CompCost(gs, group, item));
    Add(gs.ShipCarryFree, -CompWeight(gs, group, item));
    a_ResetEnergy(g);
}

}  // namespace

void a_BuyComp(Game& g) {
    GameState& gs = g.gs;
    const int group = gs.DealerGroup, row = gs.DealerSel - SelListRow;
    if (!IsComponentTab(group) || row < 1 || row > 10) return;
    const int item = gs.StationEquip(group, row);
    if (item == 0) return;

    const double cost = CompCost(gs, group, item), weight = CompWeight(gs, group, item);
    if (cost > gs.Cash.value_or(0)) {
        PlaySoundEffect(g, SndNoMoney, 6);
    } else if (weight > gs.ShipCarryFree) {
        PlaySoundEffect(g, SndTooHeavy, 5);
    } else if (const int i = FirstFreeHardpoint(gs)) {
        BuyOnto(g, i, group, item);
    } else {
        // Refused: only the refusal is heard, not the click of a sale.
        PlaySoundEffect(g, SndNoHardpoint, 7);
    }
    // The selection stays: each further click buys another.
    a_ReArrangeHardPoints(g);
}

void a_CompSell(Game& g) {
    GameState& gs = g.gs;
    const int h = gs.DealerSel;
    const int group = gs.HardpointComp(h, 1), item = gs.HardpointComp(h, 2);
    Click(g);
    double price = 0, weight = 0;
    if (group != 0) {
        const double full = CompFullCondition(gs, group, item);
        // Multiplied out before the division, so that a whole price stays whole.
        if (full > 0) price = WholePart(CompCost(gs, group, item) * gs.HardpointCond(h).value_or(0) / full);
        weight = CompWeight(gs, group, item);
    }
    UpgradeRec& research = gs.HardpointUpgrade(h);
    research.Upgraded = false;
    research.Researching = false;
    research.Progress = 0.0;
    AddToCash(gs, price);
    Add(gs.ShipCarryFree, weight);
    gs.HardpointComp(h, 1) = 0;
    gs.DealerSel = 0;
    a_ResetEnergy(g);
    a_ReArrangeHardPoints(g);
}

void a_CheckFit(Game& g) {
    GameState& gs = g.gs;
    const int k = SelectedSpare(gs);
    if (k == 0) return;
    const int i = FirstFreeHardpoint(gs);
    if (i == 0) return;
    const int group = gs.Unfitted(k, 1), item = gs.Unfitted(k, 2);
    FitFresh(gs, i, group, item, SpareCondition + IntPart(Rnd(g) * SpareConditionSpread));
    gs.Unfitted(k, 1) = 0;
    gs.Unfitted(k, 2) = 0;
    // The spares above move down one slot; a gap below stays.
    for (int j = k; j < SpareSlots; ++j) {
        if (gs.Unfitted(j + 1, 1) == 0) continue;
        gs.Unfitted(j, 1) = gs.Unfitted(j + 1, 1);
        gs.Unfitted(j, 2) = gs.Unfitted(j + 1, 2);
        gs.Unfitted(j + 1, 1) = 0;
        gs.Unfitted(j + 1, 2) = 0;
    }
    gs.DealerSel = 0;
}

void a_SellUnfitted(Game& g) {
    GameState& gs = g.gs;
    const int k = SelectedSpare(gs);
    Click(g);
    if (k != 0) {
        const int group = gs.Unfitted(k, 1), item = gs.Unfitted(k, 2);
        Add(gs.ShipCarryFree, CompWeight(gs, group, item));
        AddToCash(gs, Round(CompCost(gs, group, item) / SparePriceShare));
        gs.Unfitted(k, 1) = 0;
        gs.Unfitted(k, 2) = 0;
    }
    gs.DealerSel = 0;
}

}  // namespace qv

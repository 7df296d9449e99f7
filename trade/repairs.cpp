// Paid repairs at the dealer, one step a click: a tenth of a component's
// full condition, or a hundredth of the hull's points.
#include "shell/sound.h"
#include "trade/dealer_rules.h"
#include "trade/ship_dealer.h"

namespace qv {

namespace {

// A component step costs 1/142 of its price, a hull step 224 parts in
// 100000 of the hull's: written as fractions of whole numbers, so that a
// whole price stays whole.
constexpr double ComponentStepShare = 142;
constexpr double HullStepParts = 224, HullStepScale = 100000;
constexpr double ComponentSteps = 10;
constexpr float HullSteps = 100;

}  // namespace

void a_CompRepair(Game& g) {
    GameState& gs = g.gs;
    const int h = gs.DealerSel;
    const int group = gs.HardpointComp(h, 1), item = gs.HardpointComp(h, 2);
    const double full = CompFullCondition(gs, group, item);
    if (full <= 0) return;  // nothing fitted there to repair
    const double price = CompCost(gs, group, item) / ComponentStepShare;
    if (price > gs.Cash.value_or(0)) {
        PlaySoundEffect(g, SndNoMoney, 6);
        return;
    }
    VarNum& cond = gs.HardpointCond(h);
    cond = cond.value_or(0) + full / ComponentSteps;
    // The step that reaches full condition is not charged.
    if (WholePart(*cond * 100 / full) >= 100) {
        PlaySoundEffect(g, SndClick, 1);
        cond = full;
        return;
    }
    AddToCash(gs, -price);
    PlaySoundEffect(g, SndClick, 1);
}

void a_HullRepair(Game& g) {
    GameState& gs = g.gs;
    if (gs.ShipHullMax == 0) return;  // no hull
    const double hull = gs.ShipHull.value_or(0);
    const double percent = WholePart(hull * 100 / gs.ShipHullMax);
    const double price = gs.HullCost(gs.ShipHullId(1), gs.ShipHullId(2)) * HullStepParts / HullStepScale;
    const double cash = gs.Cash.value_or(0);
    if (cash >= price && percent < 100) {
        AddToCash(gs, -price);
        // The last step may pass the maximum; the flight loop clamps it.
        gs.ShipHull = hull + static_cast<double>(static_cast<float>(gs.ShipHullMax) / HullSteps);
    } else if (cash < price) {
        PlaySoundEffect(g, SndNoMoney, 5);
    } else {
        PlaySoundEffect(g, SndClick, 1);
    }
}

}  // namespace qv

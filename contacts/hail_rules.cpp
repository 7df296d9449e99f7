#include "contacts/hail_rules.h"

#include <cmath>

#include "contacts/random_pick.h"
#include "contacts/trade_goods.h"
#include "state/nearby.h"

namespace qv {

void RollMerchantStock(Game& g) {
    GameState& gs = g.gs;
    for (const TradeGood& good : TradeGoods) {
        int16_t units = 0;
        if (good.StockRoll > 0 && Rnd(g) > 0.5) units = static_cast<int16_t>(std::floor(Rnd(g) * good.StockRoll));
        gs.*good.Stock = units;
    }
}

void ChartFromExchange(Game& g) {
    GameState& gs = g.gs;
    const int planets = static_cast<int>(std::floor(Rnd(g) * 4)) + 1;
    for (int n = 0; n < planets; ++n) {
        const int p = PickOneOf(g, 1, gs.PlanCount, [&](int k) { return !gs.PlanCharted(k); });
        if (p == 0) return;
        gs.PlanCharted(p) = true;
    }
}

namespace {

constexpr double CreditsPerPoint = 3;

// A research the science officer is still working on.
bool InResearch(const GameState& gs, int i) {
    const UpgradeRec& u = gs.HardpointUpgrade(i);
    return u.Researching && !u.Upgraded && gs.HardpointComp(i, 1) != 0 && u.Progress.value_or(0) < 100;
}

}  // namespace

Assist AssistResearch(Game& g) {
    GameState& gs = g.gs;
    Assist result;
    for (int i = 1; i <= gs.ShipHardpoints; ++i) {
        if (!InResearch(gs, i)) continue;
        UpgradeRec& u = gs.HardpointUpgrade(i);
        const double p = u.Progress.value_or(0);
        const double cost = std::floor((100 - p) * CreditsPerPoint);
        if (gs.Cash.value_or(0) < cost) {
            result = {AssistOutcome::TooLittleCash, cost};
            continue;
        }
        u.Progress = p + (100 - p) / 2;
        gs.Cash = gs.Cash.value_or(0) - cost;
        return {AssistOutcome::Helped, cost};
    }
    return result;
}

namespace {

// A pod slot that holds no pod: nothing places a pod outside the quadrant
// or on its edge.
bool PodSlotEmpty(const GameState& gs, int k) {
    const int x = gs.PodX(k), y = gs.PodY(k);
    return x <= 0 || y <= 0 || x >= gs.QuadSize || y >= gs.QuadSize;
}

// The cargo of a current mission, lying on the mission's point.
bool MissionCargo(const GameState& gs, int k) {
    for (int m = 1; m <= 2; ++m) {
        if (gs.MissCurrent(m) == 0) continue;
        const MissRec& miss = gs.MissSpec(gs.MissCurrent(m));
        if (miss.X != 0 && gs.PodX(k) == miss.X && gs.PodY(k) == miss.Y) return true;
    }
    return false;
}

// A pod the player can neither see nor be looking for.
bool PodUnknown(const GameState& gs, int k) {
    return !(ShipDistance(gs, gs.PodX(k), gs.PodY(k)) < gs.SensorRange) && !MissionCargo(gs, k);
}

}  // namespace

int DumpCargoPod(Game& g, double x, double y) {
    GameState& gs = g.gs;
    constexpr int Pods = 50;
    int k = PickOneOf(g, 1, Pods, [&](int s) { return PodSlotEmpty(gs, s); });
    if (k == 0) k = PickOneOf(g, 1, Pods, [&](int s) { return PodUnknown(gs, s); });
    if (k == 0) return 0;
    Store(gs.PodX(k), x);
    Store(gs.PodY(k), y);
    return k;
}

}  // namespace qv

// The ship's fitting as the dealer keeps it: the catalogue values every
// trade reads, a component put on a hardpoint, components moved off the
// hardpoints a smaller hull lacks, and the energy started afresh.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "ship/course.h"
#include "ship/energy.h"
#include "trade/dealer_rules.h"
#include "trade/ship_dealer.h"
#include "world/catalogue.h"
#include "world/ship_specs.h"

namespace qv {

namespace {

constexpr int FieldCost = 3;
constexpr int FieldAmmo = 10;
// Life support keeps its allotment through a refit; each percent costs a
// unit of the generators' power.
constexpr double LifeSupportAllot = 100;

// A component leaving hardpoint `from` for hardpoint `to` takes with it
// what belongs to it: its condition, its missiles, its repair time and its
// research.
void MoveComponent(GameState& gs, int from, int to) {
    gs.HardpointComp(to, 1) = gs.HardpointComp(from, 1);
    gs.HardpointComp(to, 2) = gs.HardpointComp(from, 2);
    gs.HardpointCond(to) = gs.HardpointCond(from);
    gs.HardpointAmmo(to) = gs.HardpointAmmo(from);
    gs.HardpointRepair(to) = gs.HardpointRepair(from);
    gs.HardpointUpgrade(to) = gs.HardpointUpgrade(from);
    gs.HardpointComp(from, 1) = 0;
    gs.HardpointComp(from, 2) = 0;
    gs.HardpointRepair(from) = 0;
    gs.HardpointUpgrade(from) = UpgradeRec{false, 0.0, 0.0, false};
}

}  // namespace

double CompCost(const GameState& gs, int group, int item) { return CompSpecValue(gs, group, item, FieldCost); }

double CompFullCondition(const GameState& gs, int group, int item) {
    return CompSpecValue(gs, group, item, CompMaxCondField(group));
}

double CompAmmo(const GameState& gs, int group, int item) {
    return group == CompLauncher ? CompSpecValue(gs, group, item, FieldAmmo) : 0;
}

int FirstFreeHardpoint(const GameState& gs) {
    for (int i = 1; i <= gs.ShipHardpoints; ++i)
        if (gs.HardpointComp(i, 1) == 0) return i;
    return 0;
}

void FitFresh(GameState& gs, int i, int group, int item, double condition) {
    gs.HardpointComp(i, 1) = static_cast<int16_t>(group);
    gs.HardpointComp(i, 2) = static_cast<int16_t>(item);
    gs.HardpointCond(i) = condition;
    Store(gs.HardpointAmmo(i), CompAmmo(gs, group, item));
    gs.HardpointRepair(i) = 0;
    gs.HardpointUpgrade(i) = UpgradeRec{false, 0.0, 0.0, false};
}

double WholePart(double v) { return std::floor(v + 1e-9 * std::max(1.0, std::abs(v))); }

void AddToCash(GameState& gs, double amount) {
    double cash = gs.Cash.value_or(0) + amount;
    // Micro-credits are far finer than any price and far coarser than the
    // remainders of binary arithmetic.
    if (std::abs(cash) < 1e9) cash = std::round(cash * 1e6) / 1e6;
    gs.Cash = cash;
}

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

void a_ReArrangeHardPoints(Game& g) {
    GameState& gs = g.gs;
    for (int i = gs.ShipHardpoints + 1; i <= MostHardpoints; ++i) {
        if (gs.HardpointComp(i, 1) == 0) continue;
        if (const int k = FirstFreeHardpoint(gs)) MoveComponent(gs, i, k);
    }
}

void a_ResetEnergy(Game& g) {
    GameState& gs = g.gs;
    for (VarNum* e : {&gs.EnergyWeaponsAllot, &gs.EnergyWeaponsLevel, &gs.EnergyShieldsAllot,
                      &gs.EnergyShieldsLevel, &gs.EnergyPropulsionAllot, &gs.EnergyPropulsionLevel,
                      &gs.EnergySensorAllot, &gs.EnergySensorLevel})
        *e = 0.0;
    gs.EnergyLifeSupportAllot = LifeSupportAllot;
    DistributeEnergy(g);
    gs.EnergySpare = gs.EnergySpare.value_or(0) - LifeSupportAllot;
    gs.DestX = gs.ShipX;
    gs.DestY = gs.ShipY;
    CheckDirection(g);
}

}  // namespace qv

#include "ship/energy.h"

#include "world/ship_specs.h"

namespace qv {

namespace {

constexpr int GroupComputer = 2;
constexpr int GroupPowerPlant = 4;
constexpr int FieldComputerDraw = 5;
constexpr int FieldPowerOutput = 7;

}  // namespace

void DistributeEnergy(Game& g) {
    GameState& gs = g.gs;
    double spare = 0;
    for (int i = 1; i <= gs.ShipHardpoints; ++i) {
        const int group = gs.HardpointComp(i, 1), item = gs.HardpointComp(i, 2);
        if (group == GroupPowerPlant) spare += CompSpecValue(gs, group, item, FieldPowerOutput);
        if (group == GroupComputer) spare -= CompSpecValue(gs, group, item, FieldComputerDraw);
    }
    gs.EnergySpare = spare;
}

}  // namespace qv

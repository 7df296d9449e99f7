#include "ship/energy.h"

#include <cstdlib>

namespace qv {

namespace {

constexpr int GroupComputer = 2;
constexpr int GroupPowerPlant = 4;
constexpr int FieldComputerDraw = 5;
constexpr int FieldPowerOutput = 7;

// Catalogue values are texts; a reader takes the number they begin with.
double CatalogueNumber(const GameState& gs, int group, int item, int field) {
    return std::strtod(gs.CompSpec(group, item, field).c_str(), nullptr);
}

}  // namespace

void DistributeEnergy(Game& g) {
    GameState& gs = g.gs;
    double spare = 0;
    for (int i = 1; i <= gs.ShipHardpoints; ++i) {
        const int group = gs.HardpointComp(i, 1), item = gs.HardpointComp(i, 2);
        if (group == GroupPowerPlant) spare += CatalogueNumber(gs, group, item, FieldPowerOutput);
        if (group == GroupComputer) spare -= CatalogueNumber(gs, group, item, FieldComputerDraw);
    }
    gs.EnergySpare = spare;
}

}  // namespace qv

/*
 * Reads the player's fitted components through the catalogue. Each hardpoint i holds a group in
 * HardpointComp(i, 1) and an item in HardpointComp(i, 2), and every helper here looks up catalogue
 * values or names by that pair. Sums and counts scan hardpoints 1..ShipHardpoints, so a hardpoint
 * past ShipHardpoints is never read.
 */
#include "ship/components.h"

#include "ship/panel.h"
#include "world/catalogue.h"
#include "world/ship_specs.h"

namespace qv {

namespace {
// Catalogue field 1 of a component holds its name.
constexpr int FieldName = 1;
}

double FittedSum(const GameState& gs, int group, int field) {
    double sum = 0;
    for (int i = 1; i <= gs.ShipHardpoints; ++i)
        if (gs.HardpointComp(i, 1) == group) sum += CompSpecValue(gs, group, gs.HardpointComp(i, 2), field);
    return sum;
}

int FittedCount(const GameState& gs, int group) {
    int n = 0;
    for (int i = 1; i <= gs.ShipHardpoints; ++i)
        if (gs.HardpointComp(i, 1) == group) ++n;
    return n;
}

double MaxCondition(const GameState& gs, int i) {
    const int group = gs.HardpointComp(i, 1);
    return CompSpecValue(gs, group, gs.HardpointComp(i, 2), CompMaxCondField(group));
}

double CompWeight(const GameState& gs, int group, int item) {
    return CompSpecValue(gs, group, item, CompWeightField(group));
}

void ClearHardpoint(GameState& gs, int i) {
    gs.HardpointComp(i, 1) = 0;
    gs.HardpointRepair(i) = 0;
    // Only the group is cleared; the item number in HardpointComp(i, 2) is left as it was.
    gs.HardpointUpgrade(i) = UpgradeRec{false, 0.0, 0.0, false};
}

double HardpointWeight(const GameState& gs, int i) {
    return CompWeight(gs, gs.HardpointComp(i, 1), gs.HardpointComp(i, 2));
}

std::string CompName(const GameState& gs, int group, int item) { return UCase(gs.CompSpec(group, item, FieldName)); }

std::string HardpointName(const GameState& gs, int i) {
    return CompName(gs, gs.HardpointComp(i, 1), gs.HardpointComp(i, 2));
}

}  // namespace qv

// A new hull for the old one taken back at its full price, and the
// departure check that no component sits on a hardpoint the hull lacks.
#include <algorithm>
#include <array>

#include "shell/sound.h"
#include "state/player_fields.h"
#include "terminal/terminal.h"
#include "trade/dealer_rules.h"
#include "trade/ship_dealer.h"

namespace qv {

namespace {

constexpr int OverFitPrompt = 512;

// Missions whose goods travel in the hold, reserved there when accepted.
constexpr std::array<int, 11> CargoMissionTypes = {1, 2, 3, 4, 5, 8, 9, 25, 26, 27, 28};

// Hold units taken by goods and by the cargo of the missions held.
double HoldInUse(const GameState& gs) {
    double units = 0;
    for (int16_t GameState::*c : CargoHold) units += gs.*c;
    for (int s = 1; s <= 2; ++s) {
        const int m = gs.MissCurrent(s);
        if (m == 0) continue;
        const MissRec& mission = gs.MissSpec(m);
        if (std::find(CargoMissionTypes.begin(), CargoMissionTypes.end(), mission.Type) != CargoMissionTypes.end())
            units += mission.Amount;
    }
    return units;
}

// Weight aboard: every fitted component, on hardpoints the hull has or
// not, and the spares.
double WeightAboard(const GameState& gs) {
    double weight = 0;
    for (int i = 1; i <= MostHardpoints; ++i)
        if (gs.HardpointComp(i, 1) != 0) weight += CompWeight(gs, gs.HardpointComp(i, 1), gs.HardpointComp(i, 2));
    for (int k = 1; k <= SpareSlots; ++k)
        if (gs.Unfitted(k, 1) != 0) weight += CompWeight(gs, gs.Unfitted(k, 1), gs.Unfitted(k, 2));
    return weight;
}

void FitHull(Game& g, int race, int cls) {
    GameState& gs = g.gs;
    AddToCash(gs, gs.HullCost(gs.ShipHullId(1), gs.ShipHullId(2)) - gs.HullCost(race, cls));
    // The energy is reset while the old hull's hardpoints still count.
    a_ResetEnergy(g);
    gs.ShipHullId(1) = static_cast<int16_t>(race);
    gs.ShipHullId(2) = static_cast<int16_t>(cls);
    gs.ShipHull = static_cast<double>(gs.HullPoints(race, cls));
    gs.ShipHardpoints = gs.HullHardpoints(race, cls);
    gs.ShipHullMax = gs.HullPoints(race, cls);
    Store(gs.ShipCarryFree, gs.HullCarry(race, cls) - WeightAboard(gs));
    Store(gs.CargoFree, gs.HullCargo(race, cls) - HoldInUse(gs));
}

}  // namespace

void a_PurchaseShipHull(Game& g) {
    GameState& gs = g.gs;
    const int cls = OfferedHullClass(gs, gs.DealerSel - SelListRow);
    if (cls == 0) return;  // no hull in the selected row
    const int race = StationRace(gs);
    // Trade-in at the full catalogue price, whatever the old hull's state.
    const double balance =
        gs.Cash.value_or(0) + gs.HullCost(gs.ShipHullId(1), gs.ShipHullId(2)) - gs.HullCost(race, cls);
    if (balance >= 0)
        FitHull(g, race, cls);
    else
        PlaySoundEffect(g, SndNoMoney, 6);
    a_ReArrangeHardPoints(g);
}

void a_CheckOverFit(Game& g) {
    GameState& gs = g.gs;
    bool overFitted = false;
    for (int i = gs.ShipHardpoints + 1; i <= MostHardpoints; ++i) overFitted = overFitted || gs.HardpointComp(i, 1) != 0;
    if (!overFitted) return;
    PlaySoundEffect(g, SndClick, 1);
    PutOnTerminal(g,
                  {"CAPTAIN! YOU STILL HAVE", "SOME COMPONENTS FITTED", "TO NON-EXISTANT HARDPOINTS!", "",
                   "YOU ARE NOT ALLOWED TO EXIT", "THE STATION WITHOUT REFITING", "OF REMOVING THESE COMPONENTS!"},
                  OverFitPrompt);
    gs.CanExitStation = false;
}

}  // namespace qv

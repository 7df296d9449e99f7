// A malfunction aboard (hand-over record 8): one component is badly
// damaged, or, when none can be, a worn-out one explodes.
#include "console/console.h"
#include "shell/sound.h"
#include "ship/components.h"
#include "ship/crew.h"
#include "ship/panel.h"
#include "ship/ship_systems.h"
#include "world/catalogue.h"

namespace qv {

namespace {

constexpr int Draws = 300;
constexpr double DamageableAbove = 20;  // condition points
constexpr double WornOutBelow = 2;
constexpr int FieldDescription = 2;

bool Damageable(const GameState& gs, int i) {
    const int group = gs.HardpointComp(i, 1);
    return group != 0 && group != CompPowerPlant && gs.HardpointCond(i).value_or(0) > DamageableAbove;
}

std::string Description(const GameState& gs, int i) {
    return UCase(gs.CompSpec(gs.HardpointComp(i, 1), gs.HardpointComp(i, 2), FieldDescription));
}

void Report(Game& g, std::string l1, std::string l2, std::string l3) {
    PlaySoundEffect(g, SndNegative, 2);
    PostPage(g.gs, PostMed, std::move(l1), std::move(l2), std::move(l3));
    g.gs.ShipEvent(EvMalfunction).Active = false;
}

}  // namespace

void HandleShipEvent8(Game& g) {
    GameState& gs = g.gs;
    int k = 0;
    for (int n = 0; n < Draws; ++n) {
        k = static_cast<int>(IntPart(Rnd(g) * gs.ShipHardpoints)) + 1;
        if (!Damageable(gs, k)) continue;
        gs.HardpointCond(k) = gs.HardpointCond(k).value_or(0) * (Rnd(g) * 0.2 + 0.4);
        Report(g, "CAPTAIN! OUR " + Description(gs, k), "WAS SERIOUSLY DAMAGED AND IT IS NOW",
               "WORKING ON LIMITED CAPACITY!");
        return;
    }
    // Nothing could be damaged: the last hardpoint drawn may hold a
    // component worn out enough to explode.
    if (gs.HardpointComp(k, 1) == 0 || gs.HardpointCond(k).value_or(0) >= WornOutBelow) return;
    const std::string description = Description(gs, k);
    const double weight = HardpointWeight(gs, k);
    gs.HardpointComp(k, 1) = gs.HardpointComp(k, 2) = 0;
    Report(g, "CAPTAIN! DUE TO EQUIPMENT MALFUNCTION WE HAVE LOST", description + " THAT HAS BEEN CAUGHT IN",
           "AN EXPLOSION AND WAS DESTROYED!");
    Add(gs.ShipCarryFree, weight);
}

}  // namespace qv

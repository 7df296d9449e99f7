// DEPLOY LANDER: from orbit the lander goes down in the survey encounter;
// when it lands it brings ore back, less at every landing on the same
// planet.
#include <algorithm>
#include <cmath>

#include "bridge/bridge_rules.h"
#include "bridge/orders.h"
#include "console/console.h"
#include "shell/sound.h"

namespace qv {

namespace {

constexpr int LanderChannel = 3;
constexpr int16_t LanderSurvey = 13;  // the encounter of a landing
// A first landing brings 50 units; each earlier landing at the planet
// takes 7 to 13 off that.
constexpr int FirstHaul = 50;
constexpr double HaulLossBase = 7, HaulLossSpread = 6;

void Refuse(Game& g, const char* l1, const char* l2, const char* l3) {
    PlaySoundEffect(g, SndNegative, LanderChannel);
    PostPage(g.gs, PostNav, l1, l2, l3);
}

}  // namespace

void Butt_1_7(Game& g) {
    GameState& gs = g.gs;
    if (gs.ScreenMode == ViewInOrbit) {
        gs.ShipEvent(EvEncounter).Active = true;
        gs.ShipEvent(EvEncounter).Param = LanderSurvey;
    }
    if (Hailing(gs)) {
        Refuse(g, "THERE IS NO REASON TO DEPLOY A LANDER", "ON THE OTHER SHIP!", "");
    } else if (gs.ScreenMode == ViewSpace) {
        Refuse(g, "", "THERE IS NO VALID LANDING ZONE.", "");
    } else if (gs.ScreenMode == ViewNearPlanet) {
        Refuse(g, "WE SHOULD ENTER ORBIT FIRST IN", "ORDER TO DEPLOY A LANDER!", "");
    }
    gs.ButtState(PostNav, 7) = ButtIdle;
}

void LanderDeployed(Game& g) {
    GameState& gs = g.gs;
    const int planet = DockedPlanet(gs);
    if (planet == 0) return;
    const double r = Rnd(g);
    const int landings = gs.PlanLandings(planet);
    double haul = FirstHaul - std::floor((HaulLossSpread * r + HaulLossBase) * landings);
    Add(gs.PlanLandings(planet), 1);
    // The hold takes what it has room for; a hold already overfull takes
    // nothing and gives nothing back.
    haul = std::clamp(haul, 0.0, std::max(0.0, static_cast<double>(gs.CargoFree)));
    Add(gs.CargoOre, haul);
    Add(gs.PlanOre(planet), -haul);
    Add(gs.CargoFree, -haul);
    Store(gs.LanderOreMined, haul);
    gs.ButtState(PostNav, 7) = ButtIdle;
}

}  // namespace qv

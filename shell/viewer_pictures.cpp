// The viewer's pictures: the planet in orbit and the hailed ship, each one
// of a few variants of its kind.
#include "shell/viewer_pictures.h"

#include <string>

#include "state/loader.h"
#include "state/nearby.h"

namespace qv {

namespace {
constexpr int OrbitVariants = 3;
constexpr int HailVariants = 5;

int Variant(Game& g, int n) { return static_cast<int>(Rnd(g) * n) + 1; }
}  // namespace

// A planet with a station has one picture per quadrant ("<type>_0_<quadrant>");
// one without has three to choose from ("<type>_<k>"). With several planets
// in range the last one's picture stays.
void LoadOrbitPic(Game& g) {
    GameState& gs = g.gs;
    for (int j = 1; j <= gs.PlanCount; ++j) {
        if (!(ShipDistanceToPlanet(gs, j) < gs.PlanWidth(j).value_or(0))) continue;
        const std::string type = std::to_string(gs.PlanType(j));
        const std::string file = gs.PlanStation(j).value_or(0) == 0
                                     ? type + "_" + std::to_string(Variant(g, OrbitVariants))
                                     : type + "_0_" + std::to_string(gs.QuadNum);
        gs.OrbitPic = LoadBitmapIntoDXS(g, "\\gfx\\orbits\\" + file + ".bmp");
    }
}

void LoadOShipOSidePic(Game& g) {
    GameState& gs = g.gs;
    const int k = Variant(g, HailVariants);
    gs.HailPic = LoadBitmapIntoDXS(g, "\\gfx\\hail\\oship_" + std::to_string(gs.OShipType(gs.HailShip)) + "_" +
                                          std::to_string(k) + ".bmp");
}

}  // namespace qv

#include "world/quadrant.h"

#include <cmath>

#include "state/loader.h"
#include "world/people.h"
#include "world/planets.h"
#include "world/ships.h"

namespace qv {

namespace {

constexpr int NebWidth = 400;
constexpr int NebHeight = 240;
constexpr int NebStepX = 1000;
constexpr int NebStepY = 700;
constexpr int Objects = 50;          // debris and cargo pods, each
constexpr double PlanetClearance = 50;
// Debris and pods that keep landing in nebulas or by planets are looked for
// on a coarse grid after this many draws, so a crowded quadrant cannot hang.
constexpr int MaxObjectDraws = 10000;
constexpr int ObjectScanStep = 50;

bool InsideNebula(const GameState& gs, int n, double x, double y) {
    const double nx = gs.NebX(n).value_or(0), ny = gs.NebY(n).value_or(0);
    return nx < x && x < nx + NebWidth && ny < y && y < ny + NebHeight;
}

bool InAnyNebula(const GameState& gs, double x, double y) {
    const int count = static_cast<int>(gs.NebCount.value_or(0));
    for (int n = 1; n <= count; ++n)
        if (InsideNebula(gs, n, x, y)) return true;
    return false;
}

bool NearAnyPlanet(const GameState& gs, double x, double y) {
    for (int p = 1; p <= gs.PlanCount; ++p) {
        const double dx = x - gs.PlanX(p).value_or(0), dy = y - gs.PlanY(p).value_or(0);
        if (std::sqrt(dx * dx + dy * dy) < PlanetClearance) return true;
    }
    return false;
}

bool PlanetInside(const GameState& gs, int n) {
    for (int p = 1; p <= gs.PlanCount; ++p)
        if (InsideNebula(gs, n, gs.PlanX(p).value_or(0), gs.PlanY(p).value_or(0))) return true;
    return false;
}

// One candidate on a grid of 1000 x 700 units, jittered; a candidate that
// would hide a planet is dropped. No chance decides: at most 48 nebulas.
void PlaceNebulas(Game& g) {
    GameState& gs = g.gs;
    int count = 0;
    gs.NebCount = 0.0;
    for (int x0 = 0; x0 <= gs.QuadSize; x0 += NebStepX) {
        for (int y0 = 0; y0 <= gs.QuadSize; y0 += NebStepY) {
            ++count;
            gs.NebCount = static_cast<double>(count);
            gs.NebX(count) = x0 + std::floor(Rnd(g) * 150 - 75);
            gs.NebY(count) = y0 + std::floor(Rnd(g) * 150 - 75);
            gs.NebType(count) = 1 + std::floor(Rnd(g) * 4);
            if (PlanetInside(gs, count)) {
                --count;
                gs.NebCount = static_cast<double>(count);
            }
        }
    }
}

// The first free spot of a coarse scan, for when the draws keep failing.
bool ScanForFreeSpot(const GameState& gs, double& x, double& y) {
    for (int sx = 100; sx <= gs.QuadSize - 101; sx += ObjectScanStep)
        for (int sy = 100; sy <= gs.QuadSize - 101; sy += ObjectScanStep)
            if (ClearOfNebulasAndPlanets(gs, sx, sy)) {
                x = sx;
                y = sy;
                return true;
            }
    return false;
}

// Debris i and pod i are drawn together, again and again, until neither
// lies in a nebula or by a planet.
void PlaceDebrisAndPods(Game& g) {
    GameState& gs = g.gs;
    for (int i = 1; i <= Objects; ++i) {
        double dx = 0, dy = 0, px = 0, py = 0;
        bool placed = false;
        for (int draw = 0; draw < MaxObjectDraws && !placed; ++draw) {
            dx = ObjectCoordinate(g);
            dy = ObjectCoordinate(g);
            px = ObjectCoordinate(g);
            py = ObjectCoordinate(g);
            placed = ClearOfNebulasAndPlanets(gs, dx, dy) && ClearOfNebulasAndPlanets(gs, px, py);
        }
        if (!placed) {
            if (!ScanForFreeSpot(gs, dx, dy)) continue;  // nowhere free: the slot stays as it was
            px = dx;
            py = dy;
        }
        Store(gs.DebrisX(i), dx);
        Store(gs.DebrisY(i), dy);
        Store(gs.PodX(i), px);
        Store(gs.PodY(i), py);
        gs.PodVirus(i) = Rnd(g) < 0.3;
        gs.DebrisVirus(i) = Rnd(g) < 0.3;
    }
}

}  // namespace

double ObjectCoordinate(Game& g) { return 100 + std::floor(Rnd(g) * (g.gs.QuadSize - 200)); }

bool ClearOfNebulasAndPlanets(const GameState& gs, double x, double y) {
    return !InAnyNebula(gs, x, y) && !NearAnyPlanet(gs, x, y);
}

void RandomizeQuad(Game& g, int Quadrant) {
    GameState& gs = g.gs;
    RandomizePlans(g, Quadrant);
    PlaceOtherShips(g);
    for (int p = 1; p <= gs.PlanCount; ++p) gs.PlanCharted(p) = false;
    for (int i = 1; i <= Objects; ++i) gs.DebrisActive(i) = false;
    gs.ChartOffer = static_cast<int16_t>(1 + std::floor(Rnd(g) * 2));
    for (int i = 1; i <= gs.OShipCount; ++i) gs.OShipState(i) = true;
    gs.QuadBackPic = LoadBitmapIntoDXS(g, "\\gfx\\back2.bmp");
    PlaceNebulas(g);
    PlaceDebrisAndPods(g);
    gs.LaneKnown = false;
    DetermineStationPeople(g);
}

}  // namespace qv

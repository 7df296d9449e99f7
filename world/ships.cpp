#include "world/ships.h"

#include <cmath>

#include "world/planets.h"
#include "world/quadrant.h"

namespace qv {

namespace {

// Escorts by society: first kind, then second kind (1 tribes .. 8 military,
// 9 a pirate base).
struct EscortCount {
    int First, Second;
};
constexpr EscortCount EscortsBySociety[] = {
    {0, 0},  // none
    {0, 0},  // tribes
    {0, 0},  // feudalism
    {1, 0},  // capitalism
    {2, 0},  // socialism
    {1, 1},  // communism
    {1, 1},  // democracy
    {3, 0},  // morvath
    {2, 2},  // military
    {0, 0},  // pirate station
};

// Escort types by race: the race's frigate or destroyer.
struct EscortTypes {
    int16_t First, Second;
};
constexpr EscortTypes EscortsByRace[] = {
    {0, 0},    // uninhabited
    {3, 4},    // HUMAN
    {7, 7},    // HAGEL
    {11, 11},  // LAGEW
    {12, 13},  // JAYTEES
    {16, 16},  // MARKEEN
    {18, 18},  // WOOT-AM
    {0, 0},    // pirates: guards instead
};

constexpr int16_t PirateGuard = 5;
constexpr int GuardsPerBase = 6;
constexpr int16_t HumanScout = 1;
constexpr int16_t HagelScout = 6;
// The wandering trader of each quadrant.
constexpr int16_t TraderOfQuadrant[] = {0, 2, 10, 15, 17};

// Takes the next free slot, emptied of whatever was there before.
int NextSlot(GameState& gs) {
    const int c = gs.OShipCount;
    ClearOShipSlot(gs, c);
    ++gs.OShipCount;
    return c;
}

// A ship around planet p, up to `spread` units off its centre on each axis.
void PlaceAround(Game& g, int p, int spread, int16_t type) {
    GameState& gs = g.gs;
    const int c = NextSlot(gs);
    const double px = gs.PlanX(p).value_or(0);
    const double py = gs.PlanY(p).value_or(0);
    gs.OShipX(c) = px + std::floor(Rnd(g) * (2 * spread) - spread);
    gs.OShipY(c) = py + std::floor(Rnd(g) * (2 * spread) - spread);
    Store(gs.OShipHomeX(c), px);
    Store(gs.OShipHomeY(c), py);
    Store(gs.OShipDestX(c), gs.OShipX(c).value_or(0));
    Store(gs.OShipDestY(c), gs.OShipY(c).value_or(0));
    gs.OShipType(c) = type;
}

void PlaceEscorts(Game& g, int p) {
    const GameState& gs = g.gs;
    const int society = gs.PlanSociety(p);
    const int race = gs.PlanRace(p);
    if (society < 0 || society > 9 || race < 0 || race > 7) return;
    const EscortCount n = EscortsBySociety[society];
    const EscortTypes t = EscortsByRace[race];
    for (int i = 0; i < n.First; ++i) PlaceAround(g, p, 75, t.First);
    for (int i = 0; i < n.Second; ++i) PlaceAround(g, p, 75, t.Second);
}

void PlaceWanderer(Game& g) {
    GameState& gs = g.gs;
    const int c = NextSlot(gs);
    gs.OShipX(c) = ObjectCoordinate(g);
    gs.OShipY(c) = ObjectCoordinate(g);
    Store(gs.OShipDestX(c), gs.OShipX(c).value_or(0));
    Store(gs.OShipDestY(c), gs.OShipY(c).value_or(0));
    const WandererKind kind = WandererFor(gs.QuadNum, Rnd(g));
    gs.OShipType(c) = kind.Type;
    if (kind.TradeOffer) gs.OShipTradeOffer(c) = true;
}

}  // namespace

WandererKind WandererFor(int QuadNum, double t) {
    if (t < 0.2) return {HumanScout, false};
    if (t >= 0.9) return {HagelScout, false};
    const int16_t trader = (QuadNum >= 1 && QuadNum <= 4) ? TraderOfQuadrant[QuadNum] : int16_t{0};
    return {trader, t < 0.6};
}

void ClearOShipSlot(GameState& gs, int i) {
    gs.OShipType(i) = 0;
    gs.OShipX(i) = 0.0;
    gs.OShipY(i) = 0.0;
    gs.OShipState(i) = false;
    gs.OShipDestX(i) = 0;
    gs.OShipDestY(i) = 0;
    gs.OShipHomeX(i) = 0;
    gs.OShipHomeY(i) = 0;
    gs.OShipVX(i) = 0.0;
    gs.OShipVY(i) = 0.0;
    gs.OShipUnused(i) = false;
    gs.OShipTradeOffer(i) = false;
    gs.OShipScanned(i) = false;
    gs.OShipGreeted(i) = false;
    gs.OShipDataSwapped(i) = false;
    gs.OShipTechHelped(i) = false;
    gs.OShipTipGiven(i) = false;
}

void PlaceOtherShips(Game& g) {
    GameState& gs = g.gs;
    gs.OShipCount = 1;
    for (int p = 1; p <= gs.PlanCount; ++p) {
        if (gs.PlanRace(p) == 0) continue;
        PlaceEscorts(g, p);
        if (gs.PlanRace(p) == Pirates)
            for (int i = 0; i < GuardsPerBase; ++i) PlaceAround(g, p, 500, PirateGuard);
    }
    // One more wanderer than fifty past the escorts and guards.
    const int wanderers = gs.OShipCount + 50;
    for (int i = 0; i < wanderers; ++i) PlaceWanderer(g);
    // Readers walk the slots up to and including the free one: it must not
    // show a ship of the previous quadrant.
    ClearOShipSlot(gs, gs.OShipCount);
}

}  // namespace qv

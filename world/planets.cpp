#include "world/planets.h"

#include <cmath>
#include <initializer_list>

#include "world/planet_names.h"
#include "world/stations.h"

namespace qv {

namespace {

constexpr int GridStepX = 370;
constexpr int GridStepY = 290;
constexpr int GridMargin = 150;
constexpr int MinPlanets = 50;
constexpr int MaxPlanets = 70;
constexpr int MaxPlanetSlots = 250;  // the planet tables' size
// A quadrant whose grid cannot give 50..70 planets keeps its last attempt
// rather than drawing for ever.
constexpr int MaxGridAttempts = 1000;
// Counted draw loops stop at this try and take the first fitting candidate.
constexpr int TryLimit = 500;

// How many planets and stations each race of a quadrant gets, in the order
// the races are settled.
struct RaceQuota {
    int Race;
    int Planets;
    int Stations;
};
struct QuadrantRaces {
    RaceQuota Races[4];
    int Count;
};
constexpr QuadrantRaces RaceQuotas[] = {
    {{{Human, 25, 18}, {Hagel, 15, 8}}, 2},
    {{{Human, 25, 6}, {Hagel, 10, 5}, {Lagew, 10, 5}}, 3},
    {{{Human, 5, 2}, {Jaytees, 10, 5}, {Markeen, 10, 5}, {WootAm, 10, 4}}, 4},
    {{{Jaytees, 18, 14}, {WootAm, 18, 12}}, 2},
};

// Planet types each race settles on (1 barren .. 10 toxic).
constexpr bool AllowedType(int race, int type) {
    switch (race) {
        case Human: return type == 2 || type == 3 || type == 4 || type == 5 || type == 7 || type == 8;
        case Hagel: return type >= 2 && type <= 4;
        case Lagew: return type == 5 || type == 8;
        case Jaytees: return type == 1 || type == 4 || type == 7 || type == 9 || type == 10;
        case Markeen: return type == 1 || type == 2;
        case WootAm: return type == 9 || type == 10;
        default: return type >= 1 && type <= 10;
    }
}

// Sprite and size by type, for a low, a middle (three outcomes only) and a
// high random value.
struct TypeLooks {
    PlanetLook Low, Middle, High;
    bool ThreeWay;
};
constexpr TypeLooks Looks[] = {
    {{1, 1}, {}, {2, 2}, false},         // barren
    {{15, 4}, {}, {22, 3}, false},       // tundra
    {{3, 2}, {}, {4, 1}, false},         // desert
    {{16, 4}, {17, 3}, {18, 2}, true},   // terran
    {{13, 3}, {}, {14, 2}, false},       // swamp
    {{5, 4}, {}, {5, 5}, false},         // gas giant
    {{6, 3}, {}, {7, 2}, false},         // genesis
    {{8, 3}, {}, {9, 2}, false},         // ocean
    {{10, 3}, {11, 2}, {12, 1}, true},   // radioactive
    {{19, 3}, {20, 2}, {21, 1}, true},   // toxic
};

// Small enough to land on: very small to medium.
constexpr bool LandableSize(int size) { return size >= 1 && size <= 3; }

int PickPlanet(Game& g) { return static_cast<int>(std::floor(g.gs.PlanCount * Rnd(g))) + 1; }

// Picks planets until one fits. When none fits nothing is drawn and 0 is
// returned. A counted loop (limit > 0) that reaches its limit takes the
// first fitting planet by number instead of drawing on.
template <class Fits>
int PickPlanetWhere(Game& g, Fits fits, int limit = 0) {
    int first = 0;
    for (int p = 1; p <= g.gs.PlanCount && first == 0; ++p)
        if (fits(p)) first = p;
    if (first == 0) return 0;
    for (int tries = 1;; ++tries) {
        const int p = PickPlanet(g);
        if (fits(p)) return p;
        if (limit > 0 && tries >= limit) return first;
    }
}

void PlaceOnGrid(Game& g) {
    GameState& gs = g.gs;
    for (int attempt = 1;; ++attempt) {
        gs.PlanCount = 0;
        for (int x = GridMargin; x <= gs.QuadSize - GridMargin; x += GridStepX) {
            for (int y = GridMargin; y <= gs.QuadSize - GridMargin; y += GridStepY) {
                if (Rnd(g) > 0.75 && gs.PlanCount < MaxPlanetSlots) {
                    ++gs.PlanCount;
                    gs.PlanX(gs.PlanCount) = x + std::floor(Rnd(g) * 140 - 70);
                    gs.PlanY(gs.PlanCount) = y + std::floor(Rnd(g) * 140 - 70);
                }
            }
        }
        if ((gs.PlanCount >= MinPlanets && gs.PlanCount <= MaxPlanets) || attempt >= MaxGridAttempts) return;
    }
}

void ResetPlanets(GameState& gs) {
    for (int p = 1; p <= gs.PlanCount; ++p) {
        gs.PlanVirus(p) = false;
        gs.PlanEpidemic(p) = false;
        gs.PlanLandable(p) = false;
        gs.PlanOre(p) = 0;
        gs.PlanFrame(p) = 0.0;
        gs.PlanWidth(p) = 0.0;
        gs.PlanHeight(p) = 0.0;
        gs.PlanLastFrame(p) = 0.0;
        gs.PlanFrameStep(p) = 0.0;
        gs.PlanFramesPerRow(p) = 0.0;
        gs.PlanSociety(p) = 0;
        gs.PlanType(p) = 0;
        gs.PlanRace(p) = 0;
        gs.PlanStation(p) = 0.0;
        gs.PlanSize(p) = 0;
        gs.PlanPicNo(p) = 0.0;
    }
}

void SettleRaces(Game& g, int Quadrant) {
    if (Quadrant < 1 || Quadrant > 4) return;
    GameState& gs = g.gs;
    const QuadrantRaces& q = RaceQuotas[Quadrant - 1];
    for (int i = 0; i < q.Count; ++i) {
        const RaceQuota& quota = q.Races[i];
        // The first race always finds free planets; the others count their tries.
        const int limit = i == 0 ? 0 : TryLimit;
        for (int n = 0; n < quota.Planets; ++n) {
            const int p = PickPlanetWhere(g, [&](int c) { return gs.PlanRace(c) == 0; }, limit);
            if (p) gs.PlanRace(p) = static_cast<int16_t>(quota.Race);
        }
        for (int n = 0; n < quota.Stations; ++n) {
            const int p = PickPlanetWhere(g, [&](int c) { return gs.PlanRace(c) == quota.Race; }, TryLimit);
            if (p) gs.PlanStation(p) = 1.0;
        }
    }
}

void DrawTypes(Game& g) {
    GameState& gs = g.gs;
    int tries = 0;  // shared by every inhabited planet of the pass
    for (int p = 1; p <= gs.PlanCount; ++p) {
        const int race = gs.PlanRace(p);
        if (race == 0) {
            gs.PlanType(p) = static_cast<int16_t>(std::floor(Rnd(g) * 10) + 1);
            continue;
        }
        int type = 0;
        for (;;) {
            type = static_cast<int>(std::floor(Rnd(g) * 10) + 1);
            ++tries;
            if (AllowedType(race, type)) break;
            if (tries >= TryLimit) {
                type = 1;
                while (!AllowedType(race, type)) ++type;
                break;
            }
        }
        gs.PlanType(p) = static_cast<int16_t>(type);
    }
}

void CopySprite(GameState& gs, int p, int sprite) {
    gs.PlanWidth(p) = static_cast<double>(gs.PlanPicWidth(sprite));
    gs.PlanHeight(p) = static_cast<double>(gs.PlanPicHeight(sprite));
    gs.PlanLastFrame(p) = static_cast<double>(gs.PlanPicLastFrame(sprite));
    gs.PlanFrameStep(p) = gs.PlanPicFrameStep(sprite);
    gs.PlanFramesPerRow(p) = static_cast<double>(gs.PlanPicFramesPerRow(sprite));
}

void DrawLooks(Game& g) {
    GameState& gs = g.gs;
    for (int p = 1; p <= gs.PlanCount; ++p) {
        const double r = Rnd(g);
        const int type = gs.PlanType(p);
        if (type < 1 || type > 10) continue;
        const PlanetLook look = PlanetLookFor(type, r);
        gs.PlanPicNo(p) = static_cast<double>(look.Sprite);
        gs.PlanSize(p) = look.Size;
        gs.PlanLandable(p) = LandableSize(look.Size);
        gs.PlanFrame(p) = std::floor(Rnd(g) * 7);
        CopySprite(gs, p, look.Sprite);
    }
}

void DrawSocieties(Game& g) {
    for (int p = 1; p <= g.gs.PlanCount; ++p) g.gs.PlanSociety(p) = static_cast<int16_t>(std::floor(Rnd(g) * 8) + 1);
}

// Four free planets become pirate bases; they keep the type and size drawn
// for them but show a station sprite.
void PlacePirateBases(Game& g) {
    GameState& gs = g.gs;
    for (int n = 0; n < 4; ++n) {
        const int p = PickPlanetWhere(g, [&](int c) { return gs.PlanRace(c) == 0; });
        if (!p) return;
        gs.PlanPicNo(p) = 23 + std::floor(Rnd(g) * 3);
        gs.PlanSociety(p) = 9;
        gs.PlanRace(p) = Pirates;
        gs.PlanStation(p) = 1.0;
        gs.PlanWidth(p) = 64.0;
        gs.PlanHeight(p) = 64.0;
        gs.PlanLastFrame(p) = 89.0;
        gs.PlanFrameStep(p) = 0.5;
        gs.PlanFramesPerRow(p) = 10.0;
    }
}

void DrawOre(Game& g) {
    for (int p = 1; p <= g.gs.PlanCount; ++p) g.gs.PlanOre(p) = static_cast<int16_t>(450 + std::floor(Rnd(g) * 100));
}

// A new game begins at rest at a HUMAN station.
void PlaceShipAtStart(Game& g) {
    GameState& gs = g.gs;
    const int p = PickPlanetWhere(
        g, [&](int c) { return gs.PlanStation(c).value_or(0) != 0 && gs.PlanRace(c) == Human; });
    if (!p) return;
    gs.ShipX = gs.PlanX(p);
    gs.ShipY = gs.PlanY(p);
    gs.DestX = gs.PlanX(p);
    gs.DestY = gs.PlanY(p);
}

}  // namespace

PlanetLook PlanetLookFor(int type, double r) {
    if (type < 1 || type > 10) return {};
    const TypeLooks& t = Looks[type - 1];
    if (!t.ThreeWay) return r <= 0.5 ? t.Low : t.High;
    if (r <= 0.33) return t.Low;
    if (r < 0.66) return t.Middle;
    return t.High;
}

void RandomizePlans(Game& g, int Quadrant) {
    PlaceOnGrid(g);
    ResetPlanets(g.gs);
    SettleRaces(g, Quadrant);
    DrawTypes(g);
    DrawLooks(g);
    DrawSocieties(g);
    PlacePirateBases(g);
    DrawOre(g);
    if (g.gs.QuadNum == 1) PlaceShipAtStart(g);
    StationStockSpecs(g);
    FillPlanNames(g.gs);
}

}  // namespace qv

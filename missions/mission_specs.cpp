// The mission table. Record i has type ((i - 1) mod 38) + 1, except the
// first 38, which take the pirates' types 100, 101 and 102 in turn; each
// type's row below gives the rest. Targets are drawn among what the
// current quadrant really holds: its stations, its planets and their
// types, points near the ship. A record whose target the quadrant cannot
// give is filed on no board, so that it is never offered.
#include "missions/mission_specs.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "missions/mission_rules.h"
#include "missions/mission_setup.h"
#include "state/nearby.h"

namespace qv {

namespace {

constexpr int TypesInCycle = 38;
constexpr int PirateRecords = 38;
constexpr int PirateRace = 7;
constexpr int GasGiant = 6;

// What a type's targets are, as bits.
enum Aim : unsigned {
    AimNone = 0,
    AimStation = 1,   // a destination station, never a pirate one
    AimSurvey = 2,    // a planet to survey: no station, no gas giant, no pirates
    AimPoint = 4,     // a mission point near the ship
    AimPatrol3 = 8,   // three patrol waypoints
    AimPatrol2 = 16,  // two patrol waypoints
    AimClasses2 = 32, // two different planet types to find
    AimClass1 = 64,   // one planet type to find
};

constexpr int FoodWaterOrOre = -1;  // R(3) + 1

struct TypeRow {
    int type;
    std::string_view name;
    int board, level;
    int commodity;                 // 0 none
    int amountBase, amountSpread;  // Amount = R(spread) + base
    unsigned aims;
    double tradeFactor;            // the reward is Amount x base price x factor; 0: a fixed reward
    int reward, exp;
    int kind, auxA, auxB;          // tags kept with the saved table
};

constexpr std::string_view Trade = "MISS: TRADE GOODS", HelpTrader = "MISS: HELP TRADER",
                           Retrieve = "MISS: RETRIEVE CARGO", Locate = "MISS: LOCATE PLANET",
                           Transport = "MISS: TRANSPORT GOODS", Patrol = "MISS: PATROL ROUTE",
                           Eliminate = "MISS: ELIMINATE SHIP";

constexpr std::array<TypeRow, 40> TypeRows = {{
    {1, Trade, 1, 1, FoodWaterOrOre, 100, 100, AimStation, 0.1, 0, 50, 2, 0, 0},
    {2, Trade, 1, 2, FoodWaterOrOre, 300, 200, AimStation, 0.1, 0, 80, 2, 0, 0},
    {3, Trade, 1, 3, 8, 600, 400, AimStation, 0.1, 0, 80, 2, 0, 0},
    {4, Trade, 1, 4, 8, 1300, 500, AimStation, 1, 0, 170, 2, 0, 0},
    {5, Trade, 1, 5, 12, 2000, 1000, AimStation, 0.1, 0, 220, 2, 0, 0},
    {6, HelpTrader, 1, 2, 0, 0, 0, AimPoint, 0, 1000, 100, 1, 0, 5},
    {7, HelpTrader, 1, 5, 0, 0, 0, AimPoint, 0, 3000, 300, 1, 2, 5},
    {8, Retrieve, 1, 2, 0, 0, 0, AimStation | AimPoint, 0, 800, 100, 3, 1, 0},
    {9, Retrieve, 1, 4, 0, 0, 0, AimStation | AimPoint, 0, 2000, 200, 3, 2, 0},
    {10, Locate, 1, 1, 0, 0, 0, AimClasses2, 0, 300, 50, 3, 0, 0},
    {11, Locate, 1, 2, 0, 0, 0, AimClasses2, 0, 1000, 100, 0, 0, 5},
    {12, Locate, 1, 3, 0, 0, 0, AimClasses2, 0, 1000, 100, 0, 0, 5},
    {13, "MISS: LOCATE ASTEROIDS", 1, 2, 0, 0, 0, AimNone, 0, 2000, 200, 0, 0, 5},
    {14, "MISS: LOCATE NEBULA", 1, 1, 0, 0, 0, AimNone, 0, 500, 60, 0, 0, 5},
    {15, Transport, 1, 2, 0, 0, 0, AimStation, 0, 1400, 200, 0, 1, 3},
    {16, Patrol, 1, 4, 0, 0, 0, AimPatrol3, 0, 2500, 350, 0, 3, 3},
    {17, "MISS: TRANSPORT V.I.P.", 1, 4, 0, 0, 0, AimStation, 0, 2800, 400, 0, 2, 3},
    {18, "MISS: RESCUE", 1, 5, 0, 0, 0, AimPoint, 0, 2800, 400, 0, 2, 3},
    {19, "MISS: ELIMINATE PIRATES", 1, 5, 0, 0, 0, AimPoint, 0, 6000, 700, 0, 0, 3},
    {20, "MISS: LOCATE PLANETS", 2, 2, 0, 0, 0, AimClass1, 0, 700, 100, 0, 0, 5},
    {21, "MISS: GEO-SCAN PLANET", 2, 2, 0, 0, 0, AimSurvey, 0, 1000, 100, 0, 0, 5},
    {22, "MISS: SCAN ASTEROIDS", 2, 2, 0, 0, 0, AimNone, 0, 1500, 200, 0, 0, 5},
    {23, "MISS: SCAN NEBULA", 2, 2, 0, 0, 0, AimNone, 0, 1000, 170, 0, 0, 5},
    {25, Trade, 3, 4, 8, 1000, 500, AimStation, 0.2, 0, 300, 2, 0, 0},
    {26, Trade, 3, 4, 12, 2000, 500, AimStation, 0.15, 0, 600, 2, 0, 0},
    {27, Trade, 3, 4, 12, 3000, 1000, AimStation, 0.2, 0, 900, 2, 0, 0},
    {28, Trade, 3, 4, 12, 3000, 1000, AimStation, 0.15, 0, 900, 2, 0, 0},
    {29, "MISS: TRADE VALUABLES", 3, 5, 0, 0, 0, AimStation, 0, 3500, 1200, 2, 0, 0},
    {30, HelpTrader, 3, 5, 0, 0, 0, AimPoint, 0, 3000, 500, 0, 0, 6},
    {31, HelpTrader, 3, 6, 0, 0, 0, AimPoint, 0, 1600, 800, 0, 0, 6},
    {32, Retrieve, 3, 4, 0, 0, 0, AimStation | AimPoint, 0, 400, 1000, 3, 0, 0},
    {33, Retrieve, 3, 5, 0, 0, 0, AimStation | AimPoint, 0, 1700, 400, 3, 0, 0},
    // The generator gave these two neither fee nor experience: 34 pays the
    // fee its briefing names, 35 what a level-6 strike of three ships is
    // worth beside its neighbours.
    {34, Transport, 4, 6, 0, 0, 0, AimStation, 0, 3500, 1000, 0, 0, 3},
    {35, Eliminate, 4, 6, 0, 0, 0, AimPoint, 0, 7500, 1500, 0, 0, 3},
    {36, Patrol, 4, 7, 0, 0, 0, AimPatrol3, 0, 7000, 1500, 0, 0, 3},
    {37, "MISS: CAPTURE SMUGGLERS", 4, 6, 0, 0, 0, AimPoint, 0, 6000, 1500, 0, 0, 3},
    {38, "MISS: RESCUE V.I.P.", 4, 8, 0, 0, 0, AimPoint, 0, 12000, 2500, 0, 0, 3},
    {100, Patrol, 1, 7, 0, 0, 0, AimPatrol2, 0, 4000, 1000, 0, 0, 0},
    {101, Eliminate, 1, 8, 0, 0, 0, AimPoint, 0, 25000, 1200, 0, 0, 0},
    {102, "MISS: RESCUE POD", 1, 8, 0, 0, 0, AimPoint, 0, 12000, 2500, 0, 0, 0},
}};

const TypeRow* RowOf(int type) {
    for (const TypeRow& r : TypeRows)
        if (r.type == type) return &r;
    return nullptr;  // type 24 has no row
}

// R(n): a whole number 0..n-1.
int R(Game& g, int n) { return static_cast<int>(IntPart(n * Rnd(g))); }

int Pick(Game& g, const std::vector<int>& from) {
    return from.empty() ? 0 : from[static_cast<size_t>(R(g, static_cast<int>(from.size())))];
}

double BasePrice(const GameState& gs, int commodity) {
    switch (commodity) {
        case 1: return gs.CommodityPriceFood.value_or(0);
        case 2: return gs.CommodityPriceWater.value_or(0);
        case 3: return gs.CommodityPriceOre.value_or(0);
        case 8: return gs.CommodityPriceComputers.value_or(0);
        case 12: return gs.CommodityPriceGems.value_or(0);
        default: return 0;
    }
}

// The quadrant's planets that can take each kind of target, and the planet
// types it holds; gathered once per table.
struct Candidates {
    std::vector<int> stations, surveys, types;
};

Candidates Gather(const GameState& gs) {
    Candidates c;
    for (int p = 1; p <= gs.PlanCount; ++p) {
        const bool station = gs.PlanStation(p).value_or(0) != 0;
        const bool pirates = gs.PlanRace(p) == PirateRace;
        if (station && !pirates) c.stations.push_back(p);
        if (!station && !pirates && gs.PlanType(p) != GasGiant) c.surveys.push_back(p);
        const int t = gs.PlanType(p);
        if (t >= 1 && t <= 10 && std::find(c.types.begin(), c.types.end(), t) == c.types.end()) c.types.push_back(t);
    }
    std::sort(c.types.begin(), c.types.end());
    return c;
}

// An offset of 251..499 units either way; toward the middle when the far
// side would leave the quadrant's margin.
int PointOffset(Game& g, double from, double size) {
    constexpr int Near = 251, Spread = 249, Margin = 100;
    int d = Near + R(g, Spread);
    const bool toLow = Rnd(g) < 0.5;
    if (toLow) d = -d;
    const double at = from + d;
    if (at <= Margin || at >= size - Margin) d = -d;
    return d;
}

void PlacePoint(Game& g, MissRec& m) {
    const GameState& gs = g.gs;
    const double size = gs.QuadSize;
    const double sx = std::clamp(gs.ShipX.value_or(0), 0.0, size), sy = std::clamp(gs.ShipY.value_or(0), 0.0, size);
    m.X = static_cast<int32_t>(IntPart(sx) + PointOffset(g, sx, size));
    m.Y = static_cast<int32_t>(IntPart(sy) + PointOffset(g, sy, size));
}

void PlacePatrol(Game& g, MissRec& m, int points) {
    const double span = g.gs.QuadSize - 1000;
    for (int p = 1; p <= points; ++p) {
        m.Patrol(p).X = static_cast<int32_t>(IntPart(Rnd(g) * span + 500));
        m.Patrol(p).Y = static_cast<int32_t>(IntPart(Rnd(g) * span + 500));
    }
}

// Fills record m of the row's type; false when the quadrant cannot give
// one of its targets.
bool FillRecord(Game& g, MissRec& m, const TypeRow& row, const Candidates& c) {
    GameState& gs = g.gs;
    m.Name = std::string(row.name);
    m.Board = static_cast<int16_t>(row.board);
    m.Level = static_cast<int16_t>(row.level);
    m.Kind = static_cast<int16_t>(row.kind);
    m.AuxA = static_cast<int16_t>(row.auxA);
    m.AuxB = static_cast<int16_t>(row.auxB);
    m.Exp = static_cast<int16_t>(row.exp);
    m.Reward = row.reward;
    m.TextVariant = static_cast<int16_t>(R(g, 2) + 1);
    bool found = true;
    if (row.commodity != 0) {
        m.Commodity = static_cast<int16_t>(row.commodity == FoodWaterOrOre ? R(g, 3) + 1 : row.commodity);
        m.Amount = static_cast<int16_t>(R(g, row.amountSpread) + row.amountBase);
        m.Reward = static_cast<int32_t>(Round(m.Amount * BasePrice(gs, m.Commodity) * row.tradeFactor));
    }
    if (row.aims & AimStation) found = found && (m.TargetStation = static_cast<int16_t>(Pick(g, c.stations))) != 0;
    if (row.aims & AimSurvey) found = found && (m.TargetStation = static_cast<int16_t>(Pick(g, c.surveys))) != 0;
    if (row.aims & AimPoint) PlacePoint(g, m);
    if (row.aims & AimPatrol3) PlacePatrol(g, m, 3);
    if (row.aims & AimPatrol2) PlacePatrol(g, m, 2);
    if (row.aims & (AimClasses2 | AimClass1)) {
        std::vector<int> types = c.types;
        m.PlanetClass(1) = static_cast<int16_t>(Pick(g, types));
        found = found && m.PlanetClass(1) != 0;
        if (row.aims & AimClasses2) {
            std::erase(types, m.PlanetClass(1));
            m.PlanetClass(2) = static_cast<int16_t>(Pick(g, types));
            found = found && m.PlanetClass(2) != 0;
        }
    }
    return found;
}

}  // namespace

void DefineMissionSpecs(Game& g) {
    GameState& gs = g.gs;
    for (MissRec& m : gs.MissSpec) m = MissRec{};
    for (int i = 1; i <= DefinedMissions; ++i) gs.MissSpec(i).Type = static_cast<int16_t>((i - 1) % TypesInCycle + 1);
    for (int i = 1; i <= PirateRecords; ++i) gs.MissSpec(i).Type = static_cast<int16_t>(100 + (i - 1) % 3);
    const Candidates c = Gather(gs);
    for (int i = 1; i <= DefinedMissions; ++i) {
        MissRec& m = gs.MissSpec(i);
        const TypeRow* row = RowOf(m.Type);
        if (row && !FillRecord(g, m, *row, c)) m.Board = 0;
    }
}

void MissionsEnterQuadrant(Game& g) {
    GameState& gs = g.gs;
    std::array<MissRec, 3> held;
    for (int k = 1; k <= 2; ++k) held[static_cast<size_t>(k)] = HeldMission(gs, k);
    DefineMissionSpecs(g);
    for (int k = 1; k <= 2; ++k) {
        if (gs.MissCurrent(k) == 0) continue;
        const MissRec& old = held[static_cast<size_t>(k)];
        MissRec& m = gs.MissSpec(gs.MissCurrent(k));
        m.Commodity = old.Commodity;
        m.Amount = old.Amount;
        m.Reward = old.Reward;
        m.Exp = old.Exp;
        gs.MissPointHeld(k) = false;
        if (!MissionDone(gs, k)) a_MissionInitialize(g, gs.MissCurrent(k));
    }
}

}  // namespace qv

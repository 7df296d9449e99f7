// Whole quadrants generated on several seeds, in the order a game meets
// them (a new game, then three starlane crossings), checked against the
// rules every generated quadrant keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/harness/build_paths.h"
#include "tests/world/world_game.h"
#include "world/planets.h"
#include "world/roster.h"

namespace qv::test {
namespace {

// One row per race present in a quadrant: `planets` is the exact number of planets of that race,
// and `stations` is an upper bound on how many of them carry a station. CheckPlanets requires
// between 1 and that bound. Row 0 is empty so that quadrant numbers 1..4 index Quotas directly.
struct Quota {
    int race, planets, stations;
};
// Planets and station draws per race and quadrant.
const std::vector<Quota> Quotas[5] = {
    {},
    {{1, 25, 18}, {2, 15, 8}},
    {{1, 25, 6}, {2, 10, 5}, {3, 10, 5}},
    {{1, 5, 2}, {4, 10, 5}, {5, 10, 5}, {6, 10, 4}},
    {{4, 18, 14}, {6, 18, 12}},
};

// Indexed by race 0..7. Type 6 appears only in race 0's row. Race 7's empty set is never
// consulted, because CheckPlanets skips the type check for race 7.
const std::set<int> AllowedTypes[8] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2, 3, 4, 5, 7, 8}, {2, 3, 4}, {5, 8}, {1, 4, 7, 9, 10}, {1, 2}, {9, 10}, {}};

// Escorts (first kind, second kind) by society, and their types by race.
const int EscortCount[10][2] = {{0, 0}, {0, 0}, {0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 1}, {3, 0}, {2, 2}, {0, 0}};
// Indexed by race 1..6, giving the ship type of the first and second escort kinds. EscortCount,
// indexed by society, says how many of each. Example: race 2 with society 8 gives {2,2}, so four
// ships of type 7. Race 1 with society 5 gives {1,1}, so one type 3 and one type 4.
const int EscortType[7][2] = {{0, 0}, {3, 4}, {7, 7}, {11, 11}, {12, 13}, {16, 16}, {18, 18}};
// Indexed by quadrant. This is the only wanderer type besides 1 and 6, and the only type allowed
// to carry a trade offer.
const int TraderOf[5] = {0, 2, 10, 15, 17};

// Inclusive person-number ranges. s1/s2 are station slots 1 and 2. p1/p2 are the two slots of the
// planet the ship sits at.
struct Pools {
    int s1lo, s1hi, s2lo, s2hi, p1lo, p1hi, p2lo, p2hi;
};
// Example: in quadrant 3 the ship's planet draws slot 2 from 73..96, while ordinary stations draw
// slot 2 from the wider 73..144.
const Pools PeoplePools[5] = {{},
                              {1, 48, 1, 48, 1, 48, 1, 48},
                              {1, 72, 1, 72, 1, 72, 1, 72},
                              {1, 24, 73, 144, 1, 24, 73, 96},
                              {73, 96, 121, 144, 73, 96, 121, 144}};

// Straight-line distance. Used for the 50-unit clearance from planet centres and for finding the
// planet under the ship.
double Dist(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

// Checks every planet of a freshly entered quadrant: its position, its look, its fixed animation
// fields and its flags. It then checks the per-race counts against Quotas[q] and a few names that
// do not depend on the quadrant.
void CheckPlanets(const GameState& gs, int q) {
    ASSERT_GE(gs.PlanCount, 50);
    ASSERT_LE(gs.PlanCount, 70);
    // Tally indexed directly by race, 0..7.
    int races[8] = {};
    int lastColumn = 0;
    for (int p = 1; p <= gs.PlanCount; ++p) {
        SCOPED_TRACE("planet " + std::to_string(p));
        const double x = X(gs.PlanX(p)), y = X(gs.PlanY(p));
        EXPECT_TRUE(x >= 80 && x <= 4659 && y >= 80 && y <= 4859) << x << "," << y;
        // Truncating (x - 80) / 370 maps x = 80..449 to column 0 and x = 450 to column 1. A column
        // lower than the previous planet's means numbering did not go column by column.
        const int column = static_cast<int>((x - 80) / 370);  // grid column: numbers rise column by column
        EXPECT_GE(column, lastColumn);
        lastColumn = column;

        const int race = gs.PlanRace(p), type = gs.PlanType(p), size = gs.PlanSize(p);
        ++races[race];
        // Race 7 planets have a fixed look and always a station. Society 9 is what lets CheckShips
        // give them six guards instead of escorts.
        if (race == 7) {
            EXPECT_EQ(X(gs.PlanStation(p)), 1);
            EXPECT_EQ(gs.PlanSociety(p), 9);
            EXPECT_GE(X(gs.PlanPicNo(p)), 23);
            EXPECT_LE(X(gs.PlanPicNo(p)), 25);
            EXPECT_EQ(X(gs.PlanWidth(p)), 64);
        } else {
            EXPECT_TRUE(AllowedTypes[race].count(type)) << "race " << race << " type " << type;
            EXPECT_GE(gs.PlanSociety(p), 1);
            EXPECT_LE(gs.PlanSociety(p), 8);
            const int sprite = static_cast<int>(X(gs.PlanPicNo(p)));
            EXPECT_TRUE(sprite >= 1 && sprite <= 22);
            // Sprites are square: width and height both come from the same SpriteWidths entry.
            EXPECT_EQ(X(gs.PlanWidth(p)), SpriteWidths[sprite]);
            EXPECT_EQ(X(gs.PlanHeight(p)), SpriteWidths[sprite]);
            if (race == 0) {
                EXPECT_EQ(X(gs.PlanStation(p)), 0);
            }
        }
        // Together with AllowedTypes, this confines type 6 to uninhabited or race 7 planets.
        if (type == 6) {
            EXPECT_TRUE(race == 0 || race == 7) << "an inhabited gas giant";
        }
        EXPECT_TRUE(type >= 1 && type <= 10);
        EXPECT_TRUE(size >= 1 && size <= 5);
        // Landability is derived from size alone: sizes 1..3 are landable, 4..5 are not.
        EXPECT_EQ(gs.PlanLandable(p), size <= 3);
        EXPECT_TRUE(gs.PlanOre(p) >= 450 && gs.PlanOre(p) <= 549);
        const double frame = X(gs.PlanFrame(p));
        EXPECT_TRUE(frame >= 0 && frame <= 6 && frame == std::floor(frame));
        // Every planet shares the same animation layout. Only the starting frame (a whole number
        // 0..6) varies.
        EXPECT_EQ(X(gs.PlanLastFrame(p)), 89);
        EXPECT_EQ(X(gs.PlanFrameStep(p)), 0.5);
        EXPECT_EQ(X(gs.PlanFramesPerRow(p)), 10);
        // A quadrant just entered starts with nothing charted and no virus or epidemic on any
        // planet.
        EXPECT_FALSE(gs.PlanCharted(p));
        EXPECT_FALSE(gs.PlanVirus(p));
        EXPECT_FALSE(gs.PlanEpidemic(p));
    }
    // Exactly four race 7 planets in every quadrant, regardless of the quadrant's quota rows.
    EXPECT_EQ(races[7], 4) << "pirate bases";
    // Quotas fix the planet counts per race. Station counts only need to fall between 1 and the
    // listed bound.
    for (const Quota& quota : Quotas[q]) {
        EXPECT_EQ(races[quota.race], quota.planets) << "race " << quota.race;
        int stations = 0;
        for (int p = 1; p <= gs.PlanCount; ++p)
            if (gs.PlanRace(p) == quota.race && X(gs.PlanStation(p)) != 0) ++stations;
        EXPECT_GE(stations, 1);
        EXPECT_LE(stations, quota.stations);
    }
    // Names come from the fixed table by number. Entry 132 has no name there, so a fresh game
    // leaves it empty.
    EXPECT_EQ(gs.PlanName(1), "ABBON");
    EXPECT_EQ(gs.PlanName(70), "NORMAN");
    EXPECT_EQ(gs.PlanName(132), "");
}

// Only quadrant 1 gets this check. Later quadrants keep the ship where the crossing left it.
void CheckStartPosition(const GameState& gs) {
    int at = 0;
    for (int p = 1; p <= gs.PlanCount && !at; ++p)
        if (X(gs.PlanX(p)) == X(gs.ShipX) && X(gs.PlanY(p)) == X(gs.ShipY)) at = p;
    ASSERT_NE(at, 0) << "the ship starts at a planet's centre";
    EXPECT_EQ(gs.PlanRace(at), 1);
    EXPECT_EQ(X(gs.PlanStation(at)), 1);
    // The destination equals the position, so the new game begins with no course set.
    EXPECT_EQ(X(gs.DestX), X(gs.ShipX));
    EXPECT_EQ(X(gs.DestY), X(gs.ShipY));
}

// Escorts and guards occupy slots from 1 upward, in planet order. After them come wanderers up to
// OShipCount - 1. Slot OShipCount itself is the free slot.
void CheckShips(const GameState& gs, int q) {
    // Walk the planets as the placement does and match every escort and guard.
    int slot = 1;
    for (int p = 1; p <= gs.PlanCount; ++p) {
        const int race = gs.PlanRace(p);
        if (race == 0) continue;
        // The offset window is half-open. For spread 75 the ship may lie -75..74 units from the
        // planet centre on each axis. Home is the planet centre, and the destination is the ship's
        // own spot.
        auto expectAround = [&](int type, int spread) {
            SCOPED_TRACE("planet " + std::to_string(p) + " slot " + std::to_string(slot));
            EXPECT_EQ(gs.OShipType(slot), type);
            const double dx = X(gs.OShipX(slot)) - X(gs.PlanX(p)), dy = X(gs.OShipY(slot)) - X(gs.PlanY(p));
            EXPECT_TRUE(dx >= -spread && dx < spread && dy >= -spread && dy < spread) << dx << "," << dy;
            EXPECT_EQ(gs.OShipHomeX(slot), X(gs.PlanX(p)));
            EXPECT_EQ(gs.OShipHomeY(slot), X(gs.PlanY(p)));
            EXPECT_EQ(gs.OShipDestX(slot), X(gs.OShipX(slot)));
            EXPECT_EQ(gs.OShipDestY(slot), X(gs.OShipY(slot)));
            ++slot;
        };
        if (race != 7) {
            const int society = gs.PlanSociety(p);
            for (int i = 0; i < EscortCount[society][0]; ++i) expectAround(EscortType[race][0], 75);
            for (int i = 0; i < EscortCount[society][1]; ++i) expectAround(EscortType[race][1], 75);
        } else {
            // Each race 7 planet gets six type 5 guards spread up to 500 units, whatever its
            // society.
            for (int i = 0; i < 6; ++i) expectAround(5, 500);
        }
    }
    // The wanderer count is always escorts + 51. Example: 12 escorts and guards give OShipCount 2
    // * 12 + 52 = 76. Slots 13..75 then hold 63 wanderers, and slot 76 is free.
    const int escortsAndGuards = slot - 1;
    EXPECT_EQ(gs.OShipCount, 2 * escortsAndGuards + 52);
    int guards = 0;
    // Four bases times six guards. No escort type or wanderer type is 5, so any extra count means
    // a misplaced ship.
    for (int i = 1; i < gs.OShipCount; ++i) guards += gs.OShipType(i) == 5;
    EXPECT_EQ(guards, 24);
    for (; slot < gs.OShipCount; ++slot) {
        SCOPED_TRACE("wanderer " + std::to_string(slot));
        const int type = gs.OShipType(slot);
        EXPECT_TRUE(type == 1 || type == 6 || type == TraderOf[q]) << type;
        // Only the quadrant's trader may carry a trade offer.
        if (gs.OShipTradeOffer(slot)) {
            EXPECT_EQ(type, TraderOf[q]);
        }
        const double x = X(gs.OShipX(slot)), y = X(gs.OShipY(slot));
        EXPECT_TRUE(x >= 100 && x <= 4899 && y >= 100 && y <= 4899);
    }
    // The bound is inclusive, so the state flag must be set on the free slot as well.
    for (int i = 1; i <= gs.OShipCount; ++i) EXPECT_TRUE(gs.OShipState(i)) << "slot " << i;
}

// The box is 400 x 240 from NebX/NebY, with strict comparisons. For a nebula at 1000,1000, x =
// 1000 and x = 1400 lie outside, while 1001 lies inside.
bool InsideNebula(const GameState& gs, int n, double x, double y) {
    const double nx = X(gs.NebX(n)), ny = X(gs.NebY(n));
    return nx < x && x < nx + 400 && ny < y && y < ny + 240;
}

void CheckSpaceObjects(const GameState& gs) {
    // The nebula count must be between 1 and 48.
    const int nebulas = static_cast<int>(X(gs.NebCount));
    EXPECT_LE(nebulas, 48);
    EXPECT_GT(nebulas, 0);
    for (int n = 1; n <= nebulas; ++n) {
        SCOPED_TRACE("nebula " + std::to_string(n));
        const int nx = static_cast<int>(X(gs.NebX(n))), ny = static_cast<int>(X(gs.NebY(n)));
        // (nx + 75) % 1000 < 150 holds when nx is within -75..74 of a multiple of 1000. Example:
        // 1930 gives 5 and passes; 1080 gives 155 and fails. Rows use 700 in the same way.
        EXPECT_LT((nx + 75) % 1000, 150) << nx;  // a grid point, jittered by -75..74
        EXPECT_LT((ny + 75) % 700, 150) << ny;
        EXPECT_TRUE(X(gs.NebType(n)) >= 1 && X(gs.NebType(n)) <= 4);
        for (int p = 1; p <= gs.PlanCount; ++p) EXPECT_FALSE(InsideNebula(gs, n, X(gs.PlanX(p)), X(gs.PlanY(p))));
    }
    // There are 50 debris and 50 pods. Debris starts inactive. Each position must lie in bounds,
    // outside every nebula, and at least 50 units from every planet centre.
    for (int i = 1; i <= 50; ++i) {
        SCOPED_TRACE("debris and pod " + std::to_string(i));
        EXPECT_FALSE(gs.DebrisActive(i));
        for (auto [x, y] : {std::pair<double, double>{gs.DebrisX(i), gs.DebrisY(i)}, {gs.PodX(i), gs.PodY(i)}}) {
            EXPECT_TRUE(x >= 100 && x <= 4899 && y >= 100 && y <= 4899) << x << "," << y;
            for (int n = 1; n <= nebulas; ++n) EXPECT_FALSE(InsideNebula(gs, n, x, y));
            for (int p = 1; p <= gs.PlanCount; ++p) EXPECT_GE(Dist(x, y, X(gs.PlanX(p)), X(gs.PlanY(p))), 50);
        }
    }
}

// atShip is the first planet whose centre lies strictly closer to the ship than its width. Rows
// 0..250 are scanned, so row 0 and rows past PlanCount must list nobody.
void CheckPeople(const GameState& gs, int q) {
    const Pools& pools = PeoplePools[q];
    int atShip = 0;
    for (int p = 1; p <= gs.PlanCount && !atShip; ++p)
        if (Dist(X(gs.ShipX), X(gs.ShipY), X(gs.PlanX(p)), X(gs.PlanY(p))) < X(gs.PlanWidth(p))) atShip = p;
    std::set<int> placed;
    for (int p = 0; p <= 250; ++p) {
        SCOPED_TRACE("planet " + std::to_string(p));
        // Only slots 1 and 2 are ever filled by generation.
        for (int s = 3; s <= 10; ++s) EXPECT_EQ(gs.StationPeople(p, s), 0);
        const int a = gs.StationPeople(p, 1), b = gs.StationPeople(p, 2);
        const bool station = p >= 1 && p <= gs.PlanCount && X(gs.PlanStation(p)) != 0;
        // The ship's planet is tested first. Its pair comes from the p pools even without a
        // station and is not added to `placed`, so it may repeat a station's person.
        if (atShip != 0 && p == atShip) {
            EXPECT_TRUE(a >= pools.p1lo && a <= pools.p1hi) << a;
            EXPECT_TRUE(b >= pools.p2lo && b <= pools.p2hi) << b;
        } else if (station) {
            EXPECT_TRUE(a == 0 || (a >= pools.s1lo && a <= pools.s1hi)) << a;
            EXPECT_TRUE(b == 0 || (b >= pools.s2lo && b <= pools.s2hi)) << b;
            for (int who : {a, b}) {
                if (who) {
                    // Among stations a person appears at most once.
                    EXPECT_TRUE(placed.insert(who).second) << "placed twice: " << who;
                }
            }
        } else {
            EXPECT_EQ(a, 0);
            EXPECT_EQ(b, 0);
        }
    }
    // Only quadrant 1 guarantees a planet under the ship. After a crossing the ship may sit in
    // open space.
    if (q == 1) {
        EXPECT_NE(atShip, 0);
    }
}

// One WorldGame per seed enters quadrants 1..4 in order, so each quadrant is generated over the
// state the previous one left.
TEST(Quadrant, EveryQuadrantKeepsItsRulesOverManySeeds) {
    for (uint64_t seed : {1u, 7u, 42u, 1999u, 31337u, 271828u}) {
        WorldGame w(seed);
        for (int q = 1; q <= 4; ++q) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " quadrant " + std::to_string(q));
            const int loadsBefore = w.gs.LoadCount;
            w.Enter(q);
            CheckPlanets(w.gs, q);
            if (q == 1) CheckStartPosition(w.gs);
            CheckShips(w.gs, q);
            CheckSpaceObjects(w.gs);
            CheckPeople(w.gs, q);
            EXPECT_TRUE(w.gs.ChartOffer == 1 || w.gs.ChartOffer == 2);
            EXPECT_FALSE(w.gs.LaneKnown);
            // Each Enter raises LoadCount by exactly one.
            EXPECT_EQ(w.gs.LoadCount, loadsBefore + 1) << "one backdrop load";
            // Stops at the first failing quadrant, so later quadrants built on its state do not
            // bury the real failure.
            if (HasFailure()) return;
        }
    }
}

// Asteroid fields set before the first Enter must survive two Enters. So must the ship position,
// the lane coordinates and the per-planet landing counts. Only LaneKnown is cleared.
TEST(Quadrant, CrossingKeepsTheShipTheAsteroidFieldsAndTheLane) {
    WorldGame w(5);
    w.gs.AstCount = 2.0;
    w.gs.AstX(1) = 250.0;
    w.gs.AstY(2) = 4500.0;
    w.Enter(1);
    w.gs.LaneX = 1234;
    w.gs.LaneY = 2345;
    w.gs.LaneKnown = true;
    w.gs.ShipX = 1240.0;
    w.gs.ShipY = 2350.0;
    w.gs.PlanLandings(3) = 2;
    w.Enter(2);
    EXPECT_EQ(X(w.gs.ShipX), 1240);
    EXPECT_EQ(X(w.gs.ShipY), 2350);
    EXPECT_EQ(X(w.gs.AstCount), 2);
    EXPECT_EQ(X(w.gs.AstX(1)), 250);
    EXPECT_EQ(X(w.gs.AstY(2)), 4500);
    EXPECT_FALSE(w.gs.LaneKnown);
    EXPECT_EQ(w.gs.LaneX, 1234);
    EXPECT_EQ(w.gs.LaneY, 2345);
    EXPECT_EQ(w.gs.PlanLandings(3), 2);
}

// Needs the built game folder. Two Enters on a fresh game give LoadCount 2, and the second
// backdrop must be a new object.
TEST(Quadrant, BackdropIsLoadedAndReplaced) {
    WorldGame w(9, BuiltGameDir());
    w.Enter(1);
    const Picture* first = w.gs.QuadBackPic.get();
    ASSERT_NE(first, nullptr) << "the backdrop file is in the game folder";
    w.Enter(2);
    EXPECT_NE(w.gs.QuadBackPic.get(), nullptr);
    EXPECT_NE(w.gs.QuadBackPic.get(), first) << "every quadrant loads its backdrop anew";
    EXPECT_EQ(w.gs.LoadCount, 2);
}

// Debris and pods keep out of the nebulas of the quadrant, a border counting
// as outside, and stay 50 units or more from every planet centre.
TEST(Quadrant, DebrisAndPodsKeepOutOfNebulasAndOffPlanets) {
    // Only nebula 1 counts, because NebCount is 1. Planet 1 sits at 3000,3000. The point 3030,3040
    // lies exactly 50 units away (a 30-40-50 triangle) and is clear, while 3030,3039 is not.
    WorldGame w(6);
    GameState& gs = w.gs;
    gs.NebCount = 1.0;
    gs.NebX(1) = 1000.0;
    gs.NebY(1) = 1000.0;
    gs.NebX(2) = 2000.0;  // past NebCount: no nebula of this quadrant
    gs.NebY(2) = 2000.0;
    gs.PlanCount = 1;
    gs.PlanX(1) = 3000.0;
    gs.PlanY(1) = 3000.0;
    const struct {
        double x, y;
        bool clear;
    } cases[] = {
        {1000, 1100, true},  {1400, 1100, true},  {1200, 1000, true}, {1200, 1240, true},  // on the borders
        {1001, 1001, false}, {1399, 1239, false},                                           // just inside
        {2100, 2100, true},                                                                 // nebula past the count
        {3030, 3040, true},  {3000, 2950, true},                                            // exactly 50 units
        {3030, 3039, false}, {3000, 2951, false}, {3000, 3000, false},                      // closer
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClearOfNebulasAndPlanets(gs, c.x, c.y), c.clear) << c.x << "," << c.y;
}

// Of two looks the first takes r up to 0.5; of three the first takes r up to
// 0.33 and the last r from 0.66 on.
TEST(Quadrant, PlanetLookBySpriteAndSizeAtTheThresholds) {
    // At each threshold the lower look wins. For type 1, r = 0.5 gives sprite 1 and 0.5000001
    // gives sprite 2. For type 4, 0.33 still gives sprite 16 and 0.66 already gives 18.
    const struct {
        int type;
        double r;
        int sprite, size;
    } cases[] = {
        {1, 0.5, 1, 1},    {1, 0.5000001, 2, 2}, {2, 0.0, 15, 4},   {2, 0.99, 22, 3},  {3, 0.7, 4, 1},
        {4, 0.33, 16, 4},  {4, 0.3300001, 17, 3}, {4, 0.6599999, 17, 3}, {4, 0.66, 18, 2}, {5, 0.5, 13, 3},
        {6, 0.5, 5, 4},    {6, 0.51, 5, 5},      {7, 0.9, 7, 2},    {8, 0.1, 8, 3},    {9, 0.66, 12, 1},
        {10, 0.5, 20, 2},  {10, 0.2, 19, 3},
    };
    for (const auto& c : cases) {
        const PlanetLook look = PlanetLookFor(c.type, c.r);
        EXPECT_EQ(look.Sprite, c.sprite) << "type " << c.type << " r " << c.r;
        EXPECT_EQ(look.Size, c.size) << "type " << c.type << " r " << c.r;
    }
}

// Quadrants whose grid cannot give 50 to 70 planets: generation still ends,
// with whatever fits the tables.
TEST(Quadrant, OddSizedQuadrantsStillEnd) {
    // Grids too small, or size 0, must still finish. The planet count stays at most 50 up to size
    // 2000, and at most 250 (the table size) beyond it, with no more than four race 7 planets.
    for (int size : {0, 300, 1000, 2000, 12000}) {
        SCOPED_TRACE("quadrant size " + std::to_string(size));
        WorldGame w(3);
        w.gs.QuadSize = size;
        for (int q = 1; q <= 4; ++q) w.Enter(q);
        EXPECT_LE(w.gs.PlanCount, size <= 2000 ? 50 : 250);
        int pirates = 0;
        for (int p = 1; p <= w.gs.PlanCount; ++p) pirates += w.gs.PlanRace(p) == 7;
        EXPECT_LE(pirates, 4);
    }
}

}  // namespace
}  // namespace qv::test

// Station stock and prices on hand-made planet tables and on generated
// quadrants.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/world/world_game.h"
#include "world/stations.h"

namespace qv::test {
namespace {

// Planet type numbers used by the cases below.
enum { Barren = 1, Tundra = 2, Desert = 3, Terran = 4, Swamp = 5, GasGiant = 6, Radioactive = 9, Toxic = 10 };
// Commodity numbers as StockRec and StationPrice index them with Of().
enum { Food = 1, Water = 2, Ore = 3, Slaves = 4, FireArms = 5, Chemicals = 7, Drugs = 10 };

// Sets only type, race and the station flag. Every other planet field keeps the WorldGame's
// values.
void MakePlanet(GameState& gs, int p, int type, int race, bool station) {
    gs.PlanType(p) = static_cast<int16_t>(type);
    gs.PlanRace(p) = static_cast<int16_t>(race);
    gs.PlanStation(p) = station ? 1.0 : 0.0;
}

// Price is floor(base * factor), with the factor chosen by planet type, or by the pirate profile
// for race 7 whatever the type. Example: 60 * 0.95 gives 57.
TEST(StationStock, PricesAreTheBaseTimesTheProfileFactorRoundedDown) {
    WorldGame w(11);
    struct Case {
        int type, race, commodity;
        double price;
    } cases[] = {
        {Barren, 1, Water, 7},      // 5 x 1.4 is a hair below 7 in binary, but stays 7
        {Barren, 1, FireArms, 57},  // 60 x 0.95
        {Radioactive, 6, Slaves, 70},
        {Toxic, 6, Chemicals, 22},
        {Desert, 7, Slaves, 45},    // a pirate station pays by its own profile
        {GasGiant, 7, Slaves, 45},
        {Terran, 1, Food, 18},
        {Swamp, 2, Ore, 11},
    };
    // One planet per case, with planet number i + 1.
    w.gs.PlanCount = static_cast<int16_t>(std::size(cases));
    for (int i = 0; i < w.gs.PlanCount; ++i) MakePlanet(w.gs, i + 1, cases[i].type, cases[i].race, true);
    StationStockSpecs(w.game);
    for (int i = 0; i < w.gs.PlanCount; ++i)
        EXPECT_EQ(w.gs.StationPrice(i + 1).Of(cases[i].commodity), cases[i].price) << "case " << i;
}

// A race 7 station clears preset water to 0 and draws contraband stock. None of its prices exceeds
// the base price.
TEST(StationStock, PirateStationsStockContrabandAndNoWater) {
    WorldGame w(12);
    w.gs.PlanCount = 1;
    MakePlanet(w.gs, 1, Desert, 7, true);
    w.gs.StationStock(1).Water = 999;
    StationStockSpecs(w.game);
    const StockRec& s = w.gs.StationStock(1);
    EXPECT_GE(s.Slaves, 1000);
    EXPECT_LE(s.Slaves, 1199);
    EXPECT_GE(s.FireArms, 2000);
    EXPECT_LE(s.FireArms, 2299);
    EXPECT_GE(s.Drugs, 1000);
    EXPECT_LE(s.Drugs, 1299);
    EXPECT_EQ(s.Water, 0);
    for (int k = 1; k <= 14; ++k) EXPECT_LE(w.gs.StationPrice(1).Of(k), BasePrices[k]) << "commodity " << k;
}

// Neither a gas giant station of an ordinary race nor a typeless station has a profile. Their
// preset stock and price must stay untouched, and no random draw may happen, even with PlanCount
// 0.
TEST(StationStock, OnlyStationsWithAProfileAreWrittenAndOnlyTheyDraw) {
    WorldGame w(13);
    w.gs.PlanCount = 3;
    MakePlanet(w.gs, 1, Terran, 1, false);     // no station
    MakePlanet(w.gs, 2, GasGiant, 2, true);    // an ordinary station on a gas giant has no profile
    MakePlanet(w.gs, 3, 0, 1, true);           // nor one of no type
    for (int p = 1; p <= 3; ++p) {
        w.gs.StationStock(p).Food = 77;
        w.gs.StationPrice(p).Food = 88;
    }
    Game& g = w.game;
    // A copy of the generator state, compared afterwards to prove nothing was drawn.
    const auto rngBefore = g.rng;
    StationStockSpecs(g);
    EXPECT_EQ(g.rng, rngBefore) << "nothing drawn";
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(w.gs.StationStock(p).Food, 77);
        EXPECT_EQ(w.gs.StationPrice(p).Food, 88);
    }
    w.gs.PlanCount = 0;
    StationStockSpecs(g);
    EXPECT_EQ(g.rng, rngBefore);
}

// Over generated quadrants, every station has a positive factor for all 14 commodities. Stock is 0
// or 100..2799, and contraband is stocked exactly at race 7 stations.
TEST(StationStock, GeneratedStationsFollowTheirProfiles) {
    for (uint64_t seed : {21u, 22u, 23u}) {
        WorldGame w(seed);
        for (int q = 1; q <= 4; ++q) {
            w.Enter(q);
            int stations = 0;
            for (int p = 1; p <= w.gs.PlanCount; ++p) {
                if (X(w.gs.PlanStation(p)) == 0) continue;
                ++stations;
                const bool pirate = w.gs.PlanRace(p) == 7;
                for (int k = 1; k <= 14; ++k) {
                    SCOPED_TRACE("seed " + std::to_string(seed) + " planet " + std::to_string(p) + " commodity " +
                                 std::to_string(k));
                    const double factor = StationPriceFactor(w.gs.PlanType(p), pirate, k);
                    ASSERT_GT(factor, 0);
                    EXPECT_EQ(w.gs.StationPrice(p).Of(k), std::floor(BasePrices[k] * factor));
                    const int stock = w.gs.StationStock(p).Of(k);
                    EXPECT_TRUE(stock == 0 || (stock >= 100 && stock <= 2799)) << stock;
                    if (k == Slaves || k == FireArms || k == Drugs) {
                        EXPECT_EQ(stock != 0, pirate);
                    }
                }
            }
            // Every quadrant generated here has at least one station.
            EXPECT_GT(stations, 0);
        }
    }
}

}  // namespace
}  // namespace qv::test

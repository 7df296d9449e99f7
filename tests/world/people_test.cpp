// Who is present at the stations, on hand-made planets.
#include <gtest/gtest.h>

#include <set>

#include "tests/world/world_game.h"
#include "world/people.h"

namespace qv::test {
namespace {

// Planets 1..n in a row, 100 units apart, all with stations.
void MakeStations(GameState& gs, int n) {
    gs.PlanCount = static_cast<int16_t>(n);
    for (int p = 1; p <= n; ++p) {
        gs.PlanX(p) = 100.0 * p;
        gs.PlanY(p) = 1000.0;
        gs.PlanWidth(p) = 50.0;
        gs.PlanStation(p) = 1.0;
    }
    gs.ShipX = 4000.0;  // at no planet
    gs.ShipY = 4000.0;
}

TEST(StationPeople, PoolsRunShortAndLaterStationsStayEmpty) {
    WorldGame w(41);
    w.gs.QuadNum = 4;
    MakeStations(w.gs, 40);
    DetermineStationPeople(w.game);
    std::set<int> firsts;
    int empty = 0;
    for (int p = 1; p <= 40; ++p) {
        const int who = w.gs.StationPeople(p, 1);
        if (who == 0) {
            ++empty;
            continue;
        }
        EXPECT_TRUE(who >= 73 && who <= 96) << "JAYTEES in slot 1 of quadrant 4: " << who;
        EXPECT_TRUE(firsts.insert(who).second) << "placed twice: " << who;
    }
    EXPECT_GE(empty, 40 - 24);
}

TEST(StationPeople, ThePlanetAtTheShipGetsTwoAfterEveryStation) {
    WorldGame w(42);
    w.gs.QuadNum = 3;
    MakeStations(w.gs, 10);
    w.gs.PlanStation(4) = 0.0;  // no station, and still two people
    w.gs.ShipX = 430.0;         // 30 units from planet 4's centre
    w.gs.ShipY = 1000.0;
    DetermineStationPeople(w.game);
    const int a = w.gs.StationPeople(4, 1), b = w.gs.StationPeople(4, 2);
    EXPECT_TRUE(a >= 1 && a <= 24) << a;
    EXPECT_TRUE(b >= 73 && b <= 96) << b;
    EXPECT_EQ(w.gs.StationPeople(4, 3), 0);
}

TEST(StationPeople, EveryGenerationStartsFromAnEmptyTable) {
    WorldGame w(43);
    w.gs.QuadNum = 1;
    MakeStations(w.gs, 20);
    w.gs.PlanStation(2) = 0.0;
    for (int p = 1; p <= 20; ++p) w.gs.StationPeople(p, 2) = 99;  // nobody of quadrant 1's pools
    w.gs.StationPeople(2, 1) = 17;    // a station of the previous quadrant
    w.gs.StationPeople(3, 5) = 19;    // an officer dismissed there
    w.gs.StationPeople(200, 1) = 20;  // a planet past this quadrant's
    DetermineStationPeople(w.game);
    EXPECT_EQ(w.gs.StationPeople(2, 1), 0);
    EXPECT_EQ(w.gs.StationPeople(3, 5), 0);
    EXPECT_EQ(w.gs.StationPeople(200, 1), 0);
    int single = 0;
    for (int p = 1; p <= 20; ++p) {
        EXPECT_NE(w.gs.StationPeople(p, 2), 99) << "planet " << p;
        single += p != 2 && w.gs.StationPeople(p, 2) == 0;
    }
    EXPECT_GT(single, 0) << "stations with one person list only that one";
    // A quadrant number out of range places nobody.
    w.gs.QuadNum = 5;
    DetermineStationPeople(w.game);
    for (int p = 1; p <= 20; ++p) EXPECT_EQ(w.gs.StationPeople(p, 1), 0);
}

}  // namespace
}  // namespace qv::test

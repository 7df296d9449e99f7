// The mission table: types by record, the values of each type, and targets
// that exist in the quadrant the ship is in, at a new game and after a
// starlane crossing.
#include <gtest/gtest.h>

#include <cmath>

#include "missions/mission_rules.h"
#include "missions/mission_setup.h"
#include "tests/missions/mission_fixture.h"
#include "world/quadrant.h"

namespace qv::test {
namespace {

bool RealStation(const GameState& gs, int p) {
    return p >= 1 && p <= gs.PlanCount && gs.PlanStation(p).value_or(0) != 0 && gs.PlanRace(p) != 7;
}
bool TypePresent(const GameState& gs, int t) {
    for (int p = 1; p <= gs.PlanCount; ++p)
        if (gs.PlanType(p) == t) return true;
    return false;
}

// Every offerable record's targets lie in the current quadrant.
void ExpectTargetsInQuadrant(const GameState& gs, double shipX, double shipY) {
    for (int i = 1; i <= DefinedMissions; ++i) {
        const MissRec& m = gs.MissSpec(i);
        SCOPED_TRACE(i);
        if (m.Board == 0) continue;
        const int t = m.Type;
        if ((t >= 1 && t <= 5) || t == 8 || t == 9 || t == 15 || t == 17 || (t >= 25 && t <= 29) || t == 32 ||
            t == 33 || t == 34) {
            EXPECT_TRUE(RealStation(gs, m.TargetStation));
        }
        if (t == 21) {
            const int p = m.TargetStation;
            ASSERT_TRUE(p >= 1 && p <= gs.PlanCount);
            EXPECT_EQ(gs.PlanStation(p).value_or(0), 0);
            EXPECT_NE(gs.PlanType(p), 6);
            EXPECT_NE(gs.PlanRace(p), 7);
        }
        if (m.X != 0) {
            EXPECT_GT(m.X, 100);
            EXPECT_LT(m.X, gs.QuadSize - 100);
            EXPECT_GT(m.Y, 100);
            EXPECT_LT(m.Y, gs.QuadSize - 100);
            EXPECT_LE(std::abs(m.X - std::floor(shipX)), 500);
            EXPECT_GE(std::abs(m.X - std::floor(shipX)), 251);
            EXPECT_LE(std::abs(m.Y - std::floor(shipY)), 500);
        }
        for (int p = 1; p <= 3; ++p) {
            if (m.Patrol(p).X == 0) continue;
            EXPECT_GE(m.Patrol(p).X, 500);
            EXPECT_LE(m.Patrol(p).Y, gs.QuadSize - 501);
        }
        for (int c = 1; c <= 2; ++c) {
            if (m.PlanetClass(c) == 0) continue;
            EXPECT_TRUE(TypePresent(gs, m.PlanetClass(c)));
        }
        if (t >= 10 && t <= 12) {
            EXPECT_NE(m.PlanetClass(1), m.PlanetClass(2));
        }
    }
}

struct NewGame : ::testing::Test {
    Harness h;
    GameState& gs = h.gs();
    void SetUp() override { NewGameInFlightWithShip(h); }
};

TEST_F(NewGame, RecordsAreTypedByTheirNumber) {
    struct Case {
        int record, type;
    };
    for (Case c : {Case{1, 100}, Case{2, 101}, Case{3, 102}, Case{37, 100}, Case{38, 101}, Case{39, 1},
                   Case{62, 24}, Case{380, 38}, Case{381, 0}, Case{0, 0}})
        EXPECT_EQ(gs.MissSpec(c.record).Type, c.type) << c.record;
    // Type 24 is filed nowhere and never offered.
    for (int i = 62; i <= 380; i += 38) {
        EXPECT_EQ(gs.MissSpec(i).Board, 0);
        EXPECT_TRUE(gs.MissSpec(i).Name.empty());
    }
    EXPECT_EQ(gs.MissSpec(39).Name, "MISS: TRADE GOODS");
    EXPECT_EQ(gs.MissSpec(39 + 20).Board, 2);  // type 21, the exploration guild
}

TEST_F(NewGame, RewardsFollowTheBasePrices) {
    for (int i = 1; i <= DefinedMissions; ++i) {
        const MissRec& m = gs.MissSpec(i);
        const double price[] = {0, 20, 5, 10, 0, 0, 0, 0, 60, 0, 0, 0, 80};
        const double factor = m.Type == 4 ? 1 : m.Type == 25 || m.Type == 27 ? 0.2 : m.Type == 26 || m.Type == 28 ? 0.15 : 0.1;
        if (m.Amount == 0) continue;
        EXPECT_EQ(m.Reward, std::rint(m.Amount * price[m.Commodity] * factor)) << i;
    }
    // Type 4 pays amount x 60 with no tenth taken: 78000..107940.
    const MissRec& four = gs.MissSpec(42);
    ASSERT_EQ(four.Type, 4);
    EXPECT_GE(four.Reward, 78000);
    EXPECT_LE(four.Reward, 107940);
    // The generator's open fees: the tactical data pays what its briefing names.
    EXPECT_EQ(gs.MissSpec(72).Type, 34);
    EXPECT_EQ(gs.MissSpec(72).Reward, 3500);
}

TEST_F(NewGame, EveryTargetLiesInTheStartQuadrant) {
    ExpectTargetsInQuadrant(gs, gs.ShipX.value_or(0), gs.ShipY.value_or(0));
}

TEST_F(NewGame, ACrossingRebuildsTheTableForTheNextQuadrantAndKeepsTheHeldMissions) {
    // A trade mission held, with its goods reserved.
    const int held = 39;
    const MissRec before = gs.MissSpec(held);
    gs.MissCurrent(1) = held;
    gs.QuadNum = 2;
    RandomizeQuad(h.game, 2);
    MissionsEnterQuadrant(h.game);
    ExpectTargetsInQuadrant(gs, gs.ShipX.value_or(0), gs.ShipY.value_or(0));
    const MissRec& after = gs.MissSpec(held);
    EXPECT_EQ(after.Amount, before.Amount);
    EXPECT_EQ(after.Reward, before.Reward);
    EXPECT_EQ(after.Exp, before.Exp);
    EXPECT_TRUE(RealStation(gs, after.TargetStation));
}

// Some pod of the quadrant lies exactly on the mission's point.
bool PodOnPoint(const GameState& gs, const MissRec& m) {
    for (int p = 1; p <= 50; ++p)
        if (gs.PodX(p) == m.X && gs.PodY(p) == m.Y) return true;
    return false;
}

// Two held retrievals each keep a pod on their point, whether the second is
// set up at its acceptance or both again at a crossing: a set-up never takes
// the pod another held mission is waiting for.
TEST_F(NewGame, TwoHeldPodMissionsKeepTheirOwnPods) {
    const int first = 46, second = 47;  // retrieve cargo, types 8 and 9
    ASSERT_EQ(gs.MissSpec(first).Type, 8);
    ASSERT_EQ(gs.MissSpec(second).Type, 9);
    gs.MissCurrent(1) = first;
    a_MissionInitialize(h.game, first);
    gs.MissCurrent(2) = second;
    for (int run = 0; run < 300; ++run) {
        SCOPED_TRACE(run);
        a_MissionInitialize(h.game, second);
        ASSERT_TRUE(PodOnPoint(gs, gs.MissSpec(first)));
        ASSERT_TRUE(PodOnPoint(gs, gs.MissSpec(second)));
    }
    for (int crossing = 0; crossing < 300; ++crossing) {
        SCOPED_TRACE(crossing);
        MissionsEnterQuadrant(h.game);
        ASSERT_NE(gs.MissSpec(first).X, 0);
        ASSERT_NE(gs.MissSpec(second).X, 0);
        ASSERT_TRUE(PodOnPoint(gs, gs.MissSpec(first)));
        ASSERT_TRUE(PodOnPoint(gs, gs.MissSpec(second)));
    }
}

TEST(MissionTable, AQuadrantWithoutStationsOrShipsFilesThoseMissionsNowhere) {
    MissionDock d;
    for (int p = 1; p <= 4; ++p) d.gs.PlanStation(p) = 0.0;
    d.gs.OShipCount = 0;
    DefineMissionSpecs(d.h.game);
    EXPECT_EQ(d.gs.MissSpec(39).Board, 0);  // a trade mission has no station to go to
    EXPECT_EQ(d.gs.MissSpec(44).Board, 1);  // help trader: a point near the ship
    // A set-up with no ship of its type in the quadrant places nothing and ends.
    d.gs.MissCurrent(1) = 76;  // type 38 wants traders
    a_MissionInitialize(d.h.game, 76);
}

}  // namespace
}  // namespace qv::test

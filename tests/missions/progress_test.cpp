// Missions moved on in flight: scans, surveys, pods, points and encounters.
#include <gtest/gtest.h>

#include "missions/mission_setup.h"
#include "tests/missions/mission_fixture.h"

namespace qv::test {
namespace {

// The station loop is off and the run loop on, so the mission checks act as they would in flight.
// The dock's fitted ship is kept. At sets both coordinates.
struct InFlight : MissionDock {
    InFlight() {
        gs.StationLoopOn = false;
        gs.RunLoopOn = true;
    }
    void At(double x, double y) { gs.ShipX = x, gs.ShipY = y; }
};

TEST(Progress, AGeoScanIsFinishedOnlyAtThePlanetItNames) {
    InFlight f;
    f.Put(10, 21).TargetStation = HumanWilds;
    f.Hold(1, 10);
    f.At(1000, 1000);  // at the home station's planet
    // At the home planet the named planet is not reached, so the status stays 0. Status 1 at the
    // named planet marks the mission done.
    CheckMission(f.h.game, 5);
    EXPECT_EQ(f.gs.MissStatus(1), 0);
    f.At(2000, 1000);
    CheckMission(f.h.game, 5);
    EXPECT_EQ(f.gs.MissStatus(1), 1);
    EXPECT_EQ(f.gs.ConsoleLine(5), "YOU HAVE SUCCESSFULLY COMPLETED YOUR MISSION!");
}

// Terran first: the two-planet survey counts one class and goes to 2, while the single survey,
// wanting its first class (barren), stays 0. Barren then brings them to 3 and 1.
TEST(Progress, PlanetTypesAreCountedOnceEachAndTheSingleSurveyAsksForItsFirst) {
    InFlight f;
    MissRec& two = f.Put(10, 11);
    two.PlanetClass(1) = 1, two.PlanetClass(2) = 4;  // barren and terran
    MissRec& one = f.Put(11, 10);
    one.PlanetClass(1) = 1, one.PlanetClass(2) = 4;
    f.Hold(1, 10);
    f.Hold(2, 11);
    f.At(1000, 1000);  // EARTHA, terran
    CheckMission(f.h.game, 2);
    EXPECT_EQ(f.gs.MissStatus(1), 2);
    EXPECT_EQ(f.gs.MissStatus(2), 0);
    f.At(2000, 1000);  // BARRA, barren
    CheckMission(f.h.game, 2);
    EXPECT_EQ(f.gs.MissStatus(1), 3);
    EXPECT_EQ(f.gs.MissStatus(2), 1);
}

TEST(Progress, TheEncounterMarksTheMissionItBelongsTo) {
    InFlight f;
    // Slot 1: a pod mission; slot 2: help a trader; both points under the ship.
    MissRec& pod = f.Put(10, 8);
    pod.X = 1500, pod.Y = 1500;
    MissRec& trader = f.Put(11, 6);
    trader.X = 1505, trader.Y = 1500;
    f.Hold(1, 10);
    f.Hold(2, 11);
    f.At(1502, 1500);
    f.gs.ShipEvent(EvEncounter).Active = true;
    f.gs.ShipEvent(EvEncounter).Param = 14;
    // Both points lie within 5 of the ship. The encounter's parameter, 14, matches only the trader
    // mission, so the pod mission in slot 1 is untouched.
    CheckMission(f.h.game, 6);
    EXPECT_EQ(f.gs.MissStatus(1), 0);
    EXPECT_EQ(f.gs.MissStatus(2), 1);
}

TEST(Progress, AMissionPointAsksForItsEncounterOnceUntilTheShipLeaves) {
    InFlight f;
    MissRec& trader = f.Put(11, 6);
    trader.X = 1500, trader.Y = 1500;
    f.Hold(1, 11);
    f.At(1510, 1500);
    CheckPatrolPoint(f.h.game);
    EXPECT_TRUE(f.gs.ShipEvent(EvEncounter).Active);
    EXPECT_EQ(f.gs.ShipEvent(EvEncounter).Param, 14);
    f.gs.ShipEvent(EvEncounter).Active = false;  // broken off, not done
    CheckPatrolPoint(f.h.game);
    EXPECT_FALSE(f.gs.ShipEvent(EvEncounter).Active);
    // Moving 100 away re-arms the point, so coming back asks for the encounter again.
    f.At(1600, 1500);
    CheckPatrolPoint(f.h.game);
    f.At(1510, 1500);
    CheckPatrolPoint(f.h.game);
    EXPECT_TRUE(f.gs.ShipEvent(EvEncounter).Active);
}

TEST(Progress, PatrolPointsAndPodsComplete) {
    InFlight f;
    MissRec& patrol = f.Put(10, 16);
    patrol.Patrol(1) = {3000, 3000}, patrol.Patrol(2) = {3500, 3000};
    f.Hold(1, 10);
    // Reaching the second point first still counts: 2, then 3 once the other point is reached too.
    f.At(3500, 3019.4);  // 19.4 away: rounded to 19, reached
    CheckPatrolPoint(f.h.game);
    EXPECT_EQ(f.gs.MissStatus(1), 2);
    f.At(3000, 3000);
    CheckPatrolPoint(f.h.game);
    EXPECT_EQ(f.gs.MissStatus(1), 3);
    // A retrieval's pod is laid on its point and taken there.
    MissRec& cargo = f.Put(11, 8);
    cargo.X = 2500, cargo.Y = 2600, cargo.TargetStation = HomeStation;
    f.Hold(2, 11);
    // The set-up lays the pod on (2500, 2600). Five units off, the check reports it taken and
    // marks slot 2 done.
    a_MissionInitialize(f.h.game, 11);
    f.At(2505, 2600);
    EXPECT_TRUE(CheckMission(f.h.game, 1));
    EXPECT_EQ(f.gs.MissStatus(2), 1);
}

TEST(Progress, SetUpsNeverSendShipsToTheCorner) {
    InFlight f;
    f.gs.OShipCount = 3;
    f.gs.OShipType(1) = f.gs.OShipType(2) = 5;
    f.gs.OShipX(1) = f.gs.OShipX(2) = 4000.0;
    f.gs.OShipState(1) = f.gs.OShipState(2) = true;
    // Type 30 names no station: its pirates go to its point.
    MissRec& m = f.Put(10, 30);
    m.X = 2000, m.Y = 2100;
    a_MissionInitialize(f.h.game, 10);
    // A ship the set-up takes has its state cleared, and each one taken must sit within 50 of the
    // point. At least one of the two type-5 ships is taken.
    for (int s = 1; s <= 2; ++s) {
        if (f.gs.OShipState(s)) continue;
        EXPECT_NEAR(f.gs.OShipX(s).value_or(0), 2000, 50);
        EXPECT_NEAR(f.gs.OShipY(s).value_or(0), 2100, 50);
    }
    EXPECT_FALSE(f.gs.OShipState(1) && f.gs.OShipState(2));
    // A trade mission to no station moves nobody.
    f.gs.OShipState(1) = f.gs.OShipState(2) = true;
    f.gs.OShipX(1) = f.gs.OShipX(2) = 4000.0;
    f.Put(11, 4);
    a_MissionInitialize(f.h.game, 11);
    EXPECT_EQ(f.gs.OShipX(1).value_or(0), 4000);
    EXPECT_EQ(f.gs.OShipX(2).value_or(0), 4000);
}

}  // namespace
}  // namespace qv::test

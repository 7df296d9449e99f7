// Payment on docking and the decline from the bridge.
#include <gtest/gtest.h>

#include "console/console.h"
#include "station/station_loop.h"
#include "tests/missions/mission_fixture.h"

namespace qv::test {
namespace {

// Leaves the station as the departure would and docks at `planet`.
void DockAgain(MissionDock& d, int planet) {
    d.gs.StationLoopOn = false;
    d.DockAt(planet);
    d.ToWelcome();
}

TEST(Payment, ADeliveryIsPaidAtItsStationAndItsRecordKeepsTheGoods) {
    MissionDock d;
    d.Trade(100, 300, HagelStation, 1234, 77);
    d.Hold(1, 100);
    d.gs.CargoFree = 200;
    d.gs.Cash = 1000.0;
    d.gs.Experience = 10.0;
    // Docking elsewhere pays nothing and keeps the hold reserved.
    DockAgain(d, HomeStation);
    EXPECT_EQ(d.gs.MissCurrent(1), 100);
    EXPECT_EQ(d.Cash(), 1000);
    DockAgain(d, HagelStation);
    EXPECT_EQ(d.gs.MissCurrent(1), 0);
    EXPECT_EQ(d.Cash(), 2234);
    EXPECT_EQ(d.Xp(), 87);
    EXPECT_EQ(d.gs.CargoFree, 500);
    // Offered again, the same mission asks for its goods again.
    EXPECT_EQ(d.gs.MissSpec(100).Amount, 300);
    EXPECT_EQ(d.gs.MissSpec(100).Reward, 1234);
}

TEST(Payment, DoneMissionsArePaidByTheirCodeAndThankedOnce) {
    MissionDock d;
    d.Put(10, 13).Reward = 2000;  // an asteroid scan, done at 1
    d.gs.MissSpec(10).Exp = 200;
    d.Put(11, 11).Reward = 1000;  // two planets, done at 3 only
    d.gs.MissSpec(11).Exp = 100;
    d.Hold(1, 10, 1);
    d.Hold(2, 11, 1);
    d.gs.Cash = 0.0;
    d.gs.Experience = 0.0;
    d.gs.StationLoopOn = false;
    d.DockAt(HomeStation);
    for (int i = 0; i < 10 && d.gs.TermLine(1) != "WE THANK YOU FOR ACCOMPLISHING YOUR"; ++i) d.Click(ContinueButton);
    EXPECT_EQ(d.gs.TermPrompt, 510);
    EXPECT_EQ(d.Cash(), 2000);
    EXPECT_EQ(d.Xp(), 200);
    EXPECT_EQ(d.gs.MissCurrent(1), 0);
    EXPECT_EQ(d.gs.MissCurrent(2), 11);
}

struct OnBridge : ::testing::Test {
    Harness h;
    GameState& gs = h.gs();
    void SetUp() override {
        NewGameInFlightWithShip(h);
        gs.OfficerFaceOpen(5) = 1;  // the science officer's bar, with the mission panel open
        gs.ButtState(5, 4) = 1;
        gs.OrbitOffer = false;
    }
    MissRec& Held(int slot, int r, int type, int reward, int status = 0) {
        MissRec& m = gs.MissSpec(r);
        m.Type = static_cast<int16_t>(type);
        m.Reward = reward;
        gs.MissCurrent(slot) = static_cast<int16_t>(r);
        gs.MissStatus(slot) = static_cast<int16_t>(status);
        return m;
    }
    void ClickDecline(Point at) {
        gs.PagePending = gs.QuestionOn = false;
        h.Click(at.x, at.y);
    }
};

TEST_F(OnBridge, ADeclineChargesAThirdOfTheRewardAndGivesTheHoldBack) {
    Held(1, 50, 1, 7000).Amount = 300;
    gs.CargoFree = 100;
    gs.Cash = 50000.0;
    ClickDecline(DeclineSlot1);
    EXPECT_EQ(gs.Cash.value_or(0), 47666);
    EXPECT_EQ(gs.MissCurrent(1), 0);
    EXPECT_EQ(gs.CargoFree, 400);
    EXPECT_EQ(gs.ConsoleLine(2), "YOU HAVE DECLINED THE MISSION!");
    // Short of cash, the charge leaves a debt.
    Held(2, 51, 19, 6000);
    gs.Cash = 1000.0;
    ClickDecline(DeclineSlot2);
    EXPECT_EQ(gs.Cash.value_or(0), -1000);
}

TEST_F(OnBridge, AFinishedMissionCannotBeDeclinedButAHalfDoneOneCan) {
    Held(1, 50, 13, 2000, 1);
    Held(2, 51, 11, 900, 3);
    gs.Cash = 5000.0;
    ClickDecline(DeclineSlot1);
    ClickDecline(DeclineSlot2);
    EXPECT_EQ(gs.MissCurrent(1), 50);
    EXPECT_EQ(gs.MissCurrent(2), 51);
    EXPECT_EQ(gs.Cash.value_or(0), 5000);
    EXPECT_EQ(gs.ConsoleLine(1), "YOU HAVE ALREADY COMPLETED YOUR MISSION!");
    gs.MissStatus(2) = 1;  // one of its two planets found
    ClickDecline(DeclineSlot2);
    EXPECT_EQ(gs.MissCurrent(2), 0);
    EXPECT_EQ(gs.Cash.value_or(0), 4700);
    // An empty slot declines nothing and says nothing.
    gs.ConsoleLine(2) = "";
    ClickDecline(DeclineSlot2);
    EXPECT_EQ(gs.ConsoleLine(2), "");
}

}  // namespace
}  // namespace qv::test

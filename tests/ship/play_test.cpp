// The ship's systems played through the flight screen: passes at 60 a
// second, a tick of the game clock every 6 of them, clicks on the panels.
#include "ship/clock.h"
#include "app/main_loop.h"
#include "tests/ship/ship_test.h"

namespace qv::test {
namespace {

constexpr int PassesPerSecond = 60;

class Play : public ShipTest {
protected:
    const Picture& Frame() { return h.platform.LastFrame(); }
    std::string Readout() {
        return ReadLed(Frame(), gs(), 163, 2) + " " + ReadLed(Frame(), gs(), 183, 3) + ReadLed(Frame(), gs(), 203, 5) +
               " " + ReadLed(Frame(), gs(), 266, 2) + ":" + ReadLed(Frame(), gs(), 286, 2);
    }
    double Salaries() {
        double total = 0;
        for (int p = 1; p <= 6; ++p) total += gs().Person(gs().Officer(p).PersonId).Salary;
        return total;
    }
};

TEST_F(Play, TheClockRunsAnHourASecondInSpaceAndAMinuteASecondInOrbit) {
    gs().GameHours = 0.0;
    h.Pass(1);
    EXPECT_EQ(Readout(), "01 JAN 2547 00:00");
    h.Pass(PassesPerSecond * 30);  // half a minute: a day and six hours
    EXPECT_EQ(Readout(), "02 JAN 2547 06:00");
    gs().TimeStep = OrbitStep;
    h.Pass(PassesPerSecond * 30 + PassesPerSecond / 2);
    EXPECT_EQ(Readout(), "02 JAN 2547 06:30");
}

TEST_F(Play, TheFirstOfFebruaryPaysTheCrew) {
    gs().Cash = 50000.0;
    gs().GameHours = 743.0;  // 23:00 on 31 JAN
    h.Pass(PassesPerSecond * 2 + PassesPerSecond / 2);
    EXPECT_EQ(Readout(), "01 FEB 2547 01:30");
    EXPECT_DOUBLE_EQ(*gs().Cash, 50000 - Salaries());
    for (int p = 1; p <= 6; ++p) EXPECT_FALSE(gs().Officer(p).SalaryDue);
    h.Pass(PassesPerSecond * 60);  // the rest of the day pays nobody twice
    EXPECT_DOUBLE_EQ(*gs().Cash, 50000 - Salaries());
}

TEST_F(Play, AClickOnThePowerPanelAllotsAndTheLevelFollows) {
    PressButton(PostTac, 3);  // POWER DISTRIBUTION
    ASSERT_EQ(gs().ButtState(3, 3), 1);
    h.Pass(1);
    EXPECT_EQ(ReadPanel(Frame(), gs(), 492, 302, 3), "OFF");
    h.Click(438, 305);  // weapons to 100 %, 220 units
    EXPECT_EQ(gs().EnergyWeaponsAllot, 100.0);
    EXPECT_EQ(gs().EnergySpare, 600.0);
    EXPECT_EQ(LastSound(h), std::make_pair(4, 1));
    h.Pass(80);  // 300 / 220 points a pass
    EXPECT_EQ(gs().EnergyWeaponsLevel, 100.0);
    EXPECT_EQ(ReadPanel(Frame(), gs(), 492, 302, 3), " ON");
    EXPECT_EQ(ReadPanel(Frame(), gs(), 395, 395, 17), "GEN:1  SPARE.:600");
}

TEST_F(Play, AllottedRepairTimeBringsAComponentBackAndReturns) {
    SetSkill(PostEng, 3);
    gs().HardpointCond(5) = 60.0;  // the weapon at 50 %
    PressButton(PostEng, 1);  // MAINTENANCE
    ASSERT_EQ(gs().ButtState(6, 1), 1);
    h.Pass(1);
    EXPECT_EQ(ReadPanel(Frame(), gs(), 422, 395, 8), "TIME:360");
    h.Click(489, 331);  // hardpoint 5's bar: 99 units
    EXPECT_EQ(gs().HardpointRepair(5), 99);
    h.platform.MoveMouse(200, 470);  // the pointer off the panel
    h.Pass(1);
    EXPECT_EQ(ReadPanel(Frame(), gs(), 422, 395, 8), "TIME:261");
    EXPECT_EQ(ReadPanel(Frame(), gs(), 492, 328, 3), "50%");
    h.Pass(PassesPerSecond * 2);
    EXPECT_EQ(ReadPanel(Frame(), gs(), 492, 328, 3), "70%");
    int passes = 0;
    while (gs().HardpointRepair(5) != 0 && passes++ < PassesPerSecond * 10) h.Pass(1);
    EXPECT_EQ(gs().HardpointCond(5), 120.0);
    EXPECT_EQ(gs().ConsoleLine(2), "M-207 PHALANX HAS BEEN SUCCESSFULLY REPAIRED!");
    EXPECT_EQ(ReadPanel(Frame(), gs(), 422, 395, 8), "TIME:360");
    EXPECT_EQ(ReadPanel(Frame(), gs(), 486, 328, 4), "100%");
}

TEST_F(Play, AnOverdrawnRepairPoolIsMadeGoodFromTheClickedRow) {
    PressButton(PostEng, 1);  // MAINTENANCE
    ASSERT_EQ(gs().ButtState(6, 1), 1);
    // The engineer is gone: 50 units, and 70 allotted on two hardpoints.
    gs().Officer(PostEng).PersonId = 0;
    gs().HardpointCond(5) = gs().HardpointCond(6) = 60.0;
    gs().HardpointRepair(5) = 60;
    gs().HardpointRepair(6) = 10;
    h.platform.MoveMouse(200, 470);
    h.Pass(1);
    EXPECT_EQ(gs().RepairPool, -20);
    EXPECT_EQ(ReadPanel(Frame(), gs(), 422, 395, 8), "TIME:-20");

    h.Click(449, 331);  // hardpoint 5 asks for the 60 it has: it gives the 20 missing
    EXPECT_EQ(gs().HardpointRepair(5), 40);
    EXPECT_EQ(gs().RepairPool, 0);
    EXPECT_EQ(LastSound(h), std::make_pair(4, 1));
    h.Pass(1);
    EXPECT_EQ(gs().RepairPool, 0);

    // A row smaller than the deficit goes below 0 and takes nothing until
    // time is free again.
    gs().HardpointRepair(5) = 60;
    h.Pass(1);
    h.Click(489, 339);  // hardpoint 6 asks for 99
    EXPECT_EQ(gs().HardpointRepair(6), -10);
    EXPECT_EQ(gs().RepairPool, 0);
    const VarNum cond = gs().HardpointCond(6);
    h.platform.MoveMouse(200, 470);
    h.Pass(1);
    EXPECT_EQ(gs().RepairPool, 0);
    EXPECT_EQ(gs().HardpointCond(6), cond);  // no repair on it
    h.Click(386, 331);  // hardpoint 5 to 0 frees 60: the row below 0 can be raised again
    h.Click(406, 339);
    EXPECT_EQ(gs().HardpointRepair(6), 20);
    EXPECT_EQ(gs().RepairPool, 30);
}

TEST_F(Play, AnInfectedOfficerWeakensUntilCuredAndTreated) {
    SetSkill(PostMed, 4);
    gs().Officer(3).Infected = true;
    PressButton(PostMed, 4);  // MEDICAL TREATMENT
    ASSERT_EQ(gs().ButtState(4, 4), 1);
    h.Pass(98);
    EXPECT_NEAR(*gs().Officer(3).Health, 90 - 0.05 * 100, 1e-6);
    h.Click(400, 340);  // quarantine: the virus stops taking health
    EXPECT_TRUE(gs().Officer(3).Quarantined);
    const double held = *gs().Officer(3).Health;
    h.Pass(100);
    EXPECT_EQ(gs().Officer(3).Health, held);
    h.Click(480, 340);  // the cure
    EXPECT_FALSE(gs().Officer(3).Infected || gs().Officer(3).Quarantined);

    h.Click(gs().ButtX(4, 1) + 25, gs().ButtY(4, 1) + 25);  // MEDICAL STATUS, in place of the other
    ASSERT_EQ(gs().ButtState(4, 1), 1);
    ASSERT_EQ(gs().ButtState(4, 4), 0);
    h.Click(489, 333);  // treatment time for post 3
    EXPECT_EQ(gs().OfficerTreatment(3), 99.0);
    int passes = 0;
    while (gs().OfficerTreatment(3).value_or(0) != 0 && passes++ < PassesPerSecond * 10) h.Pass(1);
    EXPECT_EQ(gs().Officer(3).Health, 100.0);
    EXPECT_EQ(gs().ConsoleLine(2), "CREWMAN " + gs().Person(gs().Officer(3).PersonId).Name + " WAS SUCCESSFULLY CURED!");
}

TEST_F(Play, AnInjuryOrAMalfunctionAboardIsReportedOnTheNextPass) {
    struct Case {
        int record;
        std::string line2;
    };
    for (const Case& c : {Case{EvInjury, "HAS BEEN INJURED SEVERELY!"},
                          Case{EvMalfunction, "WAS SERIOUSLY DAMAGED AND IT IS NOW"}}) {
        SCOPED_TRACE(c.record);
        gs().PagePending = false;
        h.ClearCalls();
        gs().ShipEvent(c.record).Active = true;
        h.Pass(1);
        EXPECT_FALSE(gs().ShipEvent(c.record).Active);
        EXPECT_EQ(gs().ConsoleLine(2), c.line2);
        EXPECT_TRUE(gs().PagePending);
        EXPECT_EQ(gs().Speaker, PostMed);
        EXPECT_EQ(LastSound(h), std::make_pair(8, 2));
    }
}

TEST_F(Play, TheRightButtonAllotsTreatmentButNeitherRepairNorJettison) {
    gs().Officer(3).Health = 50.0;
    gs().HardpointCond(5) = 60.0;
    gs().CargoFood = 5;
    PressButton(PostMed, 1);  // MEDICAL STATUS
    h.Click(489, 333, 2);
    EXPECT_EQ(gs().OfficerTreatment(3), 99.0);
    PressButton(PostEng, 1);  // MAINTENANCE
    h.Click(489, 331, 2);
    EXPECT_EQ(gs().HardpointRepair(5), 0);
    h.Click(gs().ButtX(6, 2) + 25, gs().ButtY(6, 2) + 25);  // CARGO BAY
    ASSERT_EQ(gs().ButtState(6, 2), 1);
    h.Click(492, 290, 2);
    EXPECT_EQ(gs().CargoFood, 5);
    h.Click(492, 290);
    EXPECT_EQ(gs().CargoFood, 4);
}

TEST_F(Play, TheLastOfficersDeathEndsTheGame) {
    for (int p = 2; p <= 6; ++p) gs().Officer(p).PersonId = 0;
    gs().Officer(1).Health = 3.0;
    gs().EnergyLifeSupportLevel = gs().EnergyLifeSupportAllot = 0.0;  // 2 health a pass
    h.Pass(1);
    EXPECT_EQ(gs().Officer(1).Health, 1.0);
    h.platform.QueueClick(320, 240);  // the click that ends the death picture
    h.Pass(1);
    EXPECT_EQ(Frame().At(320, 240), gs().StoryPic(8)->At(320, 240));
    EXPECT_EQ(RunningScreen(gs()), Screen::MainMenu);
    EXPECT_TRUE(gs().NoGameRunning);
    EXPECT_EQ(h.TracksPlayed().back(), 2);
    h.Pass(1);
    EXPECT_EQ(Frame().At(320, 60), gs().MenuPic(0)->At(320, 60));
}

}  // namespace
}  // namespace qv::test

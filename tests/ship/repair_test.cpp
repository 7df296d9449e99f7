/*
 * Tests of the repair rules on a ship and crew that draw nothing. Each test writes hardpoint
 * condition, allotted repair units and the shared repair pool straight into the game state, calls
 * CheckRepairSkill, UpdateRepair or CheckShipPanels, and reads the state back. Allotting units
 * takes them from the pool, and a completed repair gives them back, so the pool's value follows
 * every step.
 */
#include "ship/repair.h"
#include "tests/ship/ship_test.h"

namespace qv::test {
namespace {

using Repair = ShipRules;

// Each skill is paired with the lowest condition it still counts as within reach and one point
// below that. For skill 3 that is 60 of 120 points, which is 50 %.
TEST_F(Repair, TheEngineersSkillSetsTheConditionHeCanRepairAtTheFullRate) {
    // The weapon's maximum is 120 points.
    struct Case {
        int skill;
        double points;
        bool within;
    };
    const Case cases[] = {
        {1, 96, true},  {1, 95, false}, {2, 84, true},  {2, 83, false}, {3, 60, true},
        {3, 59, false}, {4, 36, true},  {4, 35, false}, {5, 24, true},  {5, 23, false},
    };
    for (const Case& c : cases) {
        SetSkill(PostEng, c.skill);
        gs().HardpointCond(WeaponHp) = c.points;
        EXPECT_EQ(CheckRepairSkill(gs(), WeaponHp), c.within) << c.skill << " " << c.points;
    }
    // 119.9 of 120 points is 99.9 %, and ConditionPercent reports 99, so the percentage is rounded
    // down.
    gs().HardpointCond(WeaponHp) = 119.9;
    EXPECT_EQ(ConditionPercent(gs(), WeaponHp), 99);
    // With no engineer, even a weapon at full condition is not within reach. With auto-repair, a
    // weapon at 1 point is.
    Vacate(PostEng);
    gs().HardpointCond(WeaponHp) = 120.0;
    EXPECT_FALSE(CheckRepairSkill(gs(), WeaponHp));
    gs().HasAutoRepair = true;
    gs().HardpointCond(WeaponHp) = 1.0;
    EXPECT_TRUE(CheckRepairSkill(gs(), WeaponHp));
}

TEST_F(Repair, RepairRunsAtTheSkillsRateAndCompletesPastAHundredAndOnePercent) {
    SetSkill(PostEng, 3);
    gs().HardpointCond(WeaponHp) = 30.0;  // 25 %: beyond an average engineer
    gs().HardpointRepair(WeaponHp) = 20;
    gs().HardpointCond(ShieldHp) = 119.0;
    gs().HardpointRepair(ShieldHp) = 99;
    gs().RepairPool = 10;
    UpdateRepair(g());
    // At 25 % a skill-3 engineer is out of reach, and one pass adds only 23 / 30000 points.
    EXPECT_NEAR(*gs().HardpointCond(WeaponHp), 30 + 23 / 30000.0, 1e-6);
    gs().HardpointCond(WeaponHp) = 60.0;  // 50 %: within
    UpdateRepair(g());
    // Once within reach, the same pass adds 20 / 700 + 3 / 50 points.
    EXPECT_NEAR(*gs().HardpointCond(WeaponHp), 60 + 20 / 700.0 + 3 / 50.0, 1e-6);

    // The shield passes 121.2 points only after a few passes.
    int passes = 0;
    while (gs().HardpointRepair(ShieldHp) != 0 && passes < 100) {
        UpdateRepair(g());
        ++passes;
    }
    // At 119 points with 99 units, the shield needs more than one pass to pass 121.2 points (101 %
    // of 120). Completion caps the condition at 120 and returns all 99 units to the pool.
    EXPECT_GT(passes, 1);
    EXPECT_EQ(gs().HardpointCond(ShieldHp), 120.0);
    EXPECT_EQ(gs().RepairPool, 10 + 99);
    EXPECT_EQ(gs().ConsoleLine(2), "ALS-40 PROTECTOR HAS BEEN SUCCESSFULLY REPAIRED!");
    EXPECT_EQ(gs().Speaker, PostEng);
    EXPECT_FALSE(gs().PagePending);  // it fades by itself
    EXPECT_EQ(LastSound(h), std::make_pair(2, 2));
}

TEST_F(Repair, OneRepairCompletesAPassAndNoneInOrbit) {
    for (int hp : {WeaponHp, ShieldHp}) {
        gs().HardpointCond(hp) = 125.0;
        gs().HardpointRepair(hp) = 10;
    }
    // At a step of 0.1 / 60 nothing completes. At 0.1 the weapon completes first and the shield
    // waits for the next pass, so one repair completes per pass.
    gs().TimeStep = 0.1 / 60;
    UpdateRepair(g());
    EXPECT_EQ(gs().HardpointRepair(WeaponHp), 10);
    gs().TimeStep = 0.1;
    UpdateRepair(g());
    EXPECT_EQ(gs().HardpointRepair(WeaponHp), 0);
    EXPECT_EQ(gs().HardpointRepair(ShieldHp), 10);
    UpdateRepair(g());
    EXPECT_EQ(gs().HardpointRepair(ShieldHp), 0);
}

TEST_F(Repair, MaintenanceRowsTakeClicksOnTheirBars) {
    // This opens the maintenance panel's button state with 100 units to hand out.
    gs().ButtState(6, 1) = 1;
    gs().RepairPool = 100;
    const auto click = [&](int x, int y) {
        gs().CursorPos = {x, y};
        CheckShipPanels(g());
    };
    // 15 / 1.05 is 14.3, stored as 14, and the pool drops from 100 to 86.
    click(400, 299);  // hardpoint 1: 15 / 1.05
    EXPECT_EQ(gs().HardpointRepair(1), 14);
    EXPECT_EQ(gs().RepairPool, 86);
    EXPECT_EQ(LastSound(h), std::make_pair(4, 1));
    // Points just past either end of the bar, and just above or below the row, leave the allotment
    // unchanged.
    for (auto [x, y] : {std::pair{385, 299}, {490, 299}, {400, 295}, {400, 303}}) click(x, y);
    EXPECT_EQ(gs().HardpointRepair(1), 14);
    // The bar's end asks for 99. The row already holds 14 and the pool holds 86, so 100 are
    // available: the row gets 99 and 1 is left in the pool.
    click(489, 302);  // the row's last line, the bar's end: all the pool can give
    EXPECT_EQ(gs().HardpointRepair(1), 99);
    EXPECT_EQ(gs().RepairPool, 1);
    click(386, 304);  // hardpoint 2, nothing allotted: stays 0
    EXPECT_EQ(gs().HardpointRepair(2), 0);
    // Clearing component slot 1 leaves hardpoint 7's row with nothing to repair.
    gs().HardpointComp(7, 1) = 0;
    click(400, 347);  // a row without a component takes nothing
    EXPECT_EQ(gs().HardpointRepair(7), 0);
}

}  // namespace
}  // namespace qv::test

/*
 * Tests of upgrade research. UpdateUpgrade advances the progress of the hardpoint under research
 * and decides its result at 100. CheckResearchMouseDown turns research on, off, or over to another
 * hardpoint. The fixture reads each hardpoint's UpgradeRec and clicks a row's button by moving the
 * mouse before the check.
 */
#include "tests/ship/ship_test.h"

namespace qv::test {
namespace {

class Research : public ShipRules {
protected:
    UpgradeRec& Rec(int i) { return gs().HardpointUpgrade(i); }
    // A click on hardpoint i's upgrade button.
    void ClickButton(int i) {
        // Rows are 8 pixels apart from y 292, so hardpoint 1's button is at y 300 and hardpoint
        // 2's at 308.
        h.platform.MoveMouse(500, 292 + 8 * i);
        CheckResearchMouseDown(g());
    }
};

TEST_F(Research, ProgressGrowsAtTheSkillsRateAndOneRollDecides) {
    SetSkill(PostSci, 3);
    Rec(WeaponHp).Researching = true;
    UpdateUpgrade(g());
    // At skill 3, one pass adds 0.1 points of progress.
    EXPECT_DOUBLE_EQ(*Rec(WeaponHp).Progress, 0.1);

    // Many attempts from 99.95: about half succeed at skill 3, the rest start over.
    int upgraded = 0;
    for (int n = 0; n < 400; ++n) {
        // The record's fields are Upgraded, Progress, Bonus and Researching. From 99.95, a 0.1
        // step crosses 100 and forces the roll.
        Rec(WeaponHp) = UpgradeRec{false, 99.95, 0.0, true};
        gs().PagePending = false;
        UpdateUpgrade(g());
        EXPECT_TRUE(gs().PagePending);
        EXPECT_EQ(gs().Speaker, PostEng);
        // A success fixes progress at 100 with a bonus of 3 / 8 at skill 3 and keeps the flag on.
        // A failure resets progress to 0 and stops research. Either way the engineer speaks.
        if (Rec(WeaponHp).Upgraded) {
            ++upgraded;
            EXPECT_EQ(Rec(WeaponHp).Progress, 100.0);
            EXPECT_EQ(Rec(WeaponHp).Bonus, 3 / 8.0);
            EXPECT_TRUE(Rec(WeaponHp).Researching);
            EXPECT_EQ(gs().ConsoleLine(2), "M-207 PHALANX HAS BEEN SUCCESSFULLY UPGRADED!");
        } else {
            EXPECT_EQ(Rec(WeaponHp).Progress, 0.0);
            EXPECT_FALSE(Rec(WeaponHp).Researching);
            EXPECT_EQ(gs().ConsoleLine(2), "CAPTAIN, I HAVE FAILED IN ATTEMPT TO UPGRADE THE M-207 PHALANX");
        }
    }
    // The fixture seeds the generator with 7, so the count is repeatable. These bounds check that
    // about half of the 400 attempts succeed.
    EXPECT_GT(upgraded, 150);
    EXPECT_LT(upgraded, 250);

    // A component lost under research: nothing grows or is reported there.
    gs().PagePending = false;
    gs().ConsoleLine(2).clear();
    Rec(WeaponHp) = UpgradeRec{false, 99.95, 0.0, true};
    // With the weapon's component slot cleared, no progress is made and nothing is reported.
    gs().HardpointComp(WeaponHp, 1) = 0;
    UpdateUpgrade(g());
    EXPECT_EQ(Rec(WeaponHp).Progress, 99.95);
    EXPECT_FALSE(gs().PagePending);
    EXPECT_EQ(gs().ConsoleLine(2), "");

    // Without a science officer nothing moves.
    Vacate(PostSci);
    Rec(ShieldHp) = UpgradeRec{false, 50.0, 0.0, true};
    UpdateUpgrade(g());
    EXPECT_EQ(Rec(ShieldHp).Progress, 50.0);
}

TEST_F(Research, AClickOnAButtonStartsStopsOrMovesTheResearch) {
    ClickButton(WeaponHp);
    EXPECT_TRUE(Rec(WeaponHp).Researching);
    EXPECT_EQ(LastSound(h), std::make_pair(2, 1));
    Rec(WeaponHp).Progress = 30.0;
    // Clicking another row moves research there and leaves the first row's progress in place.
    ClickButton(ShieldHp);
    EXPECT_FALSE(Rec(WeaponHp).Researching);
    EXPECT_TRUE(Rec(ShieldHp).Researching);
    EXPECT_EQ(Rec(WeaponHp).Progress, 30.0);  // kept for later
    ClickButton(ShieldHp);
    EXPECT_FALSE(Rec(ShieldHp).Researching);

    h.ClearCalls();
    // The scanner row and an already upgraded generator both ignore the click and play no sound.
    ClickButton(ScannerHp);  // scanners cannot be researched
    Rec(GeneratorHp).Upgraded = true;
    ClickButton(GeneratorHp);
    EXPECT_FALSE(Rec(ScannerHp).Researching);
    EXPECT_FALSE(Rec(GeneratorHp).Researching);
    EXPECT_TRUE(h.SoundsPlayed().empty());

    h.platform.MoveMouse(500, 304);  // between rows 1 and 2: no row
    CheckResearchMouseDown(g());
    EXPECT_FALSE(Rec(1).Researching || Rec(2).Researching);
}

}  // namespace
}  // namespace qv::test

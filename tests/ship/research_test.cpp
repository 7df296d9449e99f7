#include "tests/ship/ship_test.h"

namespace qv::test {
namespace {

class Research : public ShipRules {
protected:
    UpgradeRec& Rec(int i) { return gs().HardpointUpgrade(i); }
    // A click on hardpoint i's upgrade button.
    void ClickButton(int i) {
        h.platform.MoveMouse(500, 292 + 8 * i);
        CheckResearchMouseDown(g());
    }
};

TEST_F(Research, ProgressGrowsAtTheSkillsRateAndOneRollDecides) {
    SetSkill(PostSci, 3);
    Rec(WeaponHp).Researching = true;
    UpdateUpgrade(g());
    EXPECT_DOUBLE_EQ(*Rec(WeaponHp).Progress, 0.1);

    // Many attempts from 99.95: about half succeed at skill 3, the rest start over.
    int upgraded = 0;
    for (int n = 0; n < 400; ++n) {
        Rec(WeaponHp) = UpgradeRec{false, 99.95, 0.0, true};
        gs().PagePending = false;
        UpdateUpgrade(g());
        EXPECT_TRUE(gs().PagePending);
        EXPECT_EQ(gs().Speaker, PostEng);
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
    EXPECT_GT(upgraded, 150);
    EXPECT_LT(upgraded, 250);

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
    ClickButton(ShieldHp);
    EXPECT_FALSE(Rec(WeaponHp).Researching);
    EXPECT_TRUE(Rec(ShieldHp).Researching);
    EXPECT_EQ(Rec(WeaponHp).Progress, 30.0);  // kept for later
    ClickButton(ShieldHp);
    EXPECT_FALSE(Rec(ShieldHp).Researching);

    h.ClearCalls();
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

using Malfunction = ShipRules;

TEST_F(Malfunction, AComponentAboveTwentyPointsIsDamagedToHalf) {
    for (int i = 1; i <= 8; ++i) gs().HardpointCond(i) = 10.0;
    gs().HardpointCond(WeaponHp) = 100.0;
    gs().HardpointCond(GeneratorHp) = 500.0;  // a generator is never a candidate
    gs().ShipEvent(8).Active = true;
    HandleShipEvent8(g());
    EXPECT_GE(*gs().HardpointCond(WeaponHp), 40);
    EXPECT_LT(*gs().HardpointCond(WeaponHp), 60);
    EXPECT_EQ(gs().HardpointCond(GeneratorHp), 500.0);
    EXPECT_FALSE(gs().ShipEvent(8).Active);
    EXPECT_EQ(gs().ConsoleLine(1), "CAPTAIN! OUR HUMAN LASER CANNON");
    EXPECT_EQ(gs().Speaker, PostMed);
}

TEST_F(Malfunction, WithNothingToDamageAWornOutComponentMayExplode) {
    gs().ShipHardpoints = 1;  // every draw falls on the generator
    gs().HardpointCond(GeneratorHp) = 1.5;
    const int16_t carry = gs().ShipCarryFree;
    gs().ShipEvent(8).Active = true;
    HandleShipEvent8(g());
    EXPECT_EQ(gs().HardpointComp(GeneratorHp, 1), 0);
    EXPECT_EQ(gs().ShipCarryFree, carry + 200);
    EXPECT_EQ(gs().ConsoleLine(2), "HUMAN SOLAR COLLECTOR THAT HAS BEEN CAUGHT IN");
    EXPECT_FALSE(gs().ShipEvent(8).Active);

    // An empty hardpoint: nothing happens and the record waits.
    gs().ShipEvent(8).Active = true;
    HandleShipEvent8(g());
    EXPECT_TRUE(gs().ShipEvent(8).Active);
}

class MedicalScan : public ShipRules {
protected:
    void SetUp() override {
        for (int i = 1; i <= 50; ++i) gs().DebrisX(i) = gs().DebrisY(i) = gs().PodX(i) = gs().PodY(i) = 0;
        gs().ShipX = 1000.0, gs().ShipY = 1000.0;
        gs().ButtState(4, 2) = 1;
    }
    void Scan() {
        CheckVirus(g());
        EXPECT_EQ(gs().ButtState(4, 2), 0);
    }
};

TEST_F(MedicalScan, ReportsWhatLiesWithinTwentyUnits) {
    gs().DebrisX(3) = 1019, gs().DebrisY(3) = 1000;
    gs().DebrisVirus(3) = true;
    gs().PodX(7) = 1000, gs().PodY(7) = 990;
    SetSkill(PostMed, 2);
    Scan();
    EXPECT_EQ(gs().ConsoleLine(2), "NO DISCOVERIES WERE MADE.");  // only slot 3, and too little skill
    SetSkill(PostMed, 3);
    Scan();
    EXPECT_EQ(gs().ConsoleLine(2), "A VIRUS HAS BEEN DISCOVERED.");
    gs().DebrisX(3) = 1020;  // exactly 20: out of range
    Scan();
    EXPECT_EQ(gs().ConsoleLine(2), "NO VIRUS ON CARGO.");
    EXPECT_EQ(gs().Speaker, PostMed);
    EXPECT_EQ(LastSound(h), std::make_pair(2, 2));

    gs().PodX(7) = 0;
    Scan();
    EXPECT_EQ(gs().ConsoleLine(2), "NO OBJECT TO SCAN!");
    gs().ScreenMode = 1;
    Scan();
    EXPECT_EQ(gs().ConsoleLine(2), "WE SHOULD FIRST ENTER ORBIT TO PERFORM MED SCAN!");
    gs().ConsoleLine(2).clear();
    gs().ScreenMode = 6;  // the hail view: nothing to say
    Scan();
    EXPECT_EQ(gs().ConsoleLine(2), "");

    gs().EnergySensorLevel = 99.0;
    Scan();
    EXPECT_EQ(gs().ConsoleLine(2), "WE DO NOT HAVE ENOUGH POWER ALLOCATED TO THE SENSOR SYSTEMS!");
    EXPECT_EQ(LastSound(h), std::make_pair(8, 2));
}

TEST_F(MedicalScan, InOrbitThePlanetIsReported) {
    gs().PlanCount = 1;
    gs().PlanX(1) = 1010.0, gs().PlanY(1) = 1000.0, gs().PlanWidth(1) = 40.0;
    gs().ScreenMode = 3;
    gs().PlanStation(1) = 1.0;
    Scan();
    EXPECT_EQ(gs().ConsoleLine(2), "STATION IS MEDICALLY SECURE!");
    gs().PlanStation(1) = 0.0;
    gs().PlanVirus(1) = true;
    Scan();
    EXPECT_EQ(gs().ConsoleLine(2), "THE SURFACE HAS A VIRAL INFECTION!");
}

}  // namespace
}  // namespace qv::test

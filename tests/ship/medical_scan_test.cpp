/*
 * Checks CheckVirus, the medical scan. SetUp clears all 50 debris and pod slots, puts the ship at
 * (1000, 1000) and presses button (4, 2), and Scan asserts that every scan releases it. Objects
 * count only below 20 units. The message then depends on what is in range, the medic's skill, the
 * screen mode and the sensor level.
 */
#include "tests/ship/ship_test.h"

namespace qv::test {
namespace {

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
    // Debris 19 units east and a pod 10 units north are both in range; only the debris carries a
    // virus.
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

    // The power warning appears even in the hail view, so the sensor check comes before that
    // view's silence.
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

#include "ship/energy.h"
#include "tests/ship/ship_test.h"

namespace qv::test {
namespace {

class Overload : public ShipRules {
protected:
    // The starter ship's one generator gives 1200: a spare of s is a load of (1200 - s) / 12 %.
    void Load(double percent) { gs().EnergySpare = 1200 - percent * 12; }
};

TEST_F(Overload, HeatRisesAboveNinetyPercentLoadAndCoolsBelow) {
    struct Case {
        double heat, load, after;
    };
    const Case cases[] = {
        {10, 90, 9.5}, {10, 90.5, 10.005}, {10, 100, 10.1}, {10, 200, 11.1},
        {199.95, 100, 200.05}, {200.05, 100, 200}, {0.3, 50, 0}, {0, 50, 0},
    };
    for (const Case& c : cases) {
        gs().GeneratorHeat = c.heat;
        Load(c.load);
        CheckPowerOverload(g());
        EXPECT_NEAR(gs().GeneratorHeat, c.after, 1e-9) << c.heat << " at " << c.load;
    }
    // Without a generator no load is formed: the heat cools.
    gs().HardpointComp(GeneratorHp, 1) = 0;
    gs().GeneratorHeat = 50;
    gs().EnergySpare = -500.0;
    CheckPowerOverload(g());
    EXPECT_EQ(gs().GeneratorHeat, 49.5);
}

TEST_F(Overload, HeatAboveAHundredWearsTheGeneratorsOneExplosionAPass) {
    gs().HardpointComp(7, 1) = CompPowerPlant, gs().HardpointComp(7, 2) = 1;
    gs().HardpointCond(GeneratorHp) = 2.1;
    gs().HardpointCond(7) = 300.0;
    gs().GeneratorHeat = 200;
    gs().OverheatWarned = true;
    gs().ButtState(3, 8) = 1;
    Load(100);
    const int16_t carry = gs().ShipCarryFree;
    CheckPowerOverload(g());
    // 0.2 a pass at 200: the first generator goes; the second is spared this pass.
    EXPECT_EQ(gs().HardpointComp(GeneratorHp, 1), 0);
    EXPECT_EQ(gs().HardpointComp(GeneratorHp, 2), 0);
    EXPECT_EQ(gs().HardpointCond(7), 300.0);
    EXPECT_EQ(gs().ShipCarryFree, carry + 200);  // its weight comes off the hull's load
    EXPECT_EQ(gs().EnergySpare, 1200 - 30.0);
    for (const EnergySystem& sys : EnergySystemTable) EXPECT_EQ(gs().*sys.allot, 0.0);
    EXPECT_EQ(gs().ButtState(3, 8), 0);
    EXPECT_EQ(gs().ConsoleLine(1), "CAPTAIN! DUE TO EQUIPMENT MALFUNCTION WE HAVE LOST");
    EXPECT_EQ(gs().ConsoleLine(4), "");  // power enough: one page
    EXPECT_EQ(LastSound(h), std::make_pair(8, 2));

    gs().HardpointCond(7) = 2.05 + 0.2;  // stays above 2 once more
    Load(100);
    CheckPowerOverload(g());
    EXPECT_EQ(gs().HardpointComp(7, 1), CompPowerPlant);
    EXPECT_NEAR(*gs().HardpointCond(7), 2.05, 1e-9);
}

TEST_F(Overload, LosingTheLastGeneratorAdvisesTheBackupOnASecondPage) {
    gs().HardpointCond(GeneratorHp) = 1.0;
    gs().GeneratorHeat = 150;
    gs().OverheatWarned = true;
    Load(100);
    CheckPowerOverload(g());
    EXPECT_EQ(gs().EnergySpare, -30.0);
    EXPECT_EQ(gs().ConsoleLine(4), "_I THINK IT WOULD BE ADVISEABLE TO INIITIALIZE");
    EXPECT_EQ(gs().ConsoleLine(6), "LIFE SUPPORT AND SEND OUT A DISTRESS SIGNAL!");
}

TEST_F(Overload, EachWarningComesOnceAsTheHeatPassesItsMark) {
    Load(100);  // +0.1 a pass
    gs().GeneratorHeat = 99.95;
    CheckPowerOverload(g());
    EXPECT_EQ(gs().ConsoleLine(1), "OUR POWER GENERATORS ARE BEGINING TO OVERHEAT!");
    EXPECT_TRUE(gs().PagePending);
    gs().ConsoleLine(1).clear();
    CheckPowerOverload(g());
    EXPECT_EQ(gs().ConsoleLine(1), "");

    gs().GeneratorHeat = 149.95;
    CheckPowerOverload(g());
    EXPECT_EQ(gs().ConsoleLine(1), "CAPTAIN! I DO NOT THINK IT IS ADVISABLE TO CONTINUE");
    gs().ConsoleLine(1).clear();
    CheckPowerOverload(g());
    EXPECT_EQ(gs().ConsoleLine(1), "");

    // Once the heat has been down to 100, the next rise warns again.
    gs().GeneratorHeat = 100.2;
    Load(50);
    CheckPowerOverload(g());  // 99.7
    Load(100);
    gs().GeneratorHeat = 150;
    CheckPowerOverload(g());
    EXPECT_EQ(gs().ConsoleLine(1), "CAPTAIN! I DO NOT THINK IT IS ADVISABLE TO CONTINUE");
}

}  // namespace
}  // namespace qv::test

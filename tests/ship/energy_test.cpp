#include "bridge/orders.h"
#include "ship/allotment.h"
#include "ship/energy.h"
#include "tests/ship/ship_test.h"

namespace qv::test {
namespace {

TEST(Allotment, ThePoolPaysForTheChangeAndAnOverdrawnPoolTakesItsDeficitFromTheRow) {
    struct Case {
        double allot, pool, wanted, cost;
        double allotAfter, poolAfter;
    };
    const Case cases[] = {
        {0, 100, 150, 0.6, 150, 10},           // weapons of draw 60 raised to 150
        {0, 50, 150, 0.6, 50 / 0.6, 0},        // the spare buys what it can
        {100, 40, 140, 1, 140, 0},             // a change that takes the pool to 0 exactly
        {10, 30, 50, 1, 40, 0},                // repair time: the pool cannot keep anything
        {10, 41, 50, 1, 50, 1},
        {30, 10, 0, 1, 0, 40},                 // lowering gives back
        {60, -20, 10, 1, 10, 30},              // an overdrawn pool: a lowering that clears it
        {60, -20, 50, 1, 40, 0},               // ... and one that does not: the row makes it good
        {60, -20, 60, 1, 40, 0},               // so does asking for the same
        {60, -20, 90, 1, 40, 0},               // or for more
        {5, -20, 0, 1, -15, 0},                // a row smaller than the deficit goes below 0
        {-15, 0, 10, 1, -15, 0},               // and an empty pool gives it nothing back
        {70, 0, 120, 0, 70, 0},                // nothing fitted, nothing spare
    };
    for (const Case& c : cases) {
        const Allotment a = AllotFromPool(c.allot, c.pool, c.wanted, c.cost);
        EXPECT_NEAR(a.allot, c.allotAfter, 1e-9) << c.allot << " " << c.pool << " " << c.wanted;
        EXPECT_NEAR(a.pool, c.poolAfter, 1e-9) << c.allot << " " << c.pool << " " << c.wanted;
    }
}

TEST(Allotment, BarsMapTheirColumnsToValues) {
    EXPECT_EQ(BarPercent(386), 0);
    EXPECT_EQ(BarPercent(400), 14);
    EXPECT_EQ(BarPercent(406), 20);
    EXPECT_EQ(BarPercent(489), 99);
    EXPECT_EQ(BarPower(386), 1);
    EXPECT_EQ(BarPower(437), 99);
    EXPECT_EQ(BarPower(438), 100);
    EXPECT_EQ(BarPower(489), 198);
    EXPECT_FALSE(OnBar(385));
    EXPECT_FALSE(OnBar(490));
}

using Energy = ShipRules;

TEST_F(Energy, TheSpareIsTheGeneratorsOutputLessTheComputersDraw) {
    DistributeEnergy(g());
    EXPECT_EQ(gs().EnergySpare, 1200 - 30);
    gs().HardpointComp(7, 1) = CompPowerPlant, gs().HardpointComp(7, 2) = 1;
    DistributeEnergy(g());
    EXPECT_EQ(gs().EnergySpare, 2400 - 30);
}

TEST_F(Energy, LevelsRampTowardsTheirAllotmentsOnFlightTimeOnly) {
    // The one weapon draws 220: 300 / 220 points a frame, one step past
    // the mark, then the mark.
    const double step = 300.0 / 220;
    gs().EnergyWeaponsAllot = 3.0;
    gs().EnergyLifeSupportLevel = 95.0;
    for (double expected : {step, 2 * step, 3 * step, 3.0}) {
        UpdateEnergy(g());
        EXPECT_DOUBLE_EQ(*gs().EnergyWeaponsLevel, expected);
    }
    EXPECT_EQ(gs().EnergyLifeSupportLevel, 100.0);  // 2 a frame, then the allotment
    gs().EnergyWeaponsLevel = 90.0;
    gs().EnergyWeaponsAllot = 50.0;
    UpdateEnergy(g());
    EXPECT_EQ(gs().EnergyWeaponsLevel, 50.0);  // lowering is at once

    gs().EnergyWeaponsAllot = 0.0;
    gs().TimeStep = 0.1 / 60;  // in orbit
    UpdateEnergy(g());
    EXPECT_EQ(gs().EnergyWeaponsLevel, 50.0);
    gs().TimeStep = 0.1;
    gs().ButtState(2, 1) = 1;  // hailing
    UpdateEnergy(g());
    EXPECT_EQ(gs().EnergyWeaponsLevel, 50.0);
}

TEST_F(Energy, ASystemWithNothingFittedDoesNotRise) {
    gs().HardpointComp(WeaponHp, 1) = 0;
    gs().EnergyWeaponsAllot = 100.0;
    gs().EnergyWeaponsLevel = 0.0;
    UpdateEnergy(g());
    EXPECT_EQ(gs().EnergyWeaponsLevel, 0.0);
}

TEST_F(Energy, TheBackupGeneratorAddsItsPowerAndSwitchingItOffDarkensEverySystem) {
    gs().ButtState(3, 8) = 2;
    Butt_3_8(g());  // unavailable, as in a new game: nothing at all
    EXPECT_TRUE(h.SoundsPlayed().empty());
    EXPECT_EQ(gs().EnergySpare, 820.0);

    gs().ButtState(3, 8) = 0;
    Butt_3_8(g());
    EXPECT_EQ(gs().ButtState(3, 8), 1);
    EXPECT_EQ(gs().EnergySpare, 965.0);
    EXPECT_EQ(gs().ConsoleLine(2), "BACKUP GENERATORS HAVE BEEN BOOTED AND ARE FUNCTIONAL!");
    EXPECT_EQ(LastSound(h), std::make_pair(11, 5));

    gs().EnergyLifeSupportLevel = 80.0;
    Butt_3_8(g());
    EXPECT_EQ(gs().ConsoleLine(2), "BACKUP GENERATORS SHUTDOWN!");
    EXPECT_TRUE(gs().PagePending);
    EXPECT_EQ(gs().ButtState(3, 8), 2);  // the generators alone give more than 30
    for (const EnergySystem& sys : EnergySystemTable) {
        EXPECT_EQ(gs().*sys.level, 0.0);
        EXPECT_EQ(gs().*sys.allot, 0.0);
    }
    EXPECT_EQ(gs().EnergySpare, 1200.0 - 30);  // all of it free to allot again

    // Weak generators keep the backup at hand: none at all, or one that
    // leaves no more than 30 over the computer's draw.
    gs().HardpointComp(GeneratorHp, 1) = 0;
    gs().ButtState(3, 8) = 1;
    Butt_3_8(g());
    EXPECT_EQ(gs().ButtState(3, 8), 0);
    EXPECT_EQ(gs().EnergySpare, -30.0);
    gs().HardpointComp(GeneratorHp, 1) = CompPowerPlant;
    for (const auto& [output, state] : {std::pair{"60", 0}, std::pair{"61", 2}}) {
        gs().CompSpec(CompPowerPlant, 1, 7) = output;
        gs().ButtState(3, 8) = 1;
        Butt_3_8(g());
        EXPECT_EQ(gs().ButtState(3, 8), state) << output;
    }
    gs().CompSpec(CompPowerPlant, 1, 7) = "60";
    gs().ButtState(3, 8) = 1;
    Butt_3_8(g());
    Butt_3_8(g());
    EXPECT_EQ(gs().EnergySpare, 60.0 - 30 + 145);
}

TEST_F(Energy, APowerBarClickAllotsFromTheSpare) {
    gs().ButtState(3, 3) = 1;
    const auto click = [&](int x, int y) {
        gs().CursorPos = {x, y};
        CheckShipPanels(g());
    };
    click(438, 305);  // weapons to 100 %: 100 × 220 / 100 units
    EXPECT_EQ(gs().EnergyWeaponsAllot, 100.0);
    EXPECT_EQ(gs().EnergySpare, 600.0);
    EXPECT_EQ(LastSound(h), std::make_pair(4, 1));
    click(386, 372);  // life support to 1 %, 1 unit a percent
    EXPECT_EQ(gs().EnergyLifeSupportAllot, 1.0);
    EXPECT_EQ(gs().EnergySpare, 699.0);
    click(438, 301);  // above the weapons band
    click(438, 309);  // below it
    click(490, 305);  // right of the bar
    EXPECT_EQ(gs().EnergyWeaponsAllot, 100.0);

    gs().MissingShield = true;  // a row without its component takes nothing
    click(438, 321);
    EXPECT_EQ(gs().EnergyShieldsAllot, 0.0);
    gs().EnergySpare = -5.0;  // a negative spare freezes every bar
    click(386, 305);
    EXPECT_EQ(gs().EnergyWeaponsAllot, 100.0);
}

}  // namespace
}  // namespace qv::test

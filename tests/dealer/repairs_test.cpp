// Paid repairs, one step a click, with cash kept exact through the steps.
#include <gtest/gtest.h>

#include "tests/dealer/dealer_scene.h"

namespace qv::test {
namespace {

TEST(Repairs, AHullRepairOfSeveralStepsChargesEachStepExactly) {
    AtDealer d;
    GameState& gs = d.gs;
    FitShip(d.h.game, 1, 1, {});  // EXPLORER: 20000 credits, 500 points
    gs.ShipHull = 250.0;
    d.Click(HullLine);
    ASSERT_EQ(gs.DealerSel, 99);
    d.NewSounds();
    for (int i = 0; i < 5; ++i) d.Click(RepairStrip);
    EXPECT_TRUE(d.NewSounds().empty());
    EXPECT_EQ(gs.ShipHull.value_or(0), 275);
    // Five steps of 44.8 are 224 to the credit, not a hair less.
    EXPECT_EQ(d.Cash(), 50000 - 224);
    for (int i = 0; i < 45; ++i) d.Click(RepairStrip);
    EXPECT_EQ(gs.ShipHull.value_or(0), 500);
    EXPECT_EQ(d.Cash(), 47760);

    // At 99 % one more step is charged and may pass the maximum; then a
    // full hull costs nothing and clicks.
    gs.ShipHull = 497.0;
    d.Click(RepairStrip);
    EXPECT_EQ(gs.ShipHull.value_or(0), 502);
    EXPECT_DOUBLE_EQ(d.Cash(), 47760 - 44.8);
    d.NewSounds();
    d.Click(RepairStrip);
    EXPECT_EQ(d.NewSounds(), (Sounds{{SndClick, 1}}));
    EXPECT_DOUBLE_EQ(d.Cash(), 47760 - 44.8);

    // Short of the step's price: refused on channel 5 whatever the hull.
    gs.Cash = 44.0;
    d.Click(RepairStrip);
    EXPECT_EQ(d.NewSounds(), (Sounds{{SndNoMoney, 5}}));
    EXPECT_EQ(d.Cash(), 44);
}

TEST(Repairs, AComponentStepRestoresATenthAndTheLastStepIsFree) {
    AtDealer d;
    GameState& gs = d.gs;
    // M-207 PHALANX: 1500 credits, full at 120 points.
    FitShip(d.h.game, 1, 3, {{CompWeapon, 1}});
    gs.HardpointCond(1) = 5.0;
    d.Click(HardpointRow(1));
    for (int i = 0; i < 9; ++i) d.Click(RepairStrip);
    EXPECT_EQ(gs.HardpointCond(1).value_or(0), 113);
    EXPECT_NEAR(d.Cash(), 50000 - 9 * 1500.0 / 142, 1e-5);
    const double cash = d.Cash();
    d.Click(RepairStrip);
    EXPECT_EQ(gs.HardpointCond(1).value_or(0), 120);
    EXPECT_EQ(d.Cash(), cash);

    // The dealer reaches hardpoints 1 to 8 only.
    gs.HardpointComp(9, 1) = CompWeapon, gs.HardpointComp(9, 2) = 1;
    gs.HardpointCond(9) = 30.0;
    d.Click(HardpointRow(9));
    ASSERT_EQ(gs.DealerSel, 9);
    d.NewSounds();
    d.Click(RepairStrip);
    EXPECT_TRUE(d.NewSounds().empty());
    EXPECT_EQ(gs.HardpointCond(9).value_or(0), 30);
}

}  // namespace
}  // namespace qv::test

// Components bought and sold at the dealer, the refusals told by sound
// alone, and the spares fitted or sold.
#include <gtest/gtest.h>

#include "tests/dealer/dealer_scene.h"

namespace qv::test {
namespace {

// An EXPLORER (8 hardpoints, carry 1000) with nothing fitted, 50000 in cash.
struct EmptyExplorer : AtDealer {
    EmptyExplorer() { FitShip(h.game, 1, 1, {}); }
};

TEST(ComponentTrade, ABoughtComponentSoldAtFullConditionGivesBackItsCostAndWeight) {
    EmptyExplorer d;
    GameState& gs = d.gs;
    d.Choose(CompPowerPlant, 1);  // D-12 RA: 5000 credits, 200 weight, 1200 KW
    d.NewSounds();
    d.Click(BuyStrip);
    EXPECT_EQ(d.NewSounds(), (Sounds{{SndClick, 1}}));
    EXPECT_EQ(d.Cash(), 45000);
    EXPECT_EQ(gs.ShipCarryFree, 800);
    EXPECT_EQ(gs.HardpointComp(1, 1), CompPowerPlant);
    EXPECT_EQ(gs.HardpointComp(1, 2), 1);
    EXPECT_EQ(gs.HardpointCond(1).value_or(0), 590);
    EXPECT_EQ(gs.EnergySpare.value_or(0), 1200 - 100);
    EXPECT_EQ(gs.DealerSel, 21) << "the selection stays for another";

    d.Click(HardpointRow(1));
    EXPECT_EQ(gs.DealerSel, 1);
    d.Click(SellStrip);
    EXPECT_EQ(d.Cash(), 50000);
    EXPECT_EQ(gs.ShipCarryFree, 1000);
    EXPECT_EQ(gs.HardpointComp(1, 1), 0);
    EXPECT_EQ(gs.DealerSel, 0);
    EXPECT_EQ(gs.EnergySpare.value_or(0), -100);
}

TEST(ComponentTrade, RefusalsAreHeardAloneAndChangeNothing) {
    {
        SCOPED_TRACE("too heavy: the sixth power plant of 200 on a carry of 1000");
        EmptyExplorer d;
        d.BuyComp(CompPowerPlant, 1, 5);
        ASSERT_EQ(d.gs.ShipCarryFree, 0);
        ASSERT_EQ(d.Cash(), 25000);
        d.NewSounds();
        d.Click(BuyStrip);
        EXPECT_EQ(d.NewSounds(), (Sounds{{SndTooHeavy, 5}}));
        EXPECT_EQ(d.Cash(), 25000);
        EXPECT_EQ(d.gs.HardpointComp(6, 1), 0);
    }
    {
        SCOPED_TRACE("no money, which is told before the weight");
        AtDealer d;  // no hull: nothing can be carried either
        d.gs.Cash = 4999.0;
        d.Choose(CompPowerPlant, 1);
        d.NewSounds();
        d.Click(BuyStrip);
        EXPECT_EQ(d.NewSounds(), (Sounds{{SndNoMoney, 6}}));
        EXPECT_EQ(d.Cash(), 4999);
    }
    {
        SCOPED_TRACE("no free hardpoint: no click of a sale before the refusal");
        EmptyExplorer d;
        d.BuyComp(CompScanner, 1, 8);  // APG-12: 1200 credits, 70 weight
        ASSERT_EQ(d.Cash(), 50000 - 8 * 1200);
        d.NewSounds();
        d.Click(BuyStrip);
        EXPECT_EQ(d.NewSounds(), (Sounds{{SndNoHardpoint, 7}}));
        EXPECT_EQ(d.Cash(), 50000 - 8 * 1200);
        EXPECT_EQ(d.gs.ShipCarryFree, 1000 - 8 * 70);
    }
}

TEST(ComponentTrade, ExactlyTheCashAndTheCarryLeftBuyTheComponent) {
    EmptyExplorer d;
    d.gs.Cash = 5000.0;  // D-12 RA: 5000 credits, 200 weight
    d.gs.ShipCarryFree = 200;
    d.BuyComp(CompPowerPlant, 1);
    EXPECT_EQ(d.gs.HardpointComp(1, 1), CompPowerPlant);
    EXPECT_EQ(d.Cash(), 0);
    EXPECT_EQ(d.gs.ShipCarryFree, 0);
}

TEST(ComponentTrade, AWornComponentSellsForItsExactShareOfTheCost) {
    EmptyExplorer d;
    GameState& gs = d.gs;
    // H4-B HAMMER: 2300 credits, 230 condition points; 74 points are worth
    // 740, though 2300 x (74 / 230) in binary fractions falls short of it.
    FitShip(d.h.game, 1, 1, {{CompWeapon, 3}});
    gs.HardpointCond(1) = 74.0;
    d.SellHardpoint(1);
    EXPECT_EQ(d.Cash(), 50740);
    EXPECT_EQ(gs.ShipCarryFree, 1000);
}

TEST(ComponentTrade, AComponentFittedToAHardpointStartsWithNothingOfTheOneBefore) {
    EmptyExplorer d;
    GameState& gs = d.gs;
    // Hardpoint 1 last held a launcher: missiles, repair time and research remain.
    auto leftovers = [&] {
        gs.HardpointAmmo(1) = 3;
        gs.HardpointRepair(1) = 7;
        gs.HardpointUpgrade(1) = UpgradeRec{true, 100.0, 0.5, true};
    };
    auto fresh = [&](int ammo) {
        EXPECT_EQ(gs.HardpointAmmo(1), ammo);
        EXPECT_EQ(gs.HardpointRepair(1), 0);
        EXPECT_FALSE(gs.HardpointUpgrade(1).Upgraded);
        EXPECT_FALSE(gs.HardpointUpgrade(1).Researching);
        EXPECT_EQ(gs.HardpointUpgrade(1).Progress.value_or(-1), 0);
    };
    leftovers();
    d.BuyComp(CompScanner, 1);
    fresh(0);
    d.SellHardpoint(1);

    // A spare launcher (SPARROW, 20 missiles) fitted from slot 2 of three.
    leftovers();
    gs.Unfitted(1, 1) = CompScanner, gs.Unfitted(1, 2) = 1;
    gs.Unfitted(2, 1) = CompLauncher, gs.Unfitted(2, 2) = 2;
    gs.Unfitted(3, 1) = CompWeapon, gs.Unfitted(3, 2) = 1;
    const int16_t carry = gs.ShipCarryFree;
    d.Choose(9, 2);
    d.NewSounds();
    d.Click(BuyStrip);  // the fit face on the spares tab
    EXPECT_TRUE(d.NewSounds().empty());
    EXPECT_EQ(gs.HardpointComp(1, 1), CompLauncher);
    EXPECT_EQ(gs.HardpointComp(1, 2), 2);
    const double cond = gs.HardpointCond(1).value_or(0);
    EXPECT_TRUE(cond >= 5 && cond <= 14 && cond == std::floor(cond)) << cond;
    fresh(20);
    EXPECT_EQ(gs.ShipCarryFree, carry) << "a spare's weight is aboard already";
    EXPECT_EQ(gs.DealerSel, 0);
    // The spares above the fitted one move down.
    EXPECT_EQ(gs.Unfitted(1, 1), CompScanner);
    EXPECT_EQ(gs.Unfitted(2, 1), CompWeapon);
    EXPECT_EQ(gs.Unfitted(3, 1), 0);
}

TEST(ComponentTrade, ASpareSellsForATenthAndLeavesAGap) {
    EmptyExplorer d;
    GameState& gs = d.gs;
    gs.Unfitted(1, 1) = CompWeapon, gs.Unfitted(1, 2) = 1;        // 1500, weight 100
    gs.Unfitted(2, 1) = CompLauncher, gs.Unfitted(2, 2) = 10;     // 450, weight 200
    gs.Unfitted(3, 1) = CompScanner, gs.Unfitted(3, 2) = 1;
    d.Choose(9, 2);
    d.NewSounds();
    d.Click(SellSpareStrip);
    EXPECT_EQ(d.NewSounds(), (Sounds{{SndClick, 1}}));
    EXPECT_EQ(d.Cash(), 50045);
    EXPECT_EQ(gs.ShipCarryFree, 1200);
    EXPECT_EQ(gs.Unfitted(1, 1), CompWeapon);
    EXPECT_EQ(gs.Unfitted(2, 1), 0);
    EXPECT_EQ(gs.Unfitted(3, 1), CompScanner);
    EXPECT_EQ(gs.DealerSel, 0);
    // The emptied row cannot be chosen again.
    d.Click(StockRow(2));
    EXPECT_EQ(gs.DealerSel, 0);
}

}  // namespace
}  // namespace qv::test

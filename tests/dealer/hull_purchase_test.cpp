// Hulls bought at the dealer with the old one taken in exchange, the carry
// and hold they leave, and the two locks on leaving: weight beyond the
// hull's carry, and components on hardpoints the hull lacks.
#include <gtest/gtest.h>

#include "tests/dealer/dealer_scene.h"

namespace qv::test {
namespace {

TEST(HullPurchase, AnUnaffordableHullIsRefusedThenAFirstHullAndATradeUpAreBought) {
    AtDealer d;
    GameState& gs = d.gs;
    ASSERT_EQ(d.Section(), 4);
    ASSERT_EQ(gs.ShipHullId(1), 0);

    // KNOX costs 65000, more than the 50000 a captain starts with.
    d.Choose(10, Knox);
    d.NewSounds();
    d.Click(BuyStrip);
    EXPECT_EQ(d.NewSounds(), (Sounds{{SndNoMoney, 6}}));
    EXPECT_EQ(d.Cash(), 50000);
    EXPECT_EQ(gs.ShipHullId(1), 0);

    d.Click(StockRow(Explorer));
    d.NewSounds();
    d.Click(BuyStrip);
    EXPECT_TRUE(d.NewSounds().empty()) << "a hull is bought without a sound";
    EXPECT_EQ(d.Cash(), 30000);
    EXPECT_EQ(gs.ShipHullId(1), 1);
    EXPECT_EQ(gs.ShipHullId(2), 1);
    EXPECT_EQ(gs.ShipHull.value_or(0), 500);
    EXPECT_EQ(gs.ShipHullMax, 500);
    EXPECT_EQ(gs.ShipHardpoints, 8);
    EXPECT_EQ(gs.ShipCarryFree, 1000);
    EXPECT_EQ(gs.CargoFree, 1500);
    // The refit leaves the ship unpowered and without a course.
    EXPECT_EQ(gs.EnergyPropulsionAllot.value_or(-1), 0);
    EXPECT_EQ(gs.EnergyLifeSupportAllot.value_or(0), 100);
    EXPECT_EQ(gs.EnergySpare.value_or(0), -100);
    EXPECT_EQ(gs.DestX, gs.ShipX);
    EXPECT_EQ(gs.ShipVX.value_or(1), 0);

    // A power plant aboard, then the MERCHANT for 35000 less the
    // EXPLORER's full 20000; the plant stays and weighs on the new carry.
    d.BuyComp(CompPowerPlant, 1);
    ASSERT_EQ(d.Cash(), 25000);
    d.BuyHull(Merchant);
    EXPECT_EQ(d.Cash(), 10000);
    EXPECT_EQ(gs.ShipHullId(2), 2);
    EXPECT_EQ(gs.ShipHull.value_or(0), 1000);
    EXPECT_EQ(gs.ShipCarryFree, 1500 - 200);
    EXPECT_EQ(gs.CargoFree, 5000);
    EXPECT_EQ(gs.HardpointComp(1, 1), CompPowerPlant);
    EXPECT_EQ(gs.EnergySpare.value_or(0), 1200 - 100);
}

TEST(HullPurchase, TheSameHullAgainRepairsItAndLeavesRoomForWhatIsAboard) {
    AtDealer d;
    GameState& gs = d.gs;
    FitShip(d.h.game, 1, 1, {{CompPowerPlant, 1}, {CompDrive, 1}});
    gs.ShipHull = 250.0;
    // Goods, a spare, and the cargo of a delivery mission held; a patrol
    // carries no cargo whatever its amount says.
    gs.CargoFood = 100;
    gs.Unfitted(1, 1) = CompScanner, gs.Unfitted(1, 2) = 1;
    gs.MissSpec(5).Type = 1, gs.MissSpec(5).Amount = 200, gs.MissCurrent(1) = 5;
    gs.MissSpec(6).Type = 6, gs.MissSpec(6).Amount = 50, gs.MissCurrent(2) = 6;

    d.BuyHull(Explorer);
    EXPECT_EQ(d.Cash(), 50000) << "taken back at its full price";
    EXPECT_EQ(gs.ShipHull.value_or(0), 500);
    EXPECT_EQ(gs.CargoFree, 1500 - 100 - 200);
    EXPECT_EQ(gs.ShipCarryFree, 1000 - 200 - 400 - 70) << "the spare weighs too";
}

TEST(HullPurchase, WeightBeyondTheCarryKeepsThePlayerAtTheDealerUntilASale) {
    AtDealer d;
    GameState& gs = d.gs;
    // 1050 of weight on a WARRIOR; the EXPLORER carries 1000.
    FitShip(d.h.game, 1, 3,
            {{CompPowerPlant, 1}, {CompDrive, 1}, {CompShield, 1}, {CompWeapon, 1}, {CompPowerPlant, 1}});
    d.BuyHull(Explorer);
    ASSERT_EQ(gs.ShipCarryFree, -50);
    EXPECT_EQ(d.Cash(), 50000 + 47000 - 20000);

    d.NewSounds();
    d.Click(SectionExit);
    EXPECT_EQ(d.Section(), 4);
    EXPECT_TRUE(d.NewSounds().empty()) << "refused in silence";

    d.SellHardpoint(4);  // the weapon, 100
    EXPECT_EQ(gs.ShipCarryFree, 50);
    d.NewSounds();
    d.Click(SectionExit);
    EXPECT_EQ(d.Section(), 1);
    EXPECT_EQ(d.NewSounds(), (Sounds{{SndReport, 2}}));
    EXPECT_EQ(gs.DealerGroup, 0);
    EXPECT_EQ(gs.DealerSel, 0);
}

TEST(HullPurchase, ComponentsOnMissingHardpointsRefuseTheDepartureUntilSold) {
    AtDealer d;
    GameState& gs = d.gs;
    d.Hire(1, 3);
    // Ten components on a WARRIOR, a launcher with 7 missiles left on 9.
    FitShip(d.h.game, 1, 3,
            {{CompPowerPlant, 1}, {CompDrive, 1}, {CompComputer, 1}, {CompComputer, 1}, {CompComputer, 1},
             {CompComputer, 1}, {CompComputer, 1}, {CompComputer, 1}, {CompLauncher, 1}, {CompComputer, 1}});
    gs.HardpointAmmo(9) = 7;
    gs.HardpointCond(9) = 90.0;
    gs.HardpointAmmo(3) = 0;
    d.BuyHull(Explorer);
    ASSERT_EQ(gs.ShipHardpoints, 8);
    EXPECT_EQ(gs.ShipCarryFree, 1000 - 200 - 400 - 7 * 30 - 170) << "the missing hardpoints' components weigh";
    EXPECT_EQ(gs.HardpointComp(9, 1), CompLauncher);
    EXPECT_EQ(gs.HardpointComp(10, 1), CompComputer);

    d.Click(SectionExit);
    ASSERT_EQ(d.Section(), 1);
    d.NewSounds();
    d.Click(LobbyExit);
    EXPECT_EQ(RunningScreen(gs), Screen::Station);
    EXPECT_FALSE(gs.CanExitStation);
    EXPECT_EQ(gs.TermLine(1), "CAPTAIN! YOU STILL HAVE");
    EXPECT_EQ(gs.TermLine(7), "OF REMOVING THESE COMPONENTS!");
    EXPECT_EQ(gs.TermLineCount, 7);
    EXPECT_EQ(gs.TermPrompt, 512);
    for (auto s : d.NewSounds()) EXPECT_EQ(s, (std::pair{int(SndClick), 1})) << "the terminal's click only";

    // A sale frees hardpoint 3: the launcher moves there with its own
    // missiles and condition; the computer on 10 still has no place.
    d.Click(ContinueButton);
    d.Open("SHIP DEALER");
    d.SellHardpoint(3);
    EXPECT_EQ(gs.HardpointComp(3, 1), CompLauncher);
    EXPECT_EQ(gs.HardpointAmmo(3), 7);
    EXPECT_EQ(gs.HardpointCond(3).value_or(0), 90);
    EXPECT_EQ(gs.HardpointComp(9, 1), 0);
    EXPECT_EQ(gs.HardpointComp(10, 1), CompComputer);
    d.Click(SectionExit);
    d.Click(LobbyExit);
    EXPECT_EQ(RunningScreen(gs), Screen::Station);
    EXPECT_EQ(gs.TermPrompt, 512);

    d.Click(ContinueButton);
    d.Open("SHIP DEALER");
    d.SellHardpoint(4);
    EXPECT_EQ(gs.HardpointComp(4, 1), CompComputer);
    EXPECT_EQ(gs.HardpointComp(10, 1), 0);
    d.Click(SectionExit);
    d.Click(LobbyExit);
    EXPECT_EQ(RunningScreen(gs), Screen::Flight);
}

TEST(HullPurchase, MoneyExactlyEnoughBuysAndLeavesNothing) {
    struct Case {
        const char* what;
        int own;  // class of the HUMAN hull fitted, 0 for none
        double cash;
        int row;
    };
    // KNOX 65000; a WARRIOR (47000) taken in leaves 18000 to pay.
    for (const Case& c : {Case{"no hull yet", 0, 65000, Knox}, Case{"a trade-up", 3, 18000, Knox},
                          Case{"a first EXPLORER", 0, 20000, Explorer}}) {
        SCOPED_TRACE(c.what);
        AtDealer d;
        if (c.own != 0) FitShip(d.h.game, 1, c.own, {});
        d.gs.Cash = c.cash;
        d.BuyHull(c.row);
        EXPECT_EQ(d.gs.ShipHullId(2), c.row == Knox ? 4 : 1);
        EXPECT_EQ(d.Cash(), 0);
        // A credit short of the price is refused.
        AtDealer e;
        if (c.own != 0) FitShip(e.h.game, 1, c.own, {});
        e.gs.Cash = c.cash - 1;
        e.BuyHull(c.row);
        EXPECT_EQ(e.gs.ShipHullId(2), c.own);
        EXPECT_EQ(e.Cash(), c.cash - 1);
    }
}

TEST(HullPurchase, NoHullInTheSelectedRowMeansNothingHappens) {
    struct Case {
        const char* what;
        int planet, row;
    };
    for (const Case& c : {Case{"an empty row", HomeStation, 5}, Case{"a pirate base", PirateBase, 1}}) {
        SCOPED_TRACE(c.what);
        AtDealer d(c.planet);
        d.Choose(10, c.row);
        EXPECT_EQ(d.gs.DealerSel, 0);
        d.NewSounds();
        d.Click(BuyStrip);
        EXPECT_TRUE(d.NewSounds().empty());
        EXPECT_EQ(d.gs.ShipHullId(1), 0);
        EXPECT_EQ(d.Cash(), 50000);
    }
}

}  // namespace
}  // namespace qv::test

// Meeting other ships in play, through the bridge as the player has it:
// a merchant calls and sells its goods, a warship takes a fine, a pirate
// closes in and the fight begins.
#include <gtest/gtest.h>

#include "contacts/hail_options.h"
#include "tests/flight/bridge_scene.h"

namespace qv::test {
namespace {

constexpr int HumanTrader = 2, Frigate = 3, Pirate = 5;
constexpr int HailRowX = 420;
constexpr Point ExitTrade{450, 389};

// Ship `slot` of `type` at (dx, dy) from the player's ship, the only one
// of the quadrant there, at rest on its own waypoint.
void Meet(Bridge& b, int slot, int type, double dx, double dy) {
    GameState& gs = b.gs;
    gs.OShipCount = static_cast<int16_t>(slot + 1);
    for (int i = 1; i <= slot + 1; ++i) gs.OShipType(i) = 0;
    gs.OShipType(slot) = static_cast<int16_t>(type);
    gs.OShipX(slot) = gs.ShipX.value_or(0) + dx;
    gs.OShipY(slot) = gs.ShipY.value_or(0) + dy;
    Store(gs.OShipDestX(slot), gs.OShipX(slot).value_or(0));
    Store(gs.OShipDestY(slot), gs.OShipY(slot).value_or(0));
    Store(gs.OShipHomeX(slot), gs.OShipX(slot).value_or(0));
    Store(gs.OShipHomeY(slot), gs.OShipY(slot).value_or(0));
    gs.OShipState(slot) = true;
}

// Passes until the viewer shows the hailed ship (the doors close and open
// again); false if it never does.
bool UntilHailOnViewer(Bridge& b) {
    for (int n = 0; n < 200 && b.gs.ScreenMode != 6; ++n) b.h.Pass(1);
    return b.gs.ScreenMode == 6;
}

// Continue, for each page that waits.
void ReadPages(Bridge& b) {
    for (int n = 0; n < 4 && b.gs.PagePending; ++n) b.h.Click(ContinueButton.x, ContinueButton.y);
}

void ChooseOption(Bridge& b, int row) { b.h.Click(HailRowX, HailRowY(row) + 3); }

TEST(MeetingShips, AFriendlyMerchantCallsAndSellsItsGoodsAtTheBasePrice) {
    Bridge b;
    GameState& gs = b.gs;
    gs.RaceRelation(1) = 65;
    Meet(b, 1, HumanTrader, 70, 0);
    gs.OShipTradeOffer(1) = true;

    b.h.Pass(1);
    EXPECT_EQ(gs.HailShip, 1);
    EXPECT_EQ(gs.ConsoleLine(3), "COMMODITY EXCHANGE?");
    EXPECT_EQ(b.Count({1, 3}), 1);
    EXPECT_EQ(b.h.TracksPlayed(), std::vector<int>{5});
    ReadPages(b);
    ASSERT_TRUE(UntilHailOnViewer(b));
    b.h.Pass(1);
    ASSERT_EQ(gs.PanelLine(2), "BUY GOODS");

    ChooseOption(b, 2);
    EXPECT_TRUE(gs.TradeOpen);
    EXPECT_EQ(gs.RaceRelation(1), 78);  // 65 + 10, then 75 / 30 more, to the even 78
    ReadPages(b);
    b.h.Pass(1);

    // The merchant's goods as rolled, then known amounts to trade on.
    gs.HailStockFood = 25;
    gs.HailStockComputers = 3;
    const double cash = gs.Cash.value_or(0);
    const int room = gs.CargoFree;
    ASSERT_GE(room, 11);
    b.h.Click(484, 289);  // ten units of food at 20
    b.h.Click(474, 338);  // one computer at 60
    b.h.Click(414, 289);  // one unit of food back
    EXPECT_EQ(gs.CargoFood, 9);
    EXPECT_EQ(gs.HailStockFood, 16);
    EXPECT_EQ(gs.CargoComputers, 1);
    EXPECT_EQ(gs.HailStockComputers, 2);
    EXPECT_EQ(gs.CargoFree, room - 10);
    EXPECT_DOUBLE_EQ(gs.Cash.value_or(0), cash - 10 * 20 - 60 + 20);
    EXPECT_EQ(b.Count({2, 2}), 3);

    // Out of the trade, back to the options; closing the hail ends the call.
    b.h.Click(ExitTrade.x, ExitTrade.y);
    EXPECT_FALSE(gs.TradeOpen);
    b.h.Pass(1);
    EXPECT_EQ(gs.PanelLine(3), "CLOSE HAIL");
    b.h.ClearCalls();
    ChooseOption(b, 3);
    EXPECT_EQ(gs.ScreenMode, 7);
    EXPECT_EQ(b.h.TracksPlayed(), std::vector<int>{4});
    for (int n = 0; n < 200 && gs.ScreenMode != 0; ++n) b.h.Pass(1);
    b.h.Pass(1);
    EXPECT_EQ(gs.ScreenMode, 0);
    EXPECT_EQ(gs.HailShip, 0);
    EXPECT_FALSE(gs.OShipTradeOffer(1));
}

TEST(MeetingShips, PayingAFineToAPatrolRepairsTheStanding) {
    Bridge b;
    GameState& gs = b.gs;
    gs.RaceRelation(1) = 20;
    Meet(b, 1, Frigate, 80, 0);  // in sight but not yet in reach
    b.ModeOn(2, 1);              // HAIL: every ship holds its course
    b.h.Pass(1);
    EXPECT_FALSE(gs.FightLoopOn);

    const Point at = b.OnScreen(gs.OShipX(1).value_or(0), gs.OShipY(1).value_or(0));
    b.h.Click(at.x - 2, at.y - 1);
    ASSERT_EQ(gs.HailShip, 1);
    ASSERT_TRUE(UntilHailOnViewer(b));
    b.h.Pass(1);
    ASSERT_EQ(gs.PanelLine(1), "PAY FINE");
    EXPECT_EQ(gs.ButtState(2, 2), 2);  // no breaking off a hail with the law

    const double cash = gs.Cash.value_or(0);
    ChooseOption(b, 1);
    EXPECT_EQ(gs.ConsoleLine(5), " SMART CHOICE.  45 CREDITS WERE TAKEN FROM YOUR ACCOUNT!");
    EXPECT_DOUBLE_EQ(gs.Cash.value_or(0), cash - 45);
    EXPECT_EQ(gs.RaceRelation(1), 36);
    ReadPages(b);
    b.h.Pass(1);
    EXPECT_EQ(gs.PanelLine(1), "GREET");
    EXPECT_EQ(gs.PanelLine(2), "OFFER ASSISTANCE");
    EXPECT_EQ(gs.ButtState(2, 2), 0);

    // The patrol lets the player go: closing the hail, no fight follows.
    ChooseOption(b, 3);
    for (int n = 0; n < 200 && gs.ScreenMode != 0; ++n) b.h.Pass(1);
    gs.ButtState(2, 1) = 0;
    b.h.Pass(60);
    EXPECT_FALSE(gs.FightLoopOn);
    EXPECT_EQ(gs.OppShip, 0);
}

TEST(MeetingShips, AHostilePirateClosesInAndTheFightBegins) {
    Bridge b;
    GameState& gs = b.gs;
    gs.RaceRelation(7) = 10;
    Meet(b, 1, Pirate, 95, 0);
    const double shipX = gs.ShipX.value_or(0);

    int passes = 0;
    while (!gs.FightLoopOn && passes < 100) {
        b.h.Pass(1);
        ++passes;
    }
    ASSERT_TRUE(gs.FightLoopOn);
    EXPECT_GT(passes, 15);  // it flew the way in, two units a pass
    EXPECT_EQ(gs.OppShip, 1);
    EXPECT_LT(gs.OShipX(1).value_or(0) - shipX, 50);
    EXPECT_FALSE(gs.DragView);
    EXPECT_EQ(b.h.TracksPlayed(), std::vector<int>{2});

    b.h.Pass(2);  // the fight runs over the bridge, which waits below it
    EXPECT_TRUE(gs.FightLoopOn);
    EXPECT_TRUE(gs.RunLoopOn);
}

}  // namespace
}  // namespace qv::test

// The commodity exchange: trading one and ten units at the station's price.
#include <gtest/gtest.h>

#include "trade/commodity_exchange.h"
#include "tests/station/docked.h"

namespace qv::test {
namespace {

// The zones of each row, and the row's y.
constexpr int SellTenX = 107, SellOneX = 132, BuyOneX = 501, BuyTenX = 525;
// Gives the middle line of row k: rows start at y 114 and are 19 lines tall, so row 1 spans
// 114..132 and its middle is 123, and row 2 starts at 133.
int RowY(int k) { return 114 + 19 * (k - 1) + 9; }

// Docks at the home station, clicks Continue until the welcome menu is open, and opens the
// exchange by its menu name. It then sets 40 free cargo units, so the hold limits a purchase only
// where a test lowers it.
struct Exchange : Docked {
    Exchange() {
        ToWelcome();
        Open("COMMODITY EXCHANGE");
        gs.CargoFree = 40;
    }
    StockRec& Stock() { return gs.StationStock(HomeStation); }
    // Row 1 is food, as the food tests below show.
    void Trade(int x, int row = 1) { Click({x, RowY(row)}); }
};

TEST(Exchange, FoodIsBoughtAndSoldAtTheStationsPrice) {
    Exchange e;  // food: 25 in stock, the station pays 20, the player pays 22
    GameState& gs = e.gs;
    e.Trade(BuyOneX);
    EXPECT_EQ(e.Cash(), 50000 - 22);
    EXPECT_EQ(gs.CargoFood, 1);
    EXPECT_EQ(e.Stock().Food, 24);
    EXPECT_EQ(gs.CargoFree, 39);

    e.Trade(BuyTenX);  // ten cost eleven times the station's price
    EXPECT_EQ(e.Cash(), 50000 - 22 - 220);
    EXPECT_EQ(gs.CargoFood, 11);
    EXPECT_EQ(e.Stock().Food, 14);
    EXPECT_EQ(gs.CargoFree, 29);

    // A sale pays the station's 20, not the player's 22, so buying one and selling it back loses
    // 2.
    e.Trade(SellOneX);
    EXPECT_EQ(e.Cash(), 50000 - 22 - 220 + 20);
    EXPECT_EQ(gs.CargoFood, 10);
    EXPECT_EQ(e.Stock().Food, 15);
    EXPECT_EQ(gs.CargoFree, 30);

    e.Trade(SellTenX);
    EXPECT_EQ(e.Cash(), 50000 - 22 - 220 + 20 + 200);
    EXPECT_EQ(gs.CargoFood, 0);
    EXPECT_EQ(e.Stock().Food, 25);
    EXPECT_EQ(gs.CargoFree, 40);
    EXPECT_TRUE(e.Played(SndClick, 1));
}

TEST(Exchange, ThePlayersPriceIsATenthMoreAndACreditMoreBelowTen) {
    // Below a station price of 10 the player pays one credit more; from 10 on, a tenth more with
    // no fraction kept. For example, 9 gives 10, 20 gives 22, and 15 gives 16, not 16.5.
    const std::pair<double, double> prices[] = {{0, 1}, {5, 6}, {9, 10}, {10, 11}, {15, 16}, {20, 22}, {80, 88}};
    for (auto [station, player] : prices) EXPECT_EQ(PlayerPrice(station), player) << station;
}

TEST(Exchange, BuyingOneAsksForOneCreditMoreThanThePriceFromTen) {
    struct Case {
        double P, cash;
        bool bought;
        double left;
    };
    // At a price of 9 the player's price is 10, and a cash of exactly 10 is enough. At 20 the
    // player's price is 22, but it takes 23 to buy, leaving 1.
    const Case cases[] = {{9, 10, true, 0}, {9, 9, false, 9}, {20, 23, true, 1}, {20, 22, false, 22}};
    for (const Case& c : cases) {
        // Packs price and cash into one label: price 20 and cash 23 give 20023.
        SCOPED_TRACE(c.P * 1000 + c.cash);
        Exchange e;
        e.gs.StationPrice(HomeStation).Food = c.P;
        e.gs.Cash = c.cash;
        // Clears the sounds from setup, so only this trade's sounds are checked.
        e.h.ClearCalls();
        e.Trade(BuyOneX);
        EXPECT_EQ(e.gs.CargoFood, c.bought ? 1 : 0);
        EXPECT_EQ(e.Cash(), c.left);
        if (!c.bought) {
            EXPECT_TRUE(e.Played(SndNoMoney, 7));
        }
    }
}

TEST(Exchange, RefusalsTellWhatIsMissing) {
    Exchange e;
    e.gs.CargoFree = 0;
    e.h.ClearCalls();
    e.Trade(BuyOneX);
    EXPECT_TRUE(e.Played(SndHoldFull, 7));
    e.gs.CargoFree = 40;
    e.Stock().Food = 0;
    e.h.ClearCalls();
    e.Trade(BuyOneX);
    EXPECT_TRUE(e.Played(SndNegative, 1));
    // Nothing to sell: each row has its own refusal, gems a mere click.
    e.h.ClearCalls();
    e.Trade(SellOneX, 1);
    e.Trade(SellOneX, 9);
    e.Trade(SellOneX, 12);
    e.Trade(SellTenX, 13);
    // Pairs of sound and channel, in click order.
    const std::vector<std::pair<int, int>> expected = {{8, 2}, {8, 7}, {4, 1}, {4, 1}};
    EXPECT_EQ(e.Sounds(), expected);
    EXPECT_EQ(e.Cash(), 50000);
    // Ten asked for with money for not one: a click, and nothing moves.
    e.Stock().Food = 25;
    e.gs.Cash = 5.0;
    e.h.ClearCalls();
    e.Trade(BuyTenX);
    EXPECT_EQ(e.Sounds(), (std::vector<std::pair<int, int>>{{SndClick, 1}}));
    EXPECT_EQ(e.gs.CargoFood, 0);
}

struct TenCase {
    const char* what;
    int stock, free;
    double P, cash;
    int bought;
    double charge;
};

TEST(Exchange, BuyingTenNeverTakesMoreThanItChargesFor) {
    // Worked charges: at price 10 with cash 100, the player's price is 11, so nine units fit in
    // 99, but they are charged 9 × 10 = 90. The hold's last four at price 20 cost 4 × 20 + 1 = 81.
    const TenCase cases[] = {
        {"ten at eleven times the price", 25, 40, 20, 50000, 10, 220},
        {"the station's last six, each at the price shown", 6, 40, 20, 50000, 6, 132},
        {"money short for ten: nine counted at a tenth more, charged at the price", 25, 40, 10, 100, 9, 90},
        {"the same below a price of 10", 25, 40, 5, 50, 9, 45},
        {"a short cash and a short stock: what the cash pays for", 9, 40, 1, 12, 6, 12},
        {"the hold's last four, at the price and a credit", 25, 4, 20, 50000, 4, 81},
        {"money for not even one: nothing moves", 25, 40, 10, 5, 0, 0},
        {"too little stock and room", 5, 4, 20, 50000, 0, 0},
        {"a cash below zero buys nothing", 25, 40, 20, -5, 0, 0},
        {"a price of zero and a cash short of the one credit", 25, 40, 0, 0.5, 0, 0},
    };
    for (const TenCase& c : cases) {
        SCOPED_TRACE(c.what);
        Exchange e;
        e.Stock().Food = static_cast<int16_t>(c.stock);
        e.gs.CargoFree = static_cast<int16_t>(c.free);
        e.gs.StationPrice(HomeStation).Food = c.P;
        e.gs.Cash = c.cash;
        e.Trade(BuyTenX);
        EXPECT_EQ(e.gs.CargoFood, c.bought);
        EXPECT_EQ(e.Stock().Food, c.stock - c.bought);
        EXPECT_EQ(e.gs.CargoFree, c.free - c.bought);
        EXPECT_EQ(e.Cash(), c.cash - c.charge);
        // Cash never ends below zero, or below a cash that was already negative.
        EXPECT_GE(e.Cash(), std::min(0.0, c.cash));
    }
}

TEST(Exchange, SellingTenSellsWhatIsAboardAndNoCountOverflows) {
    Exchange e;
    e.gs.CargoFood = 7;
    // Only the 7 aboard are sold: the stock goes from 25 to 32 and cash rises by 7 × 20.
    e.Trade(SellTenX);
    EXPECT_EQ(e.gs.CargoFood, 0);
    EXPECT_EQ(e.Cash(), 50000 + 7 * 20);
    EXPECT_EQ(e.Stock().Food, 32);

    e.gs.CargoFood = 10;
    e.Stock().Food = 32760;
    // The stock stops at 32767, the int16 maximum, so only 7 of the 10 are sold and 3 stay aboard.
    e.Trade(SellTenX);
    EXPECT_EQ(e.Stock().Food, 32767);
    EXPECT_EQ(e.gs.CargoFood, 3);
}

TEST(Exchange, ZonesAndRowsHaveStrictEdges) {
    Exchange e;
    e.gs.CargoFood = 5;
    // The sell-ten zone includes x 116 and leaves out 117 and 98. The y values 113 and 380 lie
    // just outside the table.
    e.Click({116, RowY(1)});  // sell ten's last column
    EXPECT_EQ(e.gs.CargoFood, 0);
    e.gs.CargoFood = 5;
    e.Click({117, RowY(1)});
    e.Click({98, RowY(1)});
    e.Click({SellOneX, 113});
    e.Click({SellOneX, 380});
    EXPECT_EQ(e.gs.CargoFood, 5);
    e.Click({SellOneX, 132});  // row 1's last line
    EXPECT_EQ(e.gs.CargoFood, 4);
    e.gs.CargoWater = 1;
    e.Click({SellOneX, 133});  // row 2's first
    EXPECT_EQ(e.gs.CargoWater, 0);
    // Fourteen rows of 19 lines end at 114 + 19 × 14 − 1 = 379, so 379 is still row 14.
    EXPECT_EQ(CommodityRowAt(379), 14);
}

TEST(Exchange, TheExitReturnsToTheLobbyOfTheSameStation) {
    Exchange e;
    // These points are near the exit but outside its zone, so the section stays 3.
    e.Click({505, 440});
    e.Click({550, 458});
    EXPECT_EQ(e.Section(), 3);
    e.Click(SectionExit);
    EXPECT_EQ(e.Section(), 1);
    EXPECT_TRUE(e.gs.StationBackPic);
}

TEST(Exchange, TheRowUnderTheCursorIsLitAcrossTheTable) {
    Exchange e;
    // Lets the exchange screen settle. The mouse at the top then gives an unlit reference row.
    e.h.Pass(30);
    e.h.platform.MoveMouse(320, 20);
    e.h.Pass(1);
    std::vector<uint16_t> unlit;
    for (int x = 60; x < 600; ++x) unlit.push_back(e.h.PixelShown(x, RowY(1)));
    // At x 5, far left of every trade zone, the row under the cursor is still lit.
    e.h.platform.MoveMouse(5, RowY(1));
    e.h.Pass(1);
    std::vector<uint16_t> lit;
    for (int x = 60; x < 600; ++x) lit.push_back(e.h.PixelShown(x, RowY(1)));
    EXPECT_NE(lit, unlit);
}

}  // namespace
}  // namespace qv::test

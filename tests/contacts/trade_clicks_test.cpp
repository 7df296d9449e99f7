// The arrows of the space trade: buying and selling one or ten units with
// the merchant at the base price, within the stock, the cash and the hold.
#include "tests/contacts/hail_game.h"

namespace qv::test {
namespace {

constexpr int HumanTrader = 2;

class TradeClicks : public HailGame {
protected:
    void SetUp() override {
        HailGame::SetUp();
        Hail(HumanTrader, 50);
        gs.TradeOpen = true;
        h.ClearCalls();
    }
    void Click(int x, int y) {
        gs.CursorPos = {x, y};
        CheckTradeSel(h.game);
    }
};

constexpr int BuyOne = 474, BuyTen = 484, SellOne = 414, SellTen = 404;
constexpr int FoodY = 289;  // food costs 20 a unit

TEST_F(TradeClicks, EachArrowMovesGoodsWithinStockCashAndRoom) {
    struct Case {
        const char* what;
        int x, stock;
        double cash;
        int room, hold;
        int bought;  // units into the hold, below zero out of it
    } cases[] = {
        {"buy one", BuyOne, 5, 20, 1, 0, 1},
        {"buy one, hold full", BuyOne, 5, 20, 0, 0, 0},
        {"buy one, merchant sold out", BuyOne, 0, 500, 10, 0, 0},
        {"buy one, cash short", BuyOne, 5, 19.5, 10, 0, 0},
        {"buy ten", BuyTen, 25, 1000, 40, 0, 10},
        {"buy ten into a hold with room for three", BuyTen, 25, 1000, 3, 0, 3},
        {"buy ten with cash for three and a half", BuyTen, 25, 70, 40, 0, 3},
        {"buy ten with cash for two and room for nine", BuyTen, 25, 40, 9, 0, 2},
        {"buy ten with cash for two and no room", BuyTen, 25, 40, 0, 0, 0},
        {"buy ten with cash for less than one", BuyTen, 25, 10, 40, 0, 0},
        {"buy ten in debt", BuyTen, 25, -100, 40, 3, 0},
        {"buy ten of a last six", BuyTen, 6, 1000, 10, 0, 6},
        {"buy ten of a last six into room for seven", BuyTen, 6, 1000, 7, 0, 0},
        {"sell one", SellOne, 5, 0, 0, 1, -1},
        {"sell one of none", SellOne, 5, 0, 10, 0, 0},
        {"sell ten", SellTen, 0, 0, 0, 15, -10},
        {"sell ten of four", SellTen, 0, -50, 0, 4, -4},
        {"sell ten of none", SellTen, 0, 0, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gs.HailStockFood = static_cast<int16_t>(c.stock);
        gs.Cash = c.cash;
        gs.CargoFree = static_cast<int16_t>(c.room);
        gs.CargoFood = static_cast<int16_t>(c.hold);
        h.ClearCalls();
        Click(c.x, FoodY);
        EXPECT_EQ(gs.CargoFood, c.hold + c.bought);
        EXPECT_EQ(gs.HailStockFood, c.stock - c.bought);
        EXPECT_EQ(gs.CargoFree, c.room - c.bought);
        EXPECT_DOUBLE_EQ(gs.Cash.value_or(0), c.cash - 20 * c.bought);
        EXPECT_GE(gs.CargoFree, std::min(c.room, 0));
        if (c.bought > 0) {
            EXPECT_GE(gs.Cash.value_or(0), 0);
        }
        EXPECT_EQ(h.SoundsPlayed(), (std::vector<std::pair<int, int>>{{2, 2}}));
    }
}

TEST_F(TradeClicks, ButtonsSitOnTheirRowsAndColumns) {
    gs.Cash = 10000.0;
    gs.CargoFree = 500;
    gs.HailStockFood = gs.HailStockAlcohol = 20;
    gs.CargoAlcohol = 12;

    // Between rows, between buttons and beside them, nothing happens.
    for (auto [x, y] : {std::pair{409, FoodY}, std::pair{479, FoodY}, std::pair{469, FoodY}, std::pair{489, FoodY},
                        std::pair{399, FoodY}, std::pair{BuyOne, 292}, std::pair{BuyOne, 293},
                        std::pair{BuyOne, 286}, std::pair{BuyOne, 383}, std::pair{430, FoodY}}) {
        Click(x, y);
    }
    EXPECT_TRUE(h.SoundsPlayed().empty());
    EXPECT_EQ(gs.HailStockFood, 20);
    EXPECT_EQ(gs.CargoAlcohol, 12);

    Click(470, 287);
    EXPECT_EQ(gs.CargoFood, 1);
    Click(400, 382);
    EXPECT_EQ(gs.CargoAlcohol, 2);
    EXPECT_EQ(gs.HailStockAlcohol, 30);
    EXPECT_DOUBLE_EQ(gs.Cash.value_or(0), 10000 - 20 + 10 * 30);
}

// Sold goods can be bought back at the price they fetched; goods, room
// and money always add up.
TEST_F(TradeClicks, GoodsAndMoneyAlwaysAddUp) {
    gs.Cash = 700.0;
    gs.CargoFree = 25;
    gs.CargoComputers = 8;
    gs.HailStockComputers = 3;
    const int y = 338;  // computers, 60 a unit
    const int x[] = {BuyTen, SellOne, BuyOne, SellTen, BuyTen, BuyTen, SellTen, BuyOne, BuyTen};
    for (int click : x) {
        Click(click, y);
        EXPECT_EQ(gs.CargoComputers + gs.HailStockComputers, 11);
        EXPECT_EQ(gs.CargoComputers + gs.CargoFree, 33);
        EXPECT_DOUBLE_EQ(gs.Cash.value_or(0) + 60 * gs.CargoComputers, 700 + 60 * 8);
        EXPECT_GE(gs.Cash.value_or(0), 0);
        EXPECT_GE(gs.CargoComputers, 0);
    }
}

// A trade whose figures would not fit the 16-bit counters is refused whole.
TEST_F(TradeClicks, TradeThatWouldOverflowACounterIsRefused) {
    gs.HailStockFood = 32765;
    gs.CargoFood = 10;
    gs.CargoFree = 0;
    gs.Cash = 0.0;
    Click(SellTen, FoodY);
    EXPECT_EQ(gs.HailStockFood, 32765);
    EXPECT_EQ(gs.CargoFood, 10);
    EXPECT_EQ(gs.Cash.value_or(0), 0);
}

}  // namespace
}  // namespace qv::test

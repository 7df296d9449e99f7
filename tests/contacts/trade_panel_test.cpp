// The space trade list as drawn: stock, name or price, hold, arrows, the
// EXIT TRADE line and the footer with cash and room.
#include "tests/contacts/hail_game.h"

namespace qv::test {
namespace {

class TradePanel : public HailGame {
protected:
    void SetUp() override {
        HailGame::SetUp();
        UseCodedFont();
        UseFlatPanels();
        for (int a = 1; a <= 4; ++a) gs.ArrowPic(a) = Flat(6, 6, Arrow(a));
        Hail(2, 50);
        gs.TradeOpen = true;
    }
    static uint16_t Arrow(int a) { return Rgb565(0, 60 * a, 0); }
    void Draw(int cursorX = 0, int cursorY = 0) {
        gs.CursorPos = {cursorX, cursorY};
        ClearBackBuffer();
        DrawHailMessages(h.game);
    }
};

TEST_F(TradePanel, RowsShowStockNameArrowsAndHold) {
    gs.HailStockWater = 7;
    gs.CargoWater = 123;
    gs.HailStockMachinery = 4567;
    Draw();
    const int y = 293;  // water
    EXPECT_EQ(TextAt(383, y, 1, 5), "7");
    EXPECT_EQ(TextAt(428, y, 5), "WATER");
    EXPECT_EQ(RowAt(428, y), 0);
    EXPECT_EQ(TextAt(495, y, 3, 5), "123");  // the last digit one pixel left per extra digit
    EXPECT_EQ(TextAt(505, 286, 1, 5), "0");
    EXPECT_EQ(TextAt(383, 286, 1, 5), "0");
    EXPECT_EQ(TextAt(416, 314, 9), "FIRE ARMS");
    // Four digits of stock run into the sell-ten arrow: the text wins.
    EXPECT_EQ(TextAt(383, 342, 4, 5), "4567");
    for (auto [a, x] : {std::pair{1, 469}, std::pair{2, 479}, std::pair{3, 399}, std::pair{4, 409}})
        EXPECT_EQ(Drawn(x + 2, y + 2), Arrow(a)) << "arrow " << a;
}

// The name under the cursor gives way to the price, centred alike.
TEST_F(TradePanel, PriceShowsWhileTheCursorRestsOnTheName) {
    struct Case {
        int x, y;
        bool price;
    } cases[] = {{440, 286, false}, {440, 287, true}, {440, 292, true}, {419, 289, false}, {469, 289, false},
                 {420, 289, true}, {440, 293, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Draw(c.x, c.y);
        if (c.price) {
            EXPECT_EQ(TextAt(431, 286, 4), std::string(1, CreditsSign) + " 20");
            EXPECT_EQ(RowAt(431, 286), 1);
        } else {
            EXPECT_EQ(TextAt(431, 286, 4), "FOOD");
            EXPECT_EQ(RowAt(431, 286), 0);
        }
    }
}

TEST_F(TradePanel, FooterShowsCashAndRoomCentred) {
    gs.Cash = 50000.0;
    gs.CargoFree = 1500;
    Draw();
    EXPECT_EQ(TextAt(382, 395, 21), std::string(1, CreditsSign) + " 50000   SPACE: 1500");
    EXPECT_EQ(TextAt(415, 386, 10), "EXIT TRADE");
    EXPECT_EQ(RowAt(415, 386), 2);

    gs.Cash = -0.5;
    gs.CargoFree = -3;
    Draw();
    const std::string footer = std::string(1, CreditsSign) + "-1   SPACE:-3";
    EXPECT_EQ(TextAt(439 - 3 * static_cast<int>(footer.size()) + 6, 395, static_cast<int>(footer.size())), footer);
}

}  // namespace
}  // namespace qv::test

// The hail options panel: the list by standing and kind of ship, the
// options used up, the highlighted row and the standing in a word.
#include "tests/contacts/hail_game.h"

namespace qv::test {
namespace {

constexpr int HumanScout = 1, HumanTrader = 2, Frigate = 3, Pirate = 5;
using Options = std::vector<std::string>;
using HailPanel = HailGame;

// Standing bands, as the cases show: 34 and below give a hostile list, 35 to 65 a neutral one, 66
// and up a friendly one. ButtState(2, 2) becomes 2 only where a single option is offered.
TEST_F(HailPanel, OptionsFollowTheStandingAndTheKindOfShip) {
    struct Case {
        int type, relation;
        Options rows;
        bool breakDisabled;
    } cases[] = {
        {HumanScout, 34, {"EVADE"}, true},
        {HumanTrader, 34, {"THREAT", "CLOSE HAIL"}, false},
        {Frigate, 0, {"PAY FINE"}, true},
        {Pirate, 20, {"REDEEM"}, true},
        {HumanScout, 35, {"GREET", "TRADE INFO", "CLOSE HAIL"}, false},
        {HumanTrader, 65, {"GREET", "BUY GOODS", "CLOSE HAIL"}, false},
        {Frigate, 50, {"GREET", "OFFER ASSISTANCE", "CLOSE HAIL"}, false},
        {Pirate, 50, {"GREET", "OFFER ASSISTANCE", "CLOSE HAIL"}, false},
        {HumanScout, 66, {"GREET", "EXCHANGE INFO", "TECHNICAL ASSIST", "CLOSE HAIL"}, false},
        {HumanTrader, 100, {"GREET", "TRADE GOODS", "CLOSE HAIL"}, false},
        {Frigate, 90, {"GREET", "CLOSE HAIL"}, false},
        {Pirate, 70, {"GREET", "CLOSE HAIL"}, false},
        // Standings beyond 0..100 keep the nearest band's list.
        {Frigate, -40, {"PAY FINE"}, true},
        {HumanTrader, 140, {"GREET", "TRADE GOODS", "CLOSE HAIL"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " relation " << c.relation);
        Hail(c.type, c.relation);
        EXPECT_EQ(Rows(), c.rows);
        // Hail sets ButtState(2, 2) to 0 before drawing, so a 2 here can only come from
        // DrawHailMessages.
        EXPECT_EQ(gs.ButtState(2, 2), c.breakDisabled ? 2 : 0);
    }
}

// A scout at 80 offers four rows. Marking greet, data swap and technical help leaves only CLOSE
// HAIL. That row moves up to row 1, and row 2 must then be blank, not keep stale text.
TEST_F(HailPanel, UsedOptionsCloseUpAndTheRowsBelowAreEmptied) {
    Hail(HumanScout, 80);
    gs.OShipGreeted(1) = gs.OShipDataSwapped(1) = gs.OShipTechHelped(1) = true;
    DrawHailMessages(h.game);
    EXPECT_EQ(Rows(), Options{"CLOSE HAIL"});
    EXPECT_TRUE(gs.PanelLine(2).empty());

    // At 50 the neutral list (GREET, TRADE INFO, CLOSE HAIL) applies. The tip flag hides TRADE
    // INFO, so clearing the greet flag brings back only GREET.
    gs.RaceRelation(1) = 50;
    gs.OShipTipGiven(1) = true;
    DrawHailMessages(h.game);
    EXPECT_EQ(Rows(), Options{"CLOSE HAIL"});
    gs.OShipGreeted(1) = false;
    DrawHailMessages(h.game);
    EXPECT_EQ(Rows(), (Options{"GREET", "CLOSE HAIL"}));
}

// Any slot of the table can be hailed, and a new hail never shows the
// rows of the ship hailed before.
TEST_F(HailPanel, EverySlotGetsItsOwnList) {
    Hail(HumanScout, 80, 3);
    EXPECT_EQ(Rows().size(), 4u);
    // The frigate at standing 0 gets a one-row list, so rows 2 to 4 left from the scout's four
    // must be emptied.
    Hail(Frigate, 0, 400);
    EXPECT_EQ(Rows(), Options{"PAY FINE"});
}

// Word bands: below 20 VERY HOSTILE, 20 to 34 HOSTILE, 35 to 65 NEUTRAL, 66 and up FRIENDLY. RowAt
// reports 2, 3 or 0 for these bands.
TEST_F(HailPanel, StandingInAWord) {
    struct Case {
        int r;
        std::string_view word;
        int row;
    } cases[] = {{-30, "VERY HOSTILE", 2}, {19, "VERY HOSTILE", 2}, {20, "HOSTILE", 2}, {34, "HOSTILE", 2},
                 {35, "NEUTRAL", 3},       {65, "NEUTRAL", 3},      {66, "FRIENDLY", 0}, {250, "FRIENDLY", 0}};
    UseCodedFont();
    UseFlatPanels();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        ClearBackBuffer();
        Hail(HumanScout, c.r);
        // Centres the word on x 440 at 6 pixels a letter, plus 6. For "HOSTILE", 7 letters: 440 -
        // 21 + 6 = 425.
        const int x = 440 - 3 * static_cast<int>(c.word.size()) + 6;
        EXPECT_EQ(TextAt(x, 382, static_cast<int>(c.word.size())), c.word);
        EXPECT_EQ(RowAt(x, 382), c.row);
        EXPECT_EQ(TextAt(395, 370, 17), "YOUR RELATION IS:");
    }
}

// Rows are 11 pixels apart. Row 1 is lit for y 296 to 305, no row at 306, and row 2 from 307. Only
// x 397 to 459 is inside the rows; 396 and 460 light nothing.
TEST_F(HailPanel, RowUnderTheMouseIsHighlighted) {
    UseCodedFont();
    UseFlatPanels();
    Hail(HumanTrader, 50);
    struct Case {
        int x, y, litRow;
    } cases[] = {{420, 296, 1}, {420, 305, 1}, {420, 306, 0}, {420, 307, 2}, {397, 318, 3},
                 {459, 316, 2}, {396, 300, 0}, {460, 300, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        h.platform.MoveMouse(c.x, c.y);
        ClearBackBuffer();
        DrawHailMessages(h.game);
        EXPECT_EQ(TextAt(406, 297, 5), "GREET");
        // At most one row is lit, and none when the mouse is off the rows.
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(RowAt(406, HailRowY(k)), k == c.litRow ? 1 : 0) << "row " << k;
    }
}

// Distinct flat colours tell which picture was drawn. Green at (381, 278) means picture 11
// replaced panel picture 2 while the trade list is open, and the standing caption gives way to
// EXIT.
TEST_F(HailPanel, TradeListTakesThePanelsPlace) {
    UseCodedFont();
    gs.PanelPic(2) = Flat(130, 130, Rgb565(248, 0, 0));
    gs.PanelPic(11) = Flat(130, 130, Rgb565(0, 248, 0));
    Hail(HumanTrader, 50);
    gs.TradeOpen = true;
    ClearBackBuffer();
    DrawHailMessages(h.game);
    EXPECT_EQ(Drawn(381, 278), Rgb565(0, 248, 0));
    EXPECT_NE(TextAt(395, 370, 17), "YOUR RELATION IS:");
    EXPECT_EQ(TextAt(415, 386, 4), "EXIT");
}

}  // namespace
}  // namespace qv::test

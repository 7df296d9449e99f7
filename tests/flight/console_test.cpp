// The bridge console: lines typed in letter by letter, pages that wait for
// Continue (and a second page after the first), short messages that fade.
#include <gtest/gtest.h>

#include "tests/flight/bridge_scene.h"

namespace qv::test {
namespace {

TEST(Console, ATwoPageMessageWaitsForContinueTwice) {
    Bridge b;
    GameState& gs = b.gs;
    PostTwoPages(gs, 5, "SCAN RESULTS:", "A PLANET", "", "FROM STATION:", " WELCOME!", "");
    b.h.Pass(1);
    EXPECT_EQ(gs.LetterCount(1, 1), 3) << "the first letter starts in the first pass";
    EXPECT_EQ(gs.LetterCount(1, 2), 0) << "each next letter a pass later";
    b.h.Pass(4);
    EXPECT_EQ(gs.LetterCount(1, 1), 15);

    // While the page waits: the ship holds, the cursor stays in the console strip.
    gs.DestX = gs.ShipX.value_or(0) + 500;
    b.h.platform.MoveMouse(300, 100);
    b.h.Pass(3);
    EXPECT_EQ(b.h.platform.CursorPos().y, 420);
    EXPECT_EQ(gs.ShipVX.value_or(0), 0) << "no course is taken while a page waits";

    b.h.Click(300, 440);  // not on Continue
    EXPECT_TRUE(gs.PagePending);
    EXPECT_EQ(gs.ConsoleLine(1), "SCAN RESULTS:");

    b.h.Click(ContinueButton.x, ContinueButton.y);
    EXPECT_TRUE(gs.PagePending) << "the second page follows";
    EXPECT_EQ(gs.ConsoleLine(1), "_FROM STATION:");
    EXPECT_EQ(gs.ConsoleLine(2), " WELCOME!");
    EXPECT_EQ(gs.ConsoleLine(4), "");
    EXPECT_EQ(gs.LetterCount(1, 1), 0) << "and types in afresh";
    EXPECT_EQ(b.Count({4, 1}), 1);

    b.h.Click(ContinueButton.x, ContinueButton.y);
    EXPECT_FALSE(gs.PagePending);
    EXPECT_EQ(gs.ConsoleLine(1), "");
    EXPECT_EQ(gs.ConsoleTimer, -1) << "the console rests until the next post";
}

TEST(Console, AShortMessageIsShownFor149PassesAndNeverReplacesAPage) {
    Bridge b;
    GameState& gs = b.gs;
    PostShortMessage(gs, 1, "", "AUTOPILOT ENGAGED!", "");
    b.h.Pass(149);
    EXPECT_EQ(gs.ConsoleLine(2), "AUTOPILOT ENGAGED!");
    EXPECT_EQ(gs.Speaker, 1);
    b.h.Pass(1);
    EXPECT_EQ(gs.ConsoleLine(2), "");
    EXPECT_EQ(gs.Speaker, 0);

    PostPage(gs, 6, "", "HULL BREACH!", "");
    PostShortMessage(gs, 1, "", "DESTINATION COORDINATES SET. FULL AHEAD.", "");
    EXPECT_EQ(gs.ConsoleLine(2), "HULL BREACH!");
    EXPECT_TRUE(gs.PagePending);
    EXPECT_EQ(gs.Speaker, 6);
}

TEST(Console, ABridgeClickWithNothingWaitingClearsTheConsole) {
    Bridge b;
    GameState& gs = b.gs;
    PostShortMessage(gs, 3, "", "WEAPONS ONLINE", "");
    b.h.Pass(10);
    b.h.Click(630, 10);  // on nothing (600, 300 is the engineer's portrait)
    EXPECT_EQ(gs.ConsoleLine(2), "");
    EXPECT_EQ(gs.Speaker, 0);
    EXPECT_EQ(gs.LetterCount(2, 0), 15);
    EXPECT_EQ(gs.LetterCount(2, 3), 0);
}

TEST(Console, TheLinesAreDrawnInTheConsoleFontWithTheSpeakersFace) {
    Bridge b;
    GameState& gs = b.gs;
    PostPage(gs, 2, "A", " B", "_C");
    b.h.Pass(6);
    ASSERT_NE(gs.ConsoleFontPic, nullptr);
    const Picture& font = *gs.ConsoleFontPic;
    // Fully lit glyph g is the cell (120, 8g); the second ramp is 128 further.
    auto shows = [&](int x, int y, int cellX, int cellY) {
        for (int dy = 0; dy < 8; ++dy)
            for (int dx = 0; dx < 8; ++dx) {
                const uint16_t p = font.At(cellX + dx, cellY + dy);
                if (p != 0 && b.h.PixelShown(x + dx, y + dy) != p) return false;
            }
        return true;
    };
    const int a = 11, bb = 12, c = 13;  // A, B, C in the glyph order
    EXPECT_TRUE(shows(60, 422, 120, 8 * a));
    EXPECT_TRUE(shows(68, 437, 128 + 120, 8 * bb)) << "the other party's words in the second colour";
    EXPECT_TRUE(shows(76, 452, 120, 8 * c)) << "a line led by _ is indented one cell";
    ASSERT_NE(gs.OfficerSmallFacePic(2), nullptr);
    EXPECT_EQ(b.h.PixelShown(17 + 17, 420 + 21), gs.OfficerSmallFacePic(2)->At(17, 21));
}

}  // namespace
}  // namespace qv::test

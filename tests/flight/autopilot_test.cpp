// The navigator's autopilot list: charted planets with their distance, a
// page of eleven rows, a click on one sets the course.
#include <gtest/gtest.h>

#include "bridge/autopilot.h"
#include "shell/text.h"
#include "tests/flight/bridge_scene.h"

namespace qv::test {
namespace {

// A fixture whose autopilot list holds the first fifteen planets, with the page opening at entry
// 1.
struct Autopilot : Bridge {
    Autopilot() {
        for (int p = 1; p <= gs.PlanCount; ++p) gs.PlanCharted(p) = p <= 15;
        ModeOn(1, 2);  // ENGAGE AUTOPILOT
        gs.AutopilotTop = 1;
        MakeAutopilotList(h.game);
    }
};

TEST(Autopilot, AClickOnARowSetsTheCourseToThatPlanet) {
    Autopilot b;
    GameState& gs = b.gs;
    ASSERT_EQ(gs.AutopilotCount, 15);
    // Rows lie 10 pixels apart, so row 2 is at y 305 and row 5 is at y 335.
    b.h.Click(480, 305);  // row 2, right of the lit band
    EXPECT_EQ(gs.DestX, gs.PlanX(gs.AutopilotList(2)));
    EXPECT_EQ(gs.DestY, gs.PlanY(gs.AutopilotList(2)));
    EXPECT_EQ(gs.ConsoleLine(2), "AUTOPILOT ENGAGED! DESTINATION COORDINATES SET!");
    EXPECT_EQ(gs.ConsoleTimer, 0);
    EXPECT_TRUE(gs.ShipVX.value_or(0) != 0 || gs.ShipVY.value_or(0) != 0) << "and the ship goes";
}

TEST(Autopilot, TheArrowsTurnWholePagesOfElevenRows) {
    Autopilot b;
    GameState& gs = b.gs;
    b.h.Click(500, 390);
    // Each arrow click moves the top entry by eleven: 1 → 12 → 23. The up arrow then takes 23 back
    // to 12.
    EXPECT_EQ(gs.AutopilotTop, 12);
    b.h.Click(500, 390);
    EXPECT_EQ(gs.AutopilotTop, 23) << "past the end: an empty page";
    b.h.Click(500, 290);
    EXPECT_EQ(gs.AutopilotTop, 12);
    gs.AutopilotTop = 5;
    b.h.Click(500, 290);
    // Going up from entry 5 stops at entry 1 instead of reaching −6.
    EXPECT_EQ(gs.AutopilotTop, 1);

    const double destX = gs.DestX.value_or(0);
    gs.AutopilotTop = 12;
    // With 15 entries, the page from 12 fills rows 1 to 4 only, so row 5 would be entry 16.
    b.h.Click(450, 335);  // row 5 of entries 12..15: nothing there
    EXPECT_EQ(gs.DestX.value_or(0), destX);
}

TEST(Autopilot, RowsAreWrittenInTheSmallFontLikeEveryOtherText) {
    Autopilot b;
    GameState& gs = b.gs;
    b.h.Pass(1);
    ASSERT_NE(gs.SmallFontPic, nullptr);
    const std::string name = gs.PlanName(gs.AutopilotList(1));
    const int cell = GlyphCell(name[0]);
    ASSERT_GE(cell, 0);
    // The first letter at (411, 292), from the list's colour row.
    int lit = 0, same = 0;
    // Glyph cells are 6×6 and sit at column 6·cell. Zero pixels are skipped, so only lit pixels
    // must match the screen.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const uint16_t p = gs.SmallFontPic->At(6 * cell + x, 24 + y);
            if (p == 0) continue;
            ++lit;
            same += b.h.PixelShown(411 + x, 292 + y) == p;
        }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(same, lit);
}

TEST(Autopilot, TheListIsOfTheCurrentQuadrantOnly) {
    Autopilot b;
    GameState& gs = b.gs;
    ASSERT_GT(gs.AutopilotCount, 0);
    // A known lane at the ship's own point. After one pass the ship is in quadrant 2, and that
    // quadrant's list is empty.
    gs.LaneKnown = true;
    gs.LaneX = static_cast<int32_t>(gs.ShipX.value_or(0));
    gs.LaneY = static_cast<int32_t>(gs.ShipY.value_or(0));
    b.h.Pass(1);
    ASSERT_EQ(gs.QuadNum, 2);
    EXPECT_EQ(gs.AutopilotCount, 0);
}

}  // namespace
}  // namespace qv::test

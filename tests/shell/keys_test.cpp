#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "shell/startup.h"
#include "shell/timers.h"
#include "tests/shell/shell_game.h"

namespace qv::test {
namespace {

// A booted game with the flight screen running below the menu, and someone
// aboard (a ship without crew is lost in its first flight pass).
struct InFlight : ShellGame {
    InFlight() {
        gs().Officer(1).PersonId = 1;
        gs().Officer(1).Health = 90.0;
        gs().NoGameRunning = false;
        gs().RunLoopOn = true;
        gs().MainMenuOn = false;
        h.ClearCalls();
    }
};

TEST(Keys, EscapeOpensTheMenuAndResumeReturnsToFlight) {
    InFlight f;
    f.h.Key(VkEscape);
    EXPECT_EQ(f.h.SoundsPlayed(), (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(f.h.TracksPlayed(), std::vector<int>{2});
    EXPECT_TRUE(f.gs().MainMenuOn);
    EXPECT_TRUE(f.gs().RunLoopOn) << "the screen below is suspended, not ended";
    f.h.Pass();
    EXPECT_EQ(f.h.PixelShown(5, 5), fixture::Title.Pixel());

    // Escape in the menu: the sound and track 2 again, nothing else.
    f.h.Key(VkEscape);
    EXPECT_EQ(f.h.SoundsPlayed().size(), 2u);
    EXPECT_EQ(f.h.TracksPlayed(), (std::vector<int>{2, 2}));
    EXPECT_EQ(RunningScreen(f.gs()), Screen::MainMenu);

    f.h.MenuClick(2);
    EXPECT_EQ(RunningScreen(f.gs()), Screen::Flight);
    EXPECT_EQ(f.h.TracksPlayed().back(), 4);
}

TEST(Keys, ArrowsMoveTheViewBySevenAndOtherKeysDoNothing) {
    struct KeyCase {
        int key;
        double x0;
        int16_t y0;
        double x;
        int16_t y;
    };
    const KeyCase cases[] = {
        {VkLeft, 1000, 500, 993, 500},
        {VkRight, 1000, 500, 1007, 500},
        {VkUp, 1000, 500, 1000, 493},
        {VkDown, 1000, 500, 1000, 507},
        {VkUp, 0, -32765, 0, -32765},   // past the 16-bit limit: unchanged
        {VkDown, 0, 32761, 0, 32761},
        {VkDown, 0, 32760, 0, 32767},   // up to the limit is fine
        {VkRight, 1e9, 0, 1e9 + 7, 0},  // the horizontal position has no such limit
        {VkShift, 1000, 500, 1000, 500},
        {'A', 1000, 500, 1000, 500},
        {13, 1000, 500, 1000, 500},
    };
    for (const KeyCase& c : cases) {
        InFlight f;
        f.gs().ViewX = c.x0;
        f.gs().ViewY = c.y0;
        // The key handler alone: a flight pass would put the view back on the ship.
        Form_KeyDown(f.h.game, c.key);
        EXPECT_EQ(f.gs().ViewX.value_or(-1), c.x) << "key " << c.key;
        EXPECT_EQ(f.gs().ViewY, c.y) << "key " << c.key;
        EXPECT_TRUE(f.h.platform.calls.empty()) << "key " << c.key;
    }
}

TEST(Keys, LeftArrowOnAViewWithNoValueYet) {
    ShellGame s;
    s.h.Key(VkLeft);
    s.h.Key(VkLeft);
    EXPECT_EQ(s.gs().ViewX.value_or(0), -14);
}

TEST(Keys, AnyNumberOfSwitchesLeaveOneScreenRunning) {
    InFlight f;
    GameState& gs = f.gs();
    gs.RunLoopOn = false;
    gs.StationLoopOn = true;  // docked
    gs.ShipEvent(EvStationVisit).Active = true;
    gs.ShipEvent(EvStationVisit).Param = 1;
    for (int n = 0; n < 2000; ++n) {
        f.h.Key(VkEscape);
        ASSERT_EQ(RunningScreen(gs), Screen::MainMenu);
        f.h.Key(VkEscape);  // a second Escape opens no second menu
        f.h.MenuClick(2);
        ASSERT_EQ(RunningScreen(gs), Screen::Station) << "switch " << n;
    }
    EXPECT_FALSE(gs.RunLoopOn);
    gs.StationLoopOn = false;
    gs.ShipEvent(EvStationVisit).Active = false;
    gs.RunLoopOn = true;  // undocked
    f.h.Key(VkEscape);
    f.h.MenuClick(2);
    EXPECT_EQ(RunningScreen(gs), Screen::Flight);
}

TEST(Keys, TheGameTimersDoNotRunBehindTheMenu) {
    InFlight f;
    GameState& gs = f.gs();
    gs.Timer1Enabled = gs.Timer2Enabled = true;
    f.h.Key(VkEscape);
    f.h.Pass(600);  // ten seconds in the menu
    const double now = f.h.platform.Now();
    // Each timer starts a fresh period when the menu goes: no backlog of
    // ticks waits to be delivered.
    EXPECT_GT(f.g().timer1Due, now);
    EXPECT_GT(f.g().timer2Due, now);
    EXPECT_LE(f.g().timer1Due, now + 0.1 + 1e-9);
}

}  // namespace
}  // namespace qv::test

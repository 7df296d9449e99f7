// Docking, the station pass and the letter reveal.
#include <cstdio>
#include <gtest/gtest.h>

#include "station/arrival.h"
#include "station/station_loop.h"
#include "terminal/terminal.h"
#include "tests/harness/content_fixture.h"
#include "tests/station/docked.h"

namespace qv::test {
namespace {

TEST(Docking, StopsTheClockTypesTheDockingTextAndOpensTheLobby) {
    Docked d;
    GameState& gs = d.gs;
    EXPECT_TRUE(gs.StationLoopOn);
    EXPECT_FALSE(gs.RunLoopOn);
    EXPECT_FALSE(gs.Timer1Enabled);
    EXPECT_EQ(d.Section(), 1);
    EXPECT_EQ(gs.TermLineCount, 7);
    EXPECT_EQ(gs.TermPrompt, 501);
    EXPECT_FALSE(gs.StationMenuOn);
    EXPECT_TRUE(gs.CanExitStation);
    // DOCKER V followed by 0..2, a point, 1..500, a blank, 4..8 and D NOW.
    int major = -1, minor = -1, drive = -1, tail = 0;
    ASSERT_EQ(std::sscanf(gs.TermLine(1).c_str(), "DOCKER V%1d.%3d %1dD NOW%n", &major, &minor, &drive, &tail), 3)
        << gs.TermLine(1);
    EXPECT_EQ(static_cast<size_t>(tail), gs.TermLine(1).size());
    EXPECT_TRUE(major >= 0 && major <= 2 && minor >= 1 && minor <= 500 && drive >= 4 && drive <= 8) << gs.TermLine(1);
    EXPECT_EQ(gs.TermLine(3), "NOTIFYING AUTHORITIES");
    EXPECT_EQ(gs.TermLine(7), "DOCKING PROCEDURE IN PROGRESS...");
    EXPECT_EQ(d.h.TracksPlayed().back(), 3);
    EXPECT_TRUE(d.Played(SndClick, 1));

    // The station set is in, the docking picture behind its bar.
    EXPECT_EQ(gs.LoadMode, 0);
    EXPECT_TRUE(gs.TermFontPic && gs.StationFontPic && gs.StationBackPic && gs.TermContinuePic && gs.GuildsPic);
    EXPECT_TRUE(gs.StationIconPic(7) && gs.StationMarkerPic(2));
    EXPECT_EQ(gs.LoadingPic->width, 640);
    EXPECT_EQ(gs.GridPic, nullptr);  // the bridge set went

    // No game time passes while docked.
    const double hours = gs.GameHours.value_or(0);
    d.h.Pass(120);
    EXPECT_EQ(gs.GameHours.value_or(0), hours);
    EXPECT_TRUE(gs.StationLoopOn);
}

TEST(Docking, TheStationSetLoadsBehindTheDockingPictureWithItsBarFull) {
    TempGameDir dir;
    WriteShellContent(dir);
    Docked d(HomeStation, dir.path());
    // The last frame shown is the loading screen after the 21st load.
    EXPECT_EQ(d.gs.LoadCount, 21);
    EXPECT_EQ(d.h.PixelShown(320, 100), fixture::DockingScreen.Pixel());
    EXPECT_EQ(d.h.PixelShown(10 + 609, 420), fixture::Bar.Pixel());
    EXPECT_EQ(d.h.PixelShown(10 + 612, 420), fixture::DockingScreen.Pixel());
}

TEST(Docking, ThePictureUnderTheTerminalIsTheLobbyOfTheQuadrant) {
    Docked d;
    d.h.platform.MoveMouse(10, 470);
    d.h.Pass(40);
    // The facility menu is drawn in the station font, the terminal's text
    // in the terminal font over its screen.
    const auto differs = [&](int x0, int y0, int w, int hgt) {
        const uint16_t first = d.h.PixelShown(x0, y0);
        for (int y = y0; y < y0 + hgt; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (d.h.PixelShown(x, y) != first) return true;
        return false;
    };
    EXPECT_TRUE(differs(593, 208, 12, 14));   // the last letter of MEETING LOUNGE
    EXPECT_TRUE(differs(366, 98, 48, 8));     // the docking text
    EXPECT_TRUE(differs(605, 126, 35, 42));   // the Continue button
}

TEST(LetterReveal, ALetterStartsEachPassAndGrowsThreeTenthsAPass) {
    Docked d;
    Game& g = d.h.game;
    a_ClearTermScreen(g);
    for (int pass = 1; pass <= 20; ++pass) {
        a_AddToLetterCount(g);
        for (int j = 1; j <= 12; ++j) {
            const double expected = std::min(3.0, 0.3 * std::max(0, pass - j + 1));
            EXPECT_NEAR(d.gs.LetterCount(5, j), expected, 1e-9) << "pass " << pass << " letter " << j;
        }
        // A letter shows (above 1) from its fourth pass, and settles from its tenth.
        EXPECT_EQ(d.gs.LetterCount(5, 3) > 1, pass >= 3 + 3) << pass;
        EXPECT_EQ(RevealTop(d.gs.LetterCount(1, 1)), pass >= 10 ? 16 : RevealTop(0.3 * pass)) << pass;
    }
    EXPECT_EQ(d.gs.LetterCount(1, 1), 3.0);
    // The stages the source window slides through.
    const int tops[] = {2, 4, 6, 9, 11, 14, 16};
    for (int n = 4; n <= 10; ++n) EXPECT_EQ(RevealTop(std::min(3.0, 0.3 * n)), tops[n - 4]) << n;
}

TEST(Docking, StoryMilestonesShowTheirPicturesOneClickEach) {
    Docked d;
    GameState& gs = d.gs;
    gs.Experience = 14000.0;
    // The three pictures wait for a click each.
    d.h.platform.QueueClick(5, 5);
    d.h.platform.QueueClick(5, 5);
    d.h.platform.QueueClick(5, 5);
    a_CheckStoryPass(d.h.game);
    EXPECT_TRUE(gs.StoryPass(1) && gs.StoryPass(2) && gs.StoryPass(3));
    EXPECT_FALSE(gs.StoryPass(4));
    EXPECT_EQ(d.h.platform.PendingEvents(), 0);
    EXPECT_FALSE(gs.LaneKnown);

    // The last milestone places the starlane as a purchase would.
    gs.Experience = 25000.0;
    d.h.platform.QueueClick(5, 5);
    d.h.platform.QueueClick(5, 5);
    a_CheckStoryPass(d.h.game);
    EXPECT_TRUE(gs.StoryPass(5));
    EXPECT_TRUE(gs.LaneKnown);
    EXPECT_GT(gs.LaneX, 100);
    EXPECT_LT(gs.LaneX, 3000);
    EXPECT_GT(gs.LaneY, 100);
    EXPECT_LT(gs.LaneY, 3000);

    // Nothing is shown again.
    a_CheckStoryPass(d.h.game);
    EXPECT_EQ(d.h.platform.PendingEvents(), 0);
}

TEST(StationLoop, ASectionClickIsHandedOnToTheSectionItOpens) {
    // The lobby's COMMODITY EXCHANGE row (y 227..240) crosses row 7 of the
    // exchange, chemicals; at x 500 it lies in that row's buy-one zone, so
    // the click that opens the exchange also buys one unit there.
    Docked d;
    d.ToWelcome();
    d.gs.StationStock(HomeStation).Chemicals = 5;
    d.gs.StationPrice(HomeStation).Chemicals = 30;
    d.gs.CargoFree = 10;
    d.Click({500, MenuRow(2).y});
    EXPECT_EQ(d.Section(), 3);
    EXPECT_EQ(d.gs.CargoChemicals, 1);
    EXPECT_EQ(d.gs.StationStock(HomeStation).Chemicals, 4);
    EXPECT_EQ(d.Cash(), 50000 - 33);

    // Leaving for the lobby is not handed on: the lobby does not act on it.
    d.Click(SectionExit);
    EXPECT_EQ(d.Section(), 1);
}

TEST(StationLoop, LeavingThroughTheMenuAndResumingKeepsTheSectionAndPage) {
    Docked d;
    d.ToWelcome();
    d.Open("FLEET OFFICE");
    d.Click(ListRow(2));
    ASSERT_EQ(d.gs.StationSubScreen, 2);
    d.h.Key(VkEscape);
    ASSERT_TRUE(d.gs.MainMenuOn);
    d.h.MenuClick(2);
    d.h.Pass(2);
    EXPECT_EQ(RunningScreen(d.gs), Screen::Station);
    EXPECT_EQ(d.Section(), 5);
    EXPECT_EQ(d.gs.StationSubScreen, 2);
}

}  // namespace
}  // namespace qv::test

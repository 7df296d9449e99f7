/*
 * Tests the main menu: which button each screen row picks, what each button does, and where Resume
 * and Load send a game given the loop flags and ship events it was opened over. Each case builds a
 * ShellGame, sets GameState flags and clicks through the harness. It then reads the recorded
 * platform calls (sounds as sound and channel pairs, music tracks, clips) and RunningScreen. Quit
 * and a closed window both end in the harness's unloaded state, with pictures and devices
 * released.
 */
#include <gtest/gtest.h>

#include "game/main_menu.h"
#include "app/main_loop.h"
#include "shell/sound.h"
#include "tests/shell/shell_game.h"

namespace qv::test {
namespace {

using Sounds = std::vector<std::pair<int, int>>;
// Sound 4 on channel 1, the click sound that Resume and Load play first.
const Sounds ClickSound = {{4, 1}};

TEST(MainMenu, BandsByScreenRow) {
    // Button i covers rows 120+60(i-1)+1 through 120+60i-1. Rows 0..120 and the dividing rows 180,
    // 240 ... 480 pick 0; for example, row 179 is button 1 and row 180 is none.
    const std::pair<int, int> rows[] = {
        {0, 0},   {60, 0},  {120, 0}, {121, 1}, {179, 1}, {180, 0}, {181, 2}, {239, 2}, {240, 0},
        {241, 3}, {300, 0}, {301, 4}, {360, 0}, {361, 5}, {420, 0}, {421, 6}, {479, 6}, {480, 0},
    };
    for (auto [y, button] : rows) EXPECT_EQ(MenuButtonAt(y), button) << "row " << y;
}

TEST(MainMenu, ClicksOnBandLimitsOrTheTitleDoNothing) {
    // Intro's band is 300..360: its limits and the title strip pick nothing.
    const std::pair<int, bool> clicks[] = {{300, false}, {301, true}, {359, true}, {360, false}, {40, false}};
    for (auto [y, plays] : clicks) {
        // Both screen edges are tried, so the band holds across the full width.
        for (int x : {0, 639}) {
            ShellGame s;
            s.h.ClearCalls();
            s.h.Click(x, y, 3);  // any mouse button
            EXPECT_EQ(s.h.ClipsPlayed().size(), plays ? 1u : 0u) << x << "," << y;
            EXPECT_TRUE(s.gs().MainMenuOn);
        }
    }
}

TEST(MainMenu, ResumeWithNoGameDoesNothing) {
    ShellGame s;
    s.h.ClearCalls();
    s.h.MenuClick(2);
    EXPECT_TRUE(s.h.platform.calls.empty()) << "not even the click sound";
    EXPECT_TRUE(s.gs().MainMenuOn);
}

TEST(MainMenu, IntroAndCreditsPlayTheirClipAndComeBackToTheMenu) {
    const std::pair<int, const char*> choices[] = {{4, "anim/intro.mpg"}, {5, "anim/credits.mpg"}};
    for (auto [button, clip] : choices) {
        ShellGame s;
        // Running each choice twice checks that the menu comes back in a state where the same
        // choice works again.
        for (int run = 0; run < 2; ++run) {
            s.h.ClearCalls();
            s.h.MenuClick(button);
            ASSERT_GE(s.h.platform.calls.size(), 3u);
            EXPECT_EQ(s.h.platform.calls[0].kind, RecordedCall::Kind::MusicStop);
            EXPECT_EQ(s.h.ClipsPlayed(), std::vector<std::string>{s.dir.File(clip)});
            EXPECT_EQ(s.h.TracksPlayed(), std::vector<int>{2});
            EXPECT_TRUE(s.h.SoundsPlayed().empty());
            EXPECT_TRUE(s.gs().MainMenuOn);
            s.h.platform.MoveMouse(10, 10);
            s.h.Pass();
            // With the mouse moved away to (10,10), the Quit button is drawn with its normal
            // picture after the return.
            EXPECT_EQ(s.h.PixelShown(100, MenuButtonY(6)), fixture::ButtonNormal(6).Pixel());
        }
    }
}

TEST(MainMenu, QuitStopsTheMusicAndReleasesEverything) {
    ShellGame s;
    s.gs().FightLoopOn = true;  // a menu opened over a fight
    s.gs().NoGameRunning = false;
    s.gs().LoadingPic = std::make_unique<Picture>(1, 1);
    // A sound is playing on channel 5 before Quit; an empty SoundsPlayed afterwards shows that
    // Quit plays no click.
    PlaySoundEffect(s.g(), 4, 5);
    s.h.ClearCalls();
    s.h.MenuClick(6);
    ASSERT_TRUE(s.h.Unloaded());
    // MusicStop is the first call Quit makes, before any release.
    EXPECT_EQ(s.h.platform.calls.front().kind, RecordedCall::Kind::MusicStop);
    EXPECT_TRUE(s.h.SoundsPlayed().empty());
    GameState& gs = s.gs();
    EXPECT_FALSE(gs.CursorPic);
    for (int i = 0; i <= 6; ++i) EXPECT_FALSE(gs.MenuPic(i)) << i;
    for (int k = 0; k <= 10; ++k) EXPECT_FALSE(gs.StoryPic(k)) << k;
    EXPECT_FALSE(gs.LoadingPic);
    for (int c = 0; c < 8; ++c) EXPECT_FALSE(gs.SoundBuffer(c)) << c;
    EXPECT_EQ(s.h.platform.LoadedChannels(), 0);
    EXPECT_FALSE(s.h.platform.SoundOpen());
    EXPECT_FALSE(s.h.platform.DisplayOpen());
    EXPECT_TRUE(s.h.platform.SystemCursorShown());
    const int flips = s.h.platform.FlipCount();
    s.h.Pass(5);
    EXPECT_EQ(s.h.platform.FlipCount(), flips) << "nothing runs after the unload";
}

TEST(MainMenu, ClosingTheWindowUnloadsIt) {
    ShellGame s;
    // A quit message from the platform, handled on the next pass, unloads the game and releases
    // the menu pictures.
    s.h.platform.QueueQuit();
    s.h.Pass();
    EXPECT_TRUE(s.h.Unloaded());
    EXPECT_FALSE(s.gs().MenuPic(0));
}

// The flags the menu was opened over, and what Resume makes of them.
struct ResumeCase {
    const char* over;
    // Inputs: ship event 12 active, ship event 20 active, then EventLoopOn, RunLoopOn, FightLoopOn
    // and StationLoopOn.
    bool docking, encounter, eventLoop, runLoop, fightLoop, stationLoop;
    // Param of ship event 12 before the click.
    int16_t dockParam;
    // The rest is expected after Resume: the screen that runs, the music tracks started in order,
    // RunLoopOn, and event 12's Param.
    Screen next;
    std::vector<int> tracks;
    bool runLoopAfter;
    int16_t dockParamAfter;
};

TEST(MainMenu, ResumeReturnsToTheScreenBelow) {
    // An active event 20 sends Resume to the encounter only when EventLoopOn is set; in flight it
    // plays track 3 then 4 and stays in flight. A set FightLoopOn wins over flight or encounter
    // and plays track 2. With no loop flag at all, the menu stays up and no track plays.
    const ResumeCase cases[] = {
        {"flight", false, false, false, true, false, false, 0, Screen::Flight, {4}, true, 0},
        {"station visit", true, false, false, false, false, true, 3, Screen::Station, {3}, false, 3},
        {"docking granted, station not entered", true, false, false, true, false, false, 0, Screen::Flight, {4}, true, 0},
        {"encounter", false, true, true, false, false, false, 0, Screen::Encounter, {3}, false, 0},
        {"encounter pending in flight", false, true, false, true, false, false, 0, Screen::Flight, {3, 4}, true, 0},
        {"fight begun in flight", false, false, false, true, true, false, 0, Screen::Fight, {2}, false, 0},
        {"fight begun in an encounter", false, false, true, false, true, false, 0, Screen::Fight, {2}, false, 0},
        {"encounter ended in death", false, false, false, false, false, false, 0, Screen::MainMenu, {}, false, 0},
    };
    for (const ResumeCase& c : cases) {
        ShellGame s;
        GameState& gs = s.gs();
        gs.NoGameRunning = false;
        gs.ShipEvent(12).Active = c.docking;
        gs.ShipEvent(12).Param = c.dockParam;
        gs.ShipEvent(20).Active = c.encounter;
        gs.EventLoopOn = c.eventLoop;
        gs.RunLoopOn = c.runLoop;
        gs.FightLoopOn = c.fightLoop;
        gs.StationLoopOn = c.stationLoop;
        s.h.ClearCalls();
        s.h.MenuClick(2);
        EXPECT_EQ(s.h.SoundsPlayed(), ClickSound) << c.over;
        EXPECT_EQ(RunningScreen(gs), c.next) << c.over;
        EXPECT_EQ(s.h.TracksPlayed(), c.tracks) << c.over;
        EXPECT_EQ(gs.RunLoopOn, c.runLoopAfter) << c.over;
        EXPECT_EQ(gs.ShipEvent(12).Param, c.dockParamAfter) << c.over;
        EXPECT_FALSE(s.h.Unloaded()) << c.over;
    }
}

TEST(MainMenu, LoadWithAGameRunningOverAStation) {
    ShellGame s;
    GameState& gs = s.gs();
    gs.NoGameRunning = false;
    gs.StationLoopOn = true;
    gs.Timer2Enabled = true;
    // Load clears events 12 and 30 but leaves 20 active.
    gs.ShipEvent(12).Active = true;
    gs.ShipEvent(20).Active = true;
    gs.ShipEvent(30).Active = true;
    s.h.ClearCalls();
    s.h.MenuClick(3);
    EXPECT_EQ(s.h.SoundsPlayed().front(), ClickSound.front());
    EXPECT_FALSE(gs.Timer2Enabled);
    EXPECT_FALSE(gs.ShipEvent(12).Active);
    EXPECT_FALSE(gs.ShipEvent(30).Active);
    EXPECT_EQ(gs.LoadMode, 0) << "the bridge batch is closed";
    EXPECT_FALSE(gs.MainMenuOn);
    EXPECT_FALSE(gs.FightLoopOn);
    EXPECT_TRUE(gs.RunLoopOn);
    EXPECT_EQ(s.h.TracksPlayed().back(), 4);
    // There is no save in this folder: the game goes on in flight.
    EXPECT_EQ(RunningScreen(gs), Screen::Flight);
    EXPECT_TRUE(gs.ShipEvent(20).Active) << "a pending encounter is entered again from flight";
}

TEST(MainMenu, LoadWithAGameRunningInFlightLoadsNoPictures) {
    ShellGame s;
    GameState& gs = s.gs();
    gs.NoGameRunning = false;
    gs.RunLoopOn = true;
    gs.LoadMode = 7;  // left alone without a batch
    const int flips = s.h.platform.FlipCount();
    s.h.MenuClick(3);
    EXPECT_EQ(gs.LoadMode, 7);
    EXPECT_EQ(s.h.platform.FlipCount(), flips) << "no loading screen, and the handing-over pass shows nothing";
    EXPECT_TRUE(gs.RunLoopOn);
    EXPECT_FALSE(gs.MainMenuOn);
}

TEST(MainMenu, LoadWithNoGameLeavesTheOldScreensAndAsksForTheLoad) {
    ShellGame s;
    GameState& gs = s.gs();
    gs.FightLoopOn = gs.StationLoopOn = gs.EventLoopOn = gs.Timer2Enabled = true;  // a game lost in a fight
    s.h.ClearCalls();
    s.h.MenuClick(3);
    EXPECT_EQ(s.h.SoundsPlayed().front(), ClickSound.front());
    EXPECT_FALSE(gs.Timer2Enabled);
    EXPECT_FALSE(gs.FightLoopOn || gs.EventLoopOn);
    EXPECT_FALSE(gs.MainMenuOn);
    EXPECT_TRUE(gs.RunLoopOn);
    // The new game was built to load a save: no story picture waited for a
    // click (none was queued).
    EXPECT_FALSE(s.h.Unloaded());
    EXPECT_NE(s.h.PixelShown(320, 240), fixture::Story(2).Pixel());
}

TEST(MainMenu, NewGameLeavesALostFightAndStartsANewGame) {
    ShellGame s;
    GameState& gs = s.gs();
    gs.FightLoopOn = gs.Timer2Enabled = true;
    s.h.ClearCalls();
    // Both clicks are queued before a single pass. MenuButtonY(1) is 150, inside New game's band
    // 121..179, and the second click ends the story picture that the new game shows.
    s.h.platform.QueueClick(320, MenuButtonY(1));
    s.h.platform.QueueClick(5, 5);  // ends the first story picture
    s.h.Pass();
    ASSERT_FALSE(s.h.SoundsPlayed().empty());
    EXPECT_EQ(s.h.SoundsPlayed().front(), ClickSound.front());
    EXPECT_FALSE(gs.Timer2Enabled);
    EXPECT_FALSE(gs.FightLoopOn);
    EXPECT_FALSE(gs.MainMenuOn);
    EXPECT_FALSE(gs.LoadRequested);
    EXPECT_TRUE(gs.RunLoopOn);
    EXPECT_FALSE(s.h.Unloaded());
}

}  // namespace
}  // namespace qv::test

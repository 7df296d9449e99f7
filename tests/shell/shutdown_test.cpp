/*
 * Tests that quitting releases everything the game loaded. One test runs a full game on the built
 * content through New game, Escape and Quit; the other makes a pass with no screen left running.
 * The full run is skipped when the generated content folder lacks its first menu picture.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/main_loop.h"
#include "tests/harness/build_paths.h"
#include "tests/shell/shell_game.h"

namespace qv::test {
namespace {

// Checks for one file of the generated content; the first test skips itself when the file is
// absent.
bool HaveGeneratedContent() { return std::filesystem::exists(BuiltGameDir() + "/gfx/main/0.bmp"); }

// A whole game on the generated content: New game, the story picture, the
// first passes (docked at the start station), then Escape and Quit.
TEST(Shutdown, QuitAfterANewGameReleasesEveryPictureAndDevice) {
    if (!HaveGeneratedContent()) GTEST_SKIP() << "no generated content in " << BuiltGameDir();
    Harness h;
    h.Boot();
    h.Pass();
    h.platform.QueueClick(320, MenuButtonY(1));
    h.platform.QueueClick(10, 10);  // ends the first story picture
    // Five passes let both queued clicks, New game and the one that ends the story picture, be
    // handled.
    h.Pass(5);
    GameState& gs = h.gs();
    ASSERT_FALSE(gs.MainMenuOn);
    EXPECT_FALSE(gs.NoGameRunning);
    EXPECT_TRUE(gs.Person(144).FacePic) << "the roster's portraits are loaded";
    EXPECT_TRUE(gs.Person(1).FacePic);
    EXPECT_TRUE(gs.MenuPic(0) && gs.CursorPic && gs.ProgressBarPic);

    h.Key(VkEscape);
    ASSERT_TRUE(gs.MainMenuOn);
    h.MenuClick(6);
    ASSERT_TRUE(h.Unloaded());
    for (int i = 0; i <= 144; ++i) EXPECT_FALSE(gs.Person(i).FacePic) << "portrait " << i;
    for (int i = 0; i <= 6; ++i) EXPECT_FALSE(gs.MenuPic(i)) << "menu " << i;
    for (int i = 0; i <= 10; ++i) EXPECT_FALSE(gs.StoryPic(i)) << "story " << i;
    EXPECT_FALSE(gs.CursorPic || gs.LoadingPic || gs.ProgressBarPic || gs.QuadBackPic || gs.GridPic);
    for (int i = 0; i <= 105; ++i) EXPECT_FALSE(gs.PlanPic(i)) << "planet " << i;
    EXPECT_EQ(h.platform.LoadedChannels(), 0);
    EXPECT_FALSE(h.platform.SoundOpen() || h.platform.DisplayOpen());
    EXPECT_TRUE(h.platform.SystemCursorShown());
    // Releasing sound is the last platform call of the unload.
    EXPECT_EQ(h.platform.calls.back().kind, RecordedCall::Kind::SoundRelease);
}

TEST(Shutdown, AFlightLoopThatEndsWithNoScreenUnloadsTheWindow) {
    ShellGame s;
    // With MainMenuOn off and no other loop flag set, the pass finds no screen to run.
    s.gs().MainMenuOn = false;  // nothing left running
    s.h.Pass();
    EXPECT_TRUE(s.h.Unloaded());
    EXPECT_FALSE(s.gs().CursorPic);
}

}  // namespace
}  // namespace qv::test

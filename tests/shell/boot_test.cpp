/*
 * Boots the game shell on a recorded platform and checks what start-up leaves behind. It covers
 * the state flags, the clip and music order, the pictures loaded, and the main menu drawn with its
 * lit button and the game's own cursor. Missing or broken picture files leave empty fields but
 * still count as loaded. When generated content exists, it is booted as well.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/harness/build_paths.h"
#include "tests/shell/shell_game.h"

namespace qv::test {
namespace {

TEST(Boot, StartsInTheMainMenuWithNoGame) {
    ShellGame s;
    s.h.Pass(3);
    EXPECT_TRUE(s.gs().MainMenuOn);
    EXPECT_TRUE(s.gs().NoGameRunning);
    EXPECT_TRUE(s.gs().TooltipsOn);
    EXPECT_FALSE(s.gs().RunLoopOn || s.gs().StationLoopOn || s.gs().EventLoopOn || s.gs().FightLoopOn);
    // The game draws its own pointer instead of the system one.
    EXPECT_FALSE(s.h.platform.SystemCursorShown());
    EXPECT_TRUE(s.h.platform.DisplayOpen());
    EXPECT_TRUE(s.h.platform.SoundOpen());
}

TEST(Boot, PlaysTheLogoThenTrackTwoAndLoadsTheFifteenPictures) {
    ShellGame s;
    GameState& gs = s.gs();
    ASSERT_EQ(s.h.ClipsPlayed().size(), 1u);
    EXPECT_EQ(s.h.ClipsPlayed()[0], s.dir.File("anim/morvath.mpg"));
    EXPECT_EQ(s.h.TracksPlayed(), std::vector<int>{2});
    // The clip comes before the music: the display and the CD follow it.
    EXPECT_EQ(s.h.platform.calls.front().kind, RecordedCall::Kind::Clip);

    // 15 = 1 cursor + 7 menu pictures (0 to 6) + 7 story pictures (2 to 8), as the checks below
    // count them.
    EXPECT_EQ(gs.LoadCount, 15);
    EXPECT_EQ(gs.LoadMode, 0);
    EXPECT_EQ(s.h.platform.FlipCount(), 0) << "start-up loads show no loading screen";
    ASSERT_TRUE(gs.CursorPic);
    EXPECT_EQ(gs.CursorPic->width, 23);
    for (int i = 0; i <= 6; ++i) EXPECT_TRUE(gs.MenuPic(i)) << i;
    for (int k = 0; k <= 10; ++k) EXPECT_EQ(static_cast<bool>(gs.StoryPic(k)), k >= 2 && k <= 8) << k;
    // Sound names run from 1.wav to 33.wav, and 34 has none.
    EXPECT_EQ(gs.SoundName(1), "1.wav");
    EXPECT_EQ(gs.SoundName(33), "33.wav");
    EXPECT_EQ(gs.SoundName(34), "");
}

TEST(Boot, MenuShowsTheTitleAndLightsOnlyTheButtonUnderTheCursor) {
    ShellGame s;
    s.h.platform.MoveMouse(600, MenuButtonY(3));
    s.h.Pass();
    EXPECT_EQ(s.h.PixelShown(5, 5), fixture::Title.Pixel());
    for (int i = 1; i <= 6; ++i) {
        const uint16_t want = i == 3 ? fixture::ButtonLit(i).Pixel() : fixture::ButtonNormal(i).Pixel();
        EXPECT_EQ(s.h.PixelShown(5, MenuButtonY(i)), want) << "button " << i;
    }
    // The game's own pointer is drawn at the cursor.
    EXPECT_EQ(s.h.PixelShown(600, MenuButtonY(3)), fixture::Cursor.Pixel());
    // The pointer is 23 pixels wide, so x = 623 lies just past it and shows the lit button.
    EXPECT_EQ(s.h.PixelShown(623, MenuButtonY(3)), fixture::ButtonLit(3).Pixel());

    // On a band limit no button is lit.
    s.h.platform.MoveMouse(0, 300);
    s.h.Pass();
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(s.h.PixelShown(100, MenuButtonY(i)), fixture::ButtonNormal(i).Pixel());
}

TEST(Boot, CursorIsCutAtTheScreenEdges) {
    ShellGame s;
    // A 23-pixel pointer at x = 630 would run to 652. Only its part on the screen is drawn, and
    // the position itself is not moved.
    s.h.platform.MoveMouse(630, 470);
    s.h.Pass();
    EXPECT_EQ(s.h.PixelShown(639, 479), fixture::Cursor.Pixel());
    EXPECT_EQ(s.gs().CursorPos.X, 630);
    EXPECT_EQ(s.gs().CursorPos.Y, 470);
}

TEST(Boot, MissingPicturesLeaveTheirFieldsEmptyAndStillCount) {
    // Boot runs only after the files below are changed.
    ShellGame s(false, Content::Private);
    s.dir.Remove("gfx/main/3.bmp");
    s.dir.Remove("gfx/credits/death.bmp");
    // Five bytes that begin like a bitmap, which loads as no picture.
    s.dir.WriteBytes("gfx/cursor.bmp", {'B', 'M', 1, 2, 3});
    s.h.Boot();
    s.h.Pass();
    // The two missing files and the broken one still count among the 15.
    EXPECT_EQ(s.gs().LoadCount, 15);
    EXPECT_FALSE(s.gs().MenuPic(3));
    EXPECT_FALSE(s.gs().StoryPic(8));
    EXPECT_FALSE(s.gs().CursorPic);
    EXPECT_EQ(s.h.PixelShown(5, MenuButtonY(3)), 0) << "a missing button shows black";
    EXPECT_EQ(s.h.PixelShown(5, MenuButtonY(4)), fixture::ButtonNormal(4).Pixel());
}

TEST(Boot, GeneratedContentBootsToTheMenu) {
    // Skipped when the build has not generated the game's content.
    if (!std::filesystem::exists(BuiltGameDir() + "/gfx/main/0.bmp"))
        GTEST_SKIP() << "no generated content in " << BuiltGameDir();
    Harness h;
    h.Boot();
    h.Pass(2);
    EXPECT_EQ(h.gs().LoadCount, 15);
    EXPECT_TRUE(h.gs().CursorPic && h.gs().MenuPic(0) && h.gs().MenuPic(6) && h.gs().StoryPic(8));
    EXPECT_EQ(h.TracksPlayed(), std::vector<int>{2});
    EXPECT_TRUE(h.gs().MainMenuOn);
}

}  // namespace
}  // namespace qv::test

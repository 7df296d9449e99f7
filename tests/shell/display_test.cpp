/*
 * Tests the full-screen story picture that DrawSingle shows until a mouse click, and how a failed
 * flip is retried. Each case feeds the headless platform queued keys, clicks, idle quits or flip
 * failures. The checks read the shown pixels, the flip count, the events still pending and the
 * clips played.
 */
#include <gtest/gtest.h>

#include "shell/display.h"
#include "app/main_loop.h"
#include "tests/shell/shell_game.h"

namespace qv::test {
namespace {

TEST(FullScreenPicture, ShowsUntilAClickThatGoesNoFurther) {
    ShellGame s;
    GameState& gs = s.gs();
    gs.MouseClicked = true;  // a press before the wait does not end it
    s.h.platform.QueueKey(VkLeft);  // keys do not end it, but are handled
    s.h.platform.QueueClick(320, MenuButtonY(6));  // on Quit, had the menu got it
    // MenuButtonY(4) is 330, inside the Intro band 301..359, so once the menu handles this click
    // it plays a clip.
    s.h.platform.QueueClick(320, MenuButtonY(4));
    DrawSingle(s.g(), 2);
    EXPECT_TRUE(gs.MouseClicked);
    // The left key was handled during the wait and moved a view with no value from 0 to -7.
    EXPECT_EQ(gs.ViewX.value_or(0), -7);
    EXPECT_EQ(s.h.PixelShown(320, 240), fixture::Story(2).Pixel());
    EXPECT_EQ(s.h.platform.PendingEvents(), 1) << "what follows the click waits for the screens";
    EXPECT_FALSE(s.h.Unloaded()) << "the click reached no screen";
    EXPECT_TRUE(s.h.ClipsPlayed().size() == 1) << "nor did the next one, yet";
    s.h.Pass();
    EXPECT_EQ(s.h.ClipsPlayed().size(), 2u) << "the next click goes to the menu";
}

TEST(FullScreenPicture, WaitsForAPressAndShowsEachPass) {
    ShellGame s;
    s.h.platform.SetIdleQuitAfter(30);  // no press will come: the window is closed instead
    EXPECT_THROW(DrawSingle(s.g(), 8), GameUnloaded);
    EXPECT_GE(s.h.platform.FlipCount(), 30);
    EXPECT_TRUE(s.h.Unloaded());
}

TEST(FullScreenPicture, EmptyOrUnknownPictureShowsBlackUntilAClick) {
    for (int pic : {0, 1, 9, 10, 11, -1}) {
        ShellGame s;
        s.h.platform.QueueClick(100, 100, 2);
        DrawSingle(s.g(), pic);
        EXPECT_EQ(s.h.PixelShown(320, 240), 0) << pic;
        // The click is already queued when the wait begins, so it ends after the first flip.
        EXPECT_EQ(s.h.platform.FlipCount(), 1) << pic;
    }
}

TEST(FullScreenPicture, MovesTheCursorToTheCorner) {
    ShellGame s;
    s.h.platform.QueueKey(VkRight);
    s.h.platform.MoveMouse(300, 300);
    s.h.platform.SetIdleQuitAfter(3);
    EXPECT_THROW(DrawSingle(s.g(), 3), GameUnloaded);
    EXPECT_EQ(s.h.platform.CursorPos().x, 0);
    EXPECT_EQ(s.h.platform.CursorPos().y, 0);
}

TEST(Flip, AFailedFlipIsTriedAgainOnTheNextPass) {
    ShellGame s;
    s.h.Pass();
    const int shown = s.h.platform.FlipCount();
    s.h.platform.FailNextFlips(3);
    s.h.Pass(3);
    EXPECT_EQ(s.h.platform.FlipCount(), shown) << "nothing shown, and the game went on";
    EXPECT_EQ(s.h.platform.BackBuffer().At(5, 5), 0);
    s.h.Pass();
    // The first pass after the three failures flips once and shows the title again.
    EXPECT_EQ(s.h.platform.FlipCount(), shown + 1);
    EXPECT_EQ(s.h.PixelShown(5, 5), fixture::Title.Pixel());
}

}  // namespace
}  // namespace qv::test

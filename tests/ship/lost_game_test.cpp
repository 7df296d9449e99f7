/*
 * Checks the lost game. When UpdateHealth kills the last officer aboard, the death picture is
 * flipped to the screen and waits for a click. The main menu then comes up with no game running,
 * so Resume stays on the menu and only a new game leaves it. Without ship event 13, EventHandler
 * draws and plays nothing.
 */
#include "app/main_loop.h"
#include "tests/ship/ship_test.h"

namespace qv::test {
namespace {

using LostGame = ShipTest;

TEST_F(LostGame, TheLastOfficersDeathShowsTheDeathPictureThenTheMenuWithNoGame) {
    // Posts 2 to 6 are vacant, so officer 1 is the last aboard.
    for (int p = 2; p <= 6; ++p) gs().Officer(p).PersonId = 0;
    gs().Officer(1).Health = 1.0;
    gs().EnergyLifeSupportLevel = 50.0;  // 1 a pass
    h.platform.QueueClick(300, 300);     // the click that ends the death picture
    const int flips = h.platform.FlipCount();
    UpdateHealth(g());

    EXPECT_EQ(gs().Officer(1).PersonId, 0);
    EXPECT_GT(h.platform.FlipCount(), flips);
    const Picture& death = *gs().StoryPic(8);
    // Two sample pixels of the last frame match story picture 8.
    EXPECT_EQ(h.platform.LastFrame().At(320, 240), death.At(320, 240));
    EXPECT_EQ(h.platform.LastFrame().At(10, 470), death.At(10, 470));
    EXPECT_TRUE(gs().ShipEvent(13).Active);
    EXPECT_EQ(h.TracksPlayed().back(), 2);
    EXPECT_EQ(RunningScreen(gs()), Screen::MainMenu);
    EXPECT_TRUE(gs().NoGameRunning);
    EXPECT_FALSE(gs().RunLoopOn || gs().StationLoopOn || gs().EventLoopOn || gs().FightLoopOn);

    h.Pass(2);
    h.MenuClick(2, 2);  // Resume: no game to go back to
    EXPECT_EQ(RunningScreen(gs()), Screen::MainMenu);
    NewGameFromMenu(h);
    h.Pass(1);
    // The new game clears event 13 and reaches the station screen.
    EXPECT_FALSE(gs().ShipEvent(13).Active);
    EXPECT_EQ(RunningScreen(gs()), Screen::Station);
}

TEST_F(LostGame, WithoutTheRecordNothingHappens) {
    const int flips = h.platform.FlipCount();
    EventHandler(g());
    EXPECT_EQ(h.platform.FlipCount(), flips);
    EXPECT_EQ(RunningScreen(gs()), Screen::Flight);
    EXPECT_TRUE(h.TracksPlayed().empty());
}

}  // namespace
}  // namespace qv::test

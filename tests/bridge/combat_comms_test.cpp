/*
 * Tests two of the comms officer's bridge buttons through the Bridge fixture: Butt_3_4 toggles
 * combat mode and Butt_2_2 breaks off a hail. Each test sets fields of the fixture's game state
 * b.gs, presses the button on b.g, then checks state, music tracks and recorded sounds. A button
 * state of 2 marks a disabled button, and both handlers then change nothing and stay silent.
 */
#include "flight/requests.h"
#include "tests/bridge/bridge_fixture.h"
#include "world/ship_specs.h"

namespace qv::test {
namespace {

TEST(CombatMode, SwitchesOnAndOffWithTheSmallDoors) {
    Bridge b;
    Butt_3_4(b.g);
    // The first press turns combat on with state 1 and door motion -1, yet starts no fight loop
    // and writes nothing to the console.
    EXPECT_EQ(b.gs.ButtState(3, 4), 1);
    EXPECT_EQ(b.gs.SmallDoorMove, -1);
    EXPECT_FALSE(b.gs.FightLoopOn);
    EXPECT_EQ(b.gs.ConsoleLine(2), "");
    Butt_3_4(b.g);
    EXPECT_EQ(b.gs.ButtState(3, 4), 0);
    EXPECT_EQ(b.gs.SmallDoorMove, 1);
    // Each press plays sound {12, 6}, so the two presses record it twice.
    EXPECT_EQ(b.Sounds(), (SoundList{{12, 6}, {12, 6}}));
    // Disabled, the button keeps state 2 and the press plays nothing.
    b.gs.ButtState(3, 4) = 2;
    Butt_3_4(b.g);
    EXPECT_EQ(b.gs.ButtState(3, 4), 2);
    EXPECT_TRUE(b.Sounds().empty());
}

TEST(CombatMode, AttacksTheHailedShipAtOnce) {
    Bridge b;
    DefineShipSpecs(b.g);
    // The count of 400 puts ship 321 among the existing other ships.
    b.gs.OShipCount = 400;
    b.gs.OShipType(321) = 3;
    b.gs.HailShip = 321;
    b.gs.ScreenMode = 6;
    Butt_3_4(b.g);
    StartRequestedFight(b.g);  // as the bridge's click does next
    // The hailed ship becomes the opponent at once, while the hail, screen mode and button state
    // are kept.
    EXPECT_EQ(b.gs.OppShip, 321);
    EXPECT_TRUE(b.gs.FightLoopOn);
    EXPECT_EQ(b.gs.HailShip, 321);
    EXPECT_EQ(b.gs.ScreenMode, 6);
    EXPECT_EQ(b.gs.ButtState(3, 4), 1);
}

TEST(BreakCommunications, ClosesTheHailAndBringsHailBack) {
    Bridge b;
    b.gs.HailShip = 499;
    b.gs.ScreenMode = 6;
    b.gs.OShipGreeted(499) = true;
    b.gs.TradeOpen = true;
    b.gs.PagePending = true;
    // Every panel and console line is filled so the break can be shown to clear them all.
    for (int i = 1; i <= 30; ++i) b.gs.PanelLine(i) = "OPTION";
    for (int i = 1; i <= 3; ++i) b.gs.ConsoleLine(i) = "WORDS";
    // Button 2,1, hidden here, is shown again with state 1 after the break.
    b.gs.ButtExists(2, 1) = false;
    b.gs.ButtExists(2, 2) = true;
    b.gs.ButtState(1, 1) = 2;
    Butt_2_2(b.g);
    EXPECT_EQ(b.gs.ButtState(2, 1), 1);
    EXPECT_TRUE(b.gs.ButtExists(2, 1));
    EXPECT_TRUE(b.gs.ButtExists(2, 2));
    EXPECT_EQ(b.gs.ButtState(2, 2), 0);
    EXPECT_EQ(b.gs.ButtState(1, 1), 0);
    EXPECT_EQ(b.gs.ScreenMode, 7);
    EXPECT_EQ(b.gs.SmallDoorMove, 1);
    EXPECT_EQ(b.gs.HailShip, 499);  // until the doors have closed
    EXPECT_FALSE(b.gs.OShipGreeted(499));
    EXPECT_FALSE(b.gs.TradeOpen);
    // The break clears the greeting and the trade but leaves a pending page alone.
    EXPECT_TRUE(b.gs.PagePending);
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(b.gs.PanelLine(i), "");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(b.gs.ConsoleLine(i), "");
    // Breaking off plays music track 4 and sound {7, 1}.
    EXPECT_EQ(b.h.TracksPlayed(), (std::vector<int>{4}));
    EXPECT_EQ(b.Sounds(), (SoundList{{7, 1}}));

    // Disabled, it does nothing.
    Bridge d;
    d.gs.HailShip = 3;
    d.gs.ScreenMode = 6;
    d.gs.ButtState(2, 2) = 2;
    Butt_2_2(d.g);
    EXPECT_EQ(d.gs.ScreenMode, 6);
    EXPECT_TRUE(d.h.TracksPlayed().empty());
}

}  // namespace
}  // namespace qv::test

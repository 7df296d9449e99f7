#include "tests/bridge/bridge_fixture.h"

namespace qv::test {
namespace {

struct ButtonBridge : Bridge {
    ButtonBridge() { OfficerConsole(); }
};

TEST(CheckButton, ClosedBarsLetGoOfTheirPanelsAtTheNextPress) {
    ButtonBridge b;
    // Lit under closed bars: panels and modes that go, and those that stay.
    const struct {
        int post, button;
        int16_t after;
    } cells[] = {
        {6, 2, 0},  // CARGO BAY
        {3, 4, 0},  // COMBAT MODE
        {1, 1, 0},  // NAVIGATE MODE
        {5, 3, 0},  // DIPLOMACY
        {2, 8, 1},  // COMMUNICATION OPTIONS
        {2, 1, 1},  // HAIL
        {3, 1, 1},  // WEAPONS
        {1, 5, 1},  // ORBIT PLANET
        {2, 7, 2},  // a disabled blank stays disabled
    };
    for (const auto& c : cells) b.gs.ButtState(c.post, c.button) = c.after == 2 ? 2 : 1;
    b.gs.SmallDoorMove = 0;
    b.PressAt(5, 470);  // no bar open, nothing under the cursor
    for (const auto& c : cells) EXPECT_EQ(b.gs.ButtState(c.post, c.button), c.after) << c.post << "," << c.button;
    EXPECT_EQ(b.gs.SmallDoorMove, 0);
    EXPECT_TRUE(b.Sounds().empty());

    // The open bar's own panels stay as they are.
    b.gs.ButtState(6, 2) = 1;
    b.OpenBar(6);
    b.PressAt(5, 470);
    EXPECT_EQ(b.gs.ButtState(6, 2), 1);
}

TEST(CheckButton, DisabledButtonsBuzzUpToThePressedOne) {
    ButtonBridge b;
    b.OpenBar(1);
    b.gs.ButtState(1, 9) = 2;  // ALL STOP: the ship stands still
    b.PressAt(300, 150);       // on the map
    EXPECT_EQ(b.Sounds(), (SoundList{{1, 1}}));
    EXPECT_EQ(b.gs.ButtState(1, 2), 0);

    // A press on ENGAGE AUTOPILOT ends the scan before ALL STOP.
    b.Press(1, 2);
    EXPECT_EQ(b.Sounds(), (SoundList{{4, 1}}));
    EXPECT_EQ(b.gs.ButtState(1, 2), 1);
    EXPECT_EQ(b.gs.AutopilotTop, 1);
    EXPECT_EQ(b.gs.SmallDoorMove, -1);

    // A disabled button itself only buzzes.
    b.gs.ButtState(1, 2) = 2;
    b.Press(1, 2);
    EXPECT_EQ(b.Sounds(), (SoundList{{1, 1}, {1, 1}}));
    EXPECT_EQ(b.gs.ButtState(1, 2), 2);
}

TEST(CheckButton, ACellsEdgeIsNoHit) {
    ButtonBridge b;
    b.OpenBar(2);
    const int x = b.gs.ButtX(2, 3), y = b.gs.ButtY(2, 3);  // IGNORE COMMUNICATIONS
    for (Point p : {Point{x, y + 25}, Point{x + 50, y + 25}, Point{x + 25, y}, Point{x + 25, y + 50}}) {
        b.PressAt(p.x, p.y);
        EXPECT_EQ(b.gs.ButtState(2, 3), 0) << p.x << "," << p.y;
    }
    b.PressAt(x + 1, y + 49);
    EXPECT_EQ(b.gs.ButtState(2, 3), 1);
}

TEST(CheckButton, APanelClosesItsSiblings) {
    ButtonBridge b;
    b.OpenBar(5);
    b.gs.ButtState(5, 2) = 1;  // RESEARCH MODE
    b.gs.ButtState(5, 7) = 2;  // a disabled sibling stays disabled
    b.Press(5, 3);             // DIPLOMACY
    EXPECT_EQ(b.gs.ButtState(5, 3), 1);
    EXPECT_EQ(b.gs.ButtState(5, 2), 0);
    EXPECT_EQ(b.gs.ButtState(5, 7), 2);
    EXPECT_EQ(b.gs.SmallDoorMove, -1);
    EXPECT_EQ(b.Sounds(), (SoundList{{4, 1}}));
    b.Press(5, 3);
    EXPECT_EQ(b.gs.ButtState(5, 3), 0);
    EXPECT_EQ(b.gs.SmallDoorMove, 1);

    // The family's differences: channel 2 clicks, and mission objectives
    // that leave the doors alone.
    b.Sounds();
    b.gs.ButtState(5, 7) = 0;
    b.Press(5, 8);  // GIULD MEMBERSHIP on
    b.Press(5, 8);
    b.OpenBar(2);
    b.Press(2, 6);  // AVAILABLE SOFTWARE on, then off
    b.Press(2, 6);
    EXPECT_EQ(b.Sounds(), (SoundList{{4, 2}, {4, 1}, {4, 1}, {4, 2}}));
    b.OpenBar(5);
    b.gs.SmallDoorMove = 0;
    b.Press(5, 4);
    EXPECT_EQ(b.gs.ButtState(5, 4), 1);
    EXPECT_EQ(b.gs.SmallDoorMove, 0);
}

TEST(CheckButton, HailModeHoldsNavigation) {
    ButtonBridge b;
    b.OpenBar(2);
    b.gs.ButtState(1, 1) = 1;  // NAVIGATE MODE was lit
    b.Press(2, 1);
    EXPECT_EQ(b.gs.ButtState(2, 1), 1);
    EXPECT_EQ(b.gs.ButtState(1, 1), 2);
    EXPECT_EQ(b.Sounds(), (SoundList{{2, 1}}));

    // ALL STOP is taken but does nothing while navigation is held.
    b.OpenBar(1);
    b.gs.ButtState(1, 9) = 0;
    b.gs.DestX = 2000.0;
    b.Press(1, 9);
    EXPECT_EQ(b.Sounds(), (SoundList{{1, 1}}));
    EXPECT_EQ(b.gs.DestX.value_or(0), 2000);

    b.OpenBar(2);
    b.Press(2, 1);
    EXPECT_EQ(b.gs.ButtState(2, 1), 0);
    EXPECT_EQ(b.gs.ButtState(1, 1), 0);
}

TEST(CheckButton, AllStopResetsTheCourse) {
    ButtonBridge b;
    b.OpenBar(1);
    b.gs.DestX = 2000.0;
    b.gs.DestY = 2500.0;
    b.gs.FollowMode = 1;
    b.gs.FollowShip = 44;
    b.Press(1, 9);
    EXPECT_EQ(b.gs.DestX, b.gs.ShipX);
    EXPECT_EQ(b.gs.DestY, b.gs.ShipY);
    EXPECT_EQ(b.gs.FollowMode, 0);
    EXPECT_EQ(b.gs.FollowShip, 0);
    EXPECT_EQ(b.gs.ConsoleLine(2), "ENGINES STOPPED AND DESTINATION COORDINATES RESET, SIR!");
    EXPECT_EQ(b.gs.Speaker, 1);
    EXPECT_FALSE(b.gs.PagePending);
    EXPECT_EQ(b.Sounds(), (SoundList{{7, 3}}));
    EXPECT_EQ(b.gs.ButtState(1, 9), 0);
}

TEST(CheckButton, WeaponsAndShieldWantTheirPower) {
    ButtonBridge b;
    b.OpenBar(3);
    b.gs.EnergyWeaponsLevel = 99.9;
    b.gs.QuestionOn = true;
    b.Press(3, 1);
    EXPECT_EQ(b.gs.ButtState(3, 1), 0);
    EXPECT_EQ(b.gs.ConsoleLine(1), "THERE IS NOT ENOUGH ENERGY TO POWER THE WEAPONS!");
    EXPECT_EQ(b.gs.ConsoleLine(2), "REDISTRIBUTE YOUR POWER SOURCES!");
    EXPECT_TRUE(b.gs.PagePending);
    EXPECT_FALSE(b.gs.QuestionOn);
    EXPECT_EQ(b.gs.Speaker, 3);
    b.gs.EnergyWeaponsLevel = 100.0;
    b.Press(3, 1);
    EXPECT_EQ(b.gs.ButtState(3, 1), 1);
    EXPECT_EQ(b.Sounds(), (SoundList{{8, 2}, {4, 1}}));

    b.gs.EnergyShieldsLevel = 100.0;
    b.gs.InNebula = true;
    b.gs.ConsoleLine(3) = "KEPT";
    b.Press(3, 2);
    EXPECT_EQ(b.gs.ButtState(3, 2), 0);
    EXPECT_EQ(b.gs.ConsoleLine(1), "");
    EXPECT_EQ(b.gs.ConsoleLine(2), "WE CANNOT RAISE THE SHIELDS WHILE IN NEBULA!");
    EXPECT_EQ(b.gs.ConsoleLine(3), "KEPT");
    b.gs.InNebula = false;
    b.Press(3, 2);
    EXPECT_EQ(b.gs.ButtState(3, 2), 1);
}

TEST(CheckButton, OrbitIsEnteredAndLeft) {
    ButtonBridge b;
    b.OpenBar(1);
    b.gs.ScreenMode = 1;
    b.gs.FollowMode = 1;
    b.Press(1, 5);
    EXPECT_EQ(b.gs.ButtState(1, 5), 1);
    EXPECT_EQ(b.gs.ScreenMode, 2);
    EXPECT_EQ(b.gs.FollowMode, 0);
    EXPECT_EQ(b.gs.ConsoleLine(2), "ENTERING ORBIT.");
    EXPECT_EQ(b.Sounds(), (SoundList{{2, 2}, {10, 3}}));
    // Pressed again while lit: back to idle and nothing else.
    b.gs.ConsoleLine(2) = "";
    b.Press(1, 5);
    EXPECT_EQ(b.gs.ButtState(1, 5), 0);
    EXPECT_EQ(b.gs.ScreenMode, 2);
    EXPECT_EQ(b.gs.ConsoleLine(2), "");
    EXPECT_TRUE(b.Sounds().empty());

    // In orbit the cell holds LEAVE ORBIT; a lit one is not taken and the
    // scan goes on to the disabled buttons after it.
    b.gs.ScreenMode = 3;
    b.gs.ButtExists(1, 5) = false;
    b.gs.ButtExists(1, 6) = true;
    b.gs.ButtState(1, 6) = 1;
    b.gs.ButtState(1, 9) = 2;
    b.Press(1, 6);
    EXPECT_EQ(b.gs.ScreenMode, 3);
    EXPECT_EQ(b.Sounds(), (SoundList{{1, 1}}));
    b.gs.ButtState(1, 6) = 0;
    b.Press(1, 6);
    EXPECT_EQ(b.gs.ButtState(1, 6), 1);
    EXPECT_EQ(b.gs.ScreenMode, 4);
    EXPECT_EQ(b.gs.ConsoleLine(2), "LEAVING ORBIT.");
}

TEST(CheckButton, EmergencyAndLander) {
    ButtonBridge b;
    b.OpenBar(2);
    b.gs.ShipEvent(12).Active = true;
    b.Press(2, 5);
    EXPECT_FALSE(b.gs.ShipEvent(12).Active);
    EXPECT_TRUE(b.gs.ShipEvent(20).Active);
    EXPECT_EQ(b.gs.ShipEvent(20).Param, 12);
    EXPECT_EQ(b.gs.SmallDoorMove, -1);
    EXPECT_EQ(b.gs.ButtState(2, 5), 0);
    EXPECT_TRUE(b.Sounds().empty());

    ButtonBridge l;
    l.OpenBar(1);
    l.gs.ScreenMode = 3;
    l.gs.LanderOnBoard = true;
    l.Press(1, 7);
    EXPECT_TRUE(l.gs.ShipEvent(20).Active);
    EXPECT_EQ(l.gs.ShipEvent(20).Param, 13);
    EXPECT_EQ(l.gs.ButtState(1, 7), 0);
}

}  // namespace
}  // namespace qv::test

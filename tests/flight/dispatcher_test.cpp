// Clicks on the bridge: ships picked on the map to follow, attack or hail,
// the right button's drag toggle, and the hand-overs the flight pass makes.
#include <gtest/gtest.h>

#include "tests/flight/bridge_scene.h"

namespace qv::test {
namespace {

// Puts other ship `slot` of `type` at (dx, dy) from the player's ship,
// standing still: no velocity, and its waypoint too far off to pick another.
void ShipNearby(GameState& gs, int slot, int type, double dx, double dy) {
    gs.OShipCount = static_cast<int16_t>(std::max<int>(gs.OShipCount, slot + 1));
    gs.OShipType(slot) = static_cast<int16_t>(type);
    gs.OShipX(slot) = gs.ShipX.value_or(0) + dx;
    gs.OShipY(slot) = gs.ShipY.value_or(0) + dy;
    gs.OShipVX(slot) = gs.OShipVY(slot) = 0.0;
    Store(gs.OShipDestX(slot), gs.OShipX(slot).value_or(0) + 1000);
}

// The pick point of a ship: 2 pixels left of and 1 above its map point.
Point PickPoint(const Bridge& b, int slot) {
    const Point p = b.OnScreen(b.gs.OShipX(slot).value_or(0), b.gs.OShipY(slot).value_or(0));
    return {p.x - 2, p.y - 1};
}

TEST(Dispatcher, ANavigateClickOnAShipFollowsItAndBesideItSetsACourse) {
    Bridge b;
    GameState& gs = b.gs;
    ShipNearby(gs, 1, 2, 60, 20);
    b.ModeOn(1, 1);
    b.h.Pass(1);
    Point at = PickPoint(b, 1);
    b.h.Click(at.x + 9, at.y);  // 9 pixels off: picked
    EXPECT_EQ(gs.FollowMode, 1);
    EXPECT_EQ(gs.FollowShip, 1);
    EXPECT_EQ(b.Count({2, 1}), 1);
    b.h.Pass(1);
    EXPECT_EQ(gs.DestX, gs.OShipX(1)) << "the destination rides on the followed ship";

    b.h.Click(at.x + 10, at.y);  // 10 pixels off: a plain course, following ends
    EXPECT_EQ(gs.FollowMode, 0);
    EXPECT_EQ(gs.DestX.value_or(0), gs.ViewX.value_or(0) + at.x + 10 - 302);

    // Beyond the sensor range a ship cannot be picked.
    ShipNearby(gs, 1, 2, 130, 0);
    b.h.Pass(1);
    at = PickPoint(b, 1);
    b.h.Click(at.x, at.y);
    EXPECT_EQ(gs.FollowMode, 0);
}

TEST(Dispatcher, AHailOnAShipWithoutTranslatorIsRefusedAndWithOneOpensTheViewer) {
    Bridge b;
    GameState& gs = b.gs;
    ShipNearby(gs, 1, 6, 50, 0);  // HAGEL: no translator
    ShipNearby(gs, 2, 2, 50, 0);  // HUMAN, at the same point
    b.ModeOn(2, 1);               // HAIL
    b.h.Pass(1);
    const Point at = PickPoint(b, 1);

    gs.OShipType(2) = 7;  // HAGEL too: both refused
    b.h.Click(at.x, at.y);
    EXPECT_EQ(gs.HailShip, 0);
    EXPECT_TRUE(gs.PagePending);
    EXPECT_EQ(gs.ConsoleLine(1), "I AM AFFRAID WE DO NOT HAVE THE TECHNICAL");
    EXPECT_EQ(gs.Speaker, 2);
    EXPECT_EQ(b.Count({2, 1}), 2) << "a refusal for each ship met";
    b.h.Click(ContinueButton.x, ContinueButton.y);

    gs.OShipType(2) = 2;
    b.h.ClearCalls();
    b.h.Click(at.x, at.y);
    EXPECT_EQ(gs.HailShip, 2) << "the first ship that can be understood";
    EXPECT_EQ(gs.ScreenMode, 5);
    EXPECT_EQ(gs.ButtState(2, 8), 1);
    EXPECT_EQ(b.h.TracksPlayed(), std::vector<int>{5});
    EXPECT_NE(gs.HailPic, nullptr);
}

TEST(Dispatcher, ACombatClickOnAShipStartsTheFight) {
    Bridge b;
    GameState& gs = b.gs;
    ShipNearby(gs, 1, 3, -40, 10);
    b.ModeOn(3, 4);  // COMBAT MODE
    b.h.Pass(1);
    const Point at = PickPoint(b, 1);
    b.h.Click(at.x, at.y);
    EXPECT_EQ(gs.OppShip, 1);
    EXPECT_TRUE(gs.FightLoopOn);
    EXPECT_TRUE(gs.RunLoopOn) << "flight waits below the fight";
    EXPECT_EQ(gs.StarPic1, nullptr) << "the bridge's pictures make room for the fight's";

    // Back from the fight (the opponent's surrender accepted), the bridge
    // has every picture once again.
    b.h.Pass(1);
    gs.OppSurrender = 3;
    b.h.Click(60, 43);  // the surrender row
    ASSERT_FALSE(gs.FightLoopOn);
    EXPECT_NE(gs.StarPic1, nullptr);
    EXPECT_NE(gs.SmallFontPic, nullptr);
    EXPECT_NE(gs.ShipPic(0), nullptr);
    EXPECT_EQ(gs.LoadMode, 0);
}

TEST(Dispatcher, AHandOverWaitsForThePageAndTheEncounterGoesFirst) {
    Bridge b;
    GameState& gs = b.gs;
    PostPage(gs, 1, "", "DOCKING CLEARANCE GRANTED", "");
    gs.ShipEvent(EvStationVisit).Active = true;
    gs.ShipEvent(EvEncounter).Active = true;
    gs.ShipEvent(EvEncounter).Param = 12;
    b.h.Pass(3);
    EXPECT_FALSE(gs.StationLoopOn);
    EXPECT_TRUE(gs.ShipEvent(EvEncounter).Active);

    b.h.Click(ContinueButton.x, ContinueButton.y);
    b.h.Pass(1);
    EXPECT_TRUE(gs.EventLoopOn) << "the encounter was entered";
    EXPECT_FALSE(gs.StationLoopOn);
    b.h.Click(320, 425);  // the distress call cancelled: back in flight
    EXPECT_FALSE(gs.ShipEvent(EvEncounter).Active);
    b.h.Pass(1);
    EXPECT_TRUE(gs.StationLoopOn);
    EXPECT_FALSE(gs.RunLoopOn);
}

TEST(Dispatcher, TheBridgeRunsSixtyPassesASecondAndShowsEachOne) {
    Bridge b;
    const int flips = b.h.platform.PacedFlipCount();
    const double t0 = b.h.platform.Now();
    b.h.Pass(60);
    EXPECT_EQ(b.h.platform.PacedFlipCount() - flips, 60);
    EXPECT_NEAR(b.h.platform.Now() - t0, 1.0, 1e-9);
    // The ship is on the map where the view shows it: its sprite's corner
    // lies 17 left of and 10 above its point.
    const GameState& gs = b.gs;
    ASSERT_NE(gs.ShipPic(0), nullptr);
    const Point at = b.OnScreen(gs.ShipX.value_or(0), gs.ShipY.value_or(0));
    const int frame = 35 * static_cast<int>(gs.SpriteFrame);
    int shipPixels = 0, matching = 0;
    for (int y = 0; y < 35; ++y)
        for (int x = 0; x < 35; ++x) {
            const uint16_t p = gs.ShipPic(0)->At(frame + x, y);
            if (p == 0) continue;
            ++shipPixels;
            matching += b.h.PixelShown(at.x - 17 + x, at.y - 10 + y) == p;
        }
    EXPECT_GT(shipPixels, 50);
    EXPECT_EQ(matching, shipPixels);
}

}  // namespace
}  // namespace qv::test

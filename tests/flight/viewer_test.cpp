// Near a planet the navigator offers orbit; the doors carry the ship in and
// out in 41 passes each, and a hail opens and closes through static.
#include <gtest/gtest.h>

#include "tests/flight/bridge_scene.h"

namespace qv::test {
namespace {

// The first planet that is neither a pirate base nor close to another.
int LonePlanet(const GameState& gs) {
    // Skips race 7 planets and returns the first whose distance to every other planet is over 300,
    // or 0 when there is none.
    for (int p = 1; p <= gs.PlanCount; ++p) {
        if (gs.PlanRace(p) == 7) continue;
        bool alone = true;
        for (int q = 1; q <= gs.PlanCount && alone; ++q)
            alone = q == p || std::hypot(gs.PlanX(p).value_or(0) - gs.PlanX(q).value_or(0),
                                         gs.PlanY(p).value_or(0) - gs.PlanY(q).value_or(0)) > 300;
        if (alone) return p;
    }
    return 0;
}

struct AtPlanet : Bridge {
    // Initialised after the Bridge base is built, so gs already holds the quadrant; the
    // constructor then turns orbit offers on before placing the ship 5 units east of the planet.
    int planet = LonePlanet(gs);
    AtPlanet() {
        gs.OrbitOffer = true;
        PlaceShip(gs.PlanX(planet).value_or(0) + 5, gs.PlanY(planet).value_or(0));
    }
};

TEST(Viewer, OverAPlanetTheOrbitIsOfferedOnceWithOneSound) {
    AtPlanet b;
    ASSERT_NE(b.planet, 0);
    EXPECT_EQ(b.gs.ScreenMode, 1);
    EXPECT_TRUE(b.gs.QuestionOn);
    EXPECT_EQ(b.gs.ConsoleLine(2), "DO YOU WANT TO ENTER ORBIT?");
    EXPECT_EQ(b.gs.Speaker, 1);
    EXPECT_EQ(b.gs.ButtState(1, 5), 0) << "ORBIT PLANET can be pressed";
    // Clearing the recorded calls first means the count below sees only the 30 waiting passes.
    b.h.ClearCalls();
    b.h.Pass(30);
    EXPECT_EQ(b.Count({2, 1}), 0) << "the question's sound is not repeated while it waits";
    EXPECT_GE(b.h.platform.CursorPos().y, 420) << "the cursor is held in the console strip";

    // No: the question goes and is not asked again while the ship stays.
    b.h.Click(ContinueButton.x, ContinueButton.y);
    EXPECT_FALSE(b.gs.QuestionOn);
    EXPECT_EQ(b.Count({8, 1}), 1);
    b.h.Pass(5);
    EXPECT_FALSE(b.gs.QuestionOn);
    EXPECT_EQ(b.gs.ScreenMode, 1);
}

TEST(Viewer, YesCarriesTheShipIntoOrbitIn41DoorStepsAndLeavingTakesAsMany) {
    AtPlanet b;
    GameState& gs = b.gs;
    ASSERT_TRUE(gs.QuestionOn);
    // Uncharted beforehand, so the charting on arrival in orbit shows.
    gs.PlanCharted(b.planet) = false;
    b.h.Click(YesButton.x, YesButton.y);
    EXPECT_EQ(gs.ScreenMode, 2);
    EXPECT_FALSE(gs.QuestionOn);
    ASSERT_NE(gs.OrbitPic, nullptr) << "the orbit picture of the planet is loaded";

    // 21 passes close the doors to position 0, where the viewer, drawn from (121, 25), shows the
    // door picture; 19 more stay in mode 2 and the 41st leaves the doors at 200 in mode 3.
    b.h.Pass(21);
    EXPECT_EQ(gs.BigDoorPos, 0) << "closed half-way through";
    ASSERT_NE(gs.BigDoorPic, nullptr);
    EXPECT_EQ(b.h.PixelShown(200, 140), gs.BigDoorPic->At(200 - 121, 140 - 25)) << "the left door";
    EXPECT_EQ(b.h.PixelShown(450, 140), gs.BigDoorPic->At(450 - 121, 140 - 25)) << "the right door";
    b.h.Pass(19);
    EXPECT_EQ(gs.ScreenMode, 2);
    b.h.Pass(1);
    EXPECT_EQ(gs.ScreenMode, 3) << "the 41st door step ends the cycle";
    EXPECT_EQ(gs.BigDoorPos, 200);
    // The orbit clock is a sixtieth of the flight pace of 0.1, and it is checked again after a
    // page is read.
    EXPECT_DOUBLE_EQ(gs.TimeStep.value_or(0), 0.1 / 60);
    EXPECT_TRUE(gs.PlanCharted(b.planet));
    EXPECT_FALSE(gs.ButtExists(1, 5));
    EXPECT_TRUE(gs.ButtExists(1, 6)) << "the cell holds LEAVE ORBIT";
    EXPECT_EQ(gs.ButtState(1, 6), 0);
    EXPECT_EQ(b.h.PixelShown(250, 200), gs.OrbitPic->At(250 - 121, 200 - 25)) << "the viewer shows the orbit";

    // A page read in orbit leaves the clock at its orbit pace.
    PostPage(gs, 5, "", "IN ORBIT", "");
    b.h.Pass(1);
    b.h.Click(ContinueButton.x, ContinueButton.y);
    EXPECT_DOUBLE_EQ(gs.TimeStep.value_or(0), 0.1 / 60);

    // LEAVE ORBIT, as the navigator's button sets it.
    gs.ScreenMode = 4;
    b.h.Pass(40);
    EXPECT_EQ(gs.ScreenMode, 4);
    b.h.Pass(1);
    EXPECT_EQ(gs.ScreenMode, 1);
    EXPECT_DOUBLE_EQ(gs.TimeStep.value_or(0), 0.1);
    EXPECT_FALSE(gs.OrbitOffer);
    EXPECT_TRUE(gs.ButtExists(1, 5));
    EXPECT_EQ(gs.ButtState(3, 4), 0);
    EXPECT_EQ(gs.ButtState(2, 3), 1) << "IGNORE COMMUNICATIONS comes on";
    EXPECT_EQ(gs.DestX, gs.ShipX) << "the ship stops where it is";
    b.h.Pass(3);
    EXPECT_FALSE(gs.QuestionOn) << "the planet just left is not offered again";
}

TEST(Viewer, AHailOpensAndClosesThroughStaticAndTheClockFollows) {
    Bridge b;
    GameState& gs = b.gs;
    // Two ships are counted; the first is placed 40 units east and is the one hailed.
    gs.OShipCount = 2;
    gs.OShipType(1) = 2;
    gs.OShipX(1) = gs.ShipX.value_or(0) + 40;
    gs.OShipY(1) = gs.ShipY.value_or(0);
    gs.HailShip = 1;
    gs.ScreenMode = 5;
    // Mode 5 is the opening static: 40 passes keep it and the 41st opens the hail in mode 6 at a
    // sixtieth of the pace.
    b.h.Pass(40);
    EXPECT_EQ(gs.ScreenMode, 5);
    EXPECT_DOUBLE_EQ(gs.TimeStep.value_or(0), 0.1);
    b.h.Pass(1);
    EXPECT_EQ(gs.ScreenMode, 6);
    EXPECT_DOUBLE_EQ(gs.TimeStep.value_or(0), 0.1 / 60);
    EXPECT_EQ(gs.ButtState(1, 1), 2) << "NAVIGATE MODE is held during the hail";
    EXPECT_TRUE(gs.ButtExists(2, 2)) << "the cell holds BREAK COMMUNICATIONS";
    EXPECT_EQ(gs.HailShip, 1);

    // Mode 7 closes the same way, in 41 passes back to mode 0; HailShip is cleared only one pass
    // later.
    gs.ScreenMode = 7;  // the dialogue ends
    b.h.Pass(41);
    EXPECT_EQ(gs.ScreenMode, 0);
    EXPECT_DOUBLE_EQ(gs.TimeStep.value_or(0), 0.1) << "back in space the clock runs at its flight pace";
    EXPECT_EQ(gs.ButtState(1, 1), 0);
    EXPECT_TRUE(gs.ButtExists(2, 1));
    b.h.Pass(1);
    EXPECT_EQ(gs.HailShip, 0) << "a hail lasts only while the viewer shows it";
}

TEST(Viewer, OverAPirateBaseNoOrbitIsOfferedAndDockingIsOpen) {
    Bridge b;
    GameState& gs = b.gs;
    int base = 0;
    // Takes the first race 7 planet, and skips the test when the quadrant has none.
    for (int p = 1; p <= gs.PlanCount && base == 0; ++p)
        if (gs.PlanRace(p) == 7) base = p;
    if (base == 0) GTEST_SKIP() << "no pirate base in this quadrant";
    gs.OrbitOffer = true;
    b.PlaceShip(gs.PlanX(base).value_or(0), gs.PlanY(base).value_or(0));
    EXPECT_EQ(gs.ScreenMode, 1);
    EXPECT_FALSE(gs.QuestionOn);
    // ORBIT PLANET's cell (1, 5) is in state 2 rather than the pressable 0, while cells (1, 3) and
    // (5, 1) are at 0.
    EXPECT_EQ(gs.ButtState(1, 5), 2);
    EXPECT_EQ(gs.ButtState(1, 3), 0);
    EXPECT_EQ(gs.ButtState(5, 1), 0);
}

}  // namespace
}  // namespace qv::test

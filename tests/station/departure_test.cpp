// The departure checks and the way back to flight.
#include <gtest/gtest.h>

#include "tests/station/docked.h"

namespace qv::test {
namespace {

TEST(Departure, ANewGameWithACrewButNoHullIsRefusedUntilItHasOne) {
    Harness h;
    h.Boot();
    h.Pass(1);
    NewGameFromMenu(h);
    h.Pass(1);
    GameState& gs = h.gs();
    ASSERT_EQ(RunningScreen(gs), Screen::Station);

    // Through the arrival checks into the lounge, to hire whoever is there.
    for (int i = 0; i < 10 && gs.TermPrompt != 0; ++i) h.Click(ContinueButton.x, ContinueButton.y);
    ASSERT_TRUE(gs.StationMenuOn);
    h.Click(MenuRow(1).x, MenuRow(1).y);
    h.Click(ListRow(1).x, ListRow(1).y);
    h.Click(ConfirmButton.x, ConfirmButton.y);
    bool crew = false;
    for (int i = 1; i <= 6; ++i) crew = crew || gs.Officer(i).PersonId != 0;
    ASSERT_TRUE(crew);
    h.Click(SectionExit.x, SectionExit.y);
    ASSERT_EQ(gs.ShipEvent(EvStationVisit).Param, 1);

    h.Click(LobbyExit.x, LobbyExit.y);
    EXPECT_EQ(RunningScreen(gs), Screen::Station);
    EXPECT_EQ(gs.TermLine(1), "YOU NEED A VALID SHIP HULL");
    EXPECT_EQ(gs.TermPrompt, 508);
    EXPECT_EQ(gs.TermLineCount, 7);
    // Continue brings the welcome back, with the menu open.
    h.Click(ContinueButton.x, ContinueButton.y);
    EXPECT_EQ(gs.TermPrompt, 0);
    EXPECT_TRUE(gs.StationMenuOn);

    FitShip(h.game);
    h.Click(LobbyExit.x, LobbyExit.y);
    EXPECT_EQ(RunningScreen(gs), Screen::Flight);
}

struct Refusal {
    const char* what;
    bool crew, hull;
    std::pair<int, int> generatorAt;  // hardpoint of a power plant (0 none), and the hull's hardpoints
    int prompt;
    const char* firstLine;
};

TEST(Departure, TheFirstCheckThatFailsIsTheOnlyOneTold) {
    const Refusal cases[] = {
        {"no crew, no hull", false, false, {0, 0}, 507, "SIR! YOU HAVE NO CREWMEMBERS"},
        {"no hull", true, false, {0, 0}, 508, "YOU NEED A VALID SHIP HULL"},
        {"generator beyond the hull's hardpoints", true, true, {9, 8}, 509, "SIR! YOU APPEAR TO HAVE AN"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        Docked d;
        if (c.crew) d.Hire(6, 22);
        if (c.hull) {
            FitShip(d.h.game, 1, 2, {{CompDrive, 1}, {CompScanner, 1}});
            d.gs.ShipHardpoints = static_cast<int16_t>(c.generatorAt.second);
            d.gs.HardpointComp(c.generatorAt.first, 1) = CompPowerPlant;
        }
        // The exit works while the docking text is still up.
        d.Click(LobbyExit);
        EXPECT_EQ(d.gs.TermPrompt, c.prompt);
        EXPECT_EQ(d.gs.TermLine(1), c.firstLine);
        EXPECT_FALSE(d.gs.CanExitStation);
        EXPECT_TRUE(d.gs.StationLoopOn);
        EXPECT_TRUE(d.gs.ShipEvent(EvStationVisit).Active);
        // Its Continue skips the rest of the arrival checks to the welcome.
        d.Click(ContinueButton);
        EXPECT_EQ(d.gs.TermPrompt, 0);
        EXPECT_TRUE(d.gs.StationMenuOn);
    }
}

TEST(Departure, LeavingANormalStationOpensTheBridgeInOrbit) {
    Docked d;
    d.FitToFly();
    GameState& gs = d.gs;
    gs.OfficerFaceOpen(1) = 1;
    gs.ConsoleLine(2) = "OLD NEWS";
    gs.Speaker = 3;
    d.h.ClearCalls();
    d.Click(LobbyExit);  // before any arrival check

    EXPECT_EQ(RunningScreen(gs), Screen::Flight);
    EXPECT_FALSE(gs.ShipEvent(EvStationVisit).Active);
    EXPECT_TRUE(gs.Timer1Enabled);
    EXPECT_TRUE(gs.PlanCharted(HomeStation));
    EXPECT_EQ(gs.ScreenMode, 3);
    EXPECT_DOUBLE_EQ(gs.TimeStep.value_or(0), 0.1 / 60);
    EXPECT_TRUE(gs.OrbitOffer);
    EXPECT_FALSE(gs.ButtExists(1, 5));
    EXPECT_TRUE(gs.ButtExists(1, 6));
    EXPECT_TRUE(gs.ButtVisible(1, 5) && gs.ButtVisible(1, 6));
    EXPECT_EQ(gs.ButtState(1, 1), 2);
    EXPECT_EQ(gs.ButtState(1, 9), 2);
    EXPECT_EQ(gs.ButtState(2, 1), 2);
    EXPECT_EQ(gs.ButtState(1, 6), 0);
    EXPECT_EQ(gs.ButtState(5, 1), 0);
    EXPECT_EQ(gs.ConsoleLine(2), "");
    EXPECT_EQ(gs.Speaker, 0);
    EXPECT_EQ(d.h.TracksPlayed(), std::vector<int>{4});
    // The bridge set is back and the station's is gone.
    EXPECT_TRUE(gs.GridPic);
    EXPECT_TRUE(gs.ConsoleFontPic);
    EXPECT_EQ(gs.TermFontPic, nullptr);
    EXPECT_EQ(gs.StationBackPic, nullptr);
    EXPECT_EQ(gs.LoadMode, 0);

    // Flight runs on, and the clock with it.
    const double hours = gs.GameHours.value_or(0);
    d.h.Pass(30);
    EXPECT_EQ(RunningScreen(gs), Screen::Flight);
    EXPECT_GT(gs.GameHours.value_or(0), hours);
}

// The way out is one batch of 192 loads against the bridge set's 191: the
// docking picture first, then the bridge set, each load from the sixth on
// shown at once behind a bar that ends full.
TEST(Departure, TheWayOutLoadsTheDockingPictureAndThenTheBridgeSet) {
    Docked d;
    d.FitToFly();
    const auto loadingFrames = [&] { return d.h.platform.FlipCount() - d.h.platform.PacedFlipCount(); };
    const int before = loadingFrames();
    d.Click(LobbyExit);
    ASSERT_EQ(RunningScreen(d.gs), Screen::Flight);
    EXPECT_EQ(loadingFrames() - before, 192 - 5);
    EXPECT_EQ(d.gs.LoadMode, 0);
}

TEST(Departure, LeavingAPirateBaseOpensTheBridgeNearThePlanet) {
    Docked d(PirateBase);
    d.FitToFly();
    GameState& gs = d.gs;
    gs.ButtState(1, 1) = 1;
    d.Click(LobbyExit);
    EXPECT_EQ(RunningScreen(gs), Screen::Flight);
    EXPECT_EQ(gs.ScreenMode, 1);
    EXPECT_DOUBLE_EQ(gs.TimeStep.value_or(0), 0.1);
    EXPECT_EQ(gs.ButtState(1, 1), 1);  // the buttons as they were
    EXPECT_TRUE(gs.PlanCharted(PirateBase));
}

TEST(Departure, DockingAndLeavingAgainAndAgainDoesNotPileUp) {
    Docked d;
    d.FitToFly();
    for (int visit = 0; visit < 2; ++visit) {
        d.Click(LobbyExit);
        ASSERT_EQ(RunningScreen(d.gs), Screen::Flight) << visit;
        d.gs.ShipEvent(EvStationVisit).Active = true;  // docking granted again
        d.h.Pass(1);
        ASSERT_EQ(RunningScreen(d.gs), Screen::Station) << visit;
        ASSERT_EQ(d.gs.TermPrompt, 501);
    }
}

}  // namespace
}  // namespace qv::test

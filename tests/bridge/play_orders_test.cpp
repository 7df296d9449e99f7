// The officers' orders played as a player gives them: clicks on the
// portraits and the buttons of the running bridge, passes of the flight
// loop in between.
#include <gtest/gtest.h>

#include "bridge/orders.h"
#include "tests/bridge/bridge_fixture.h"
#include "tests/game/game_dir.h"
#include "tests/harness/build_paths.h"
#include "tests/harness/scenes.h"
#include "world/catalogue.h"
#include "state/nearby.h"

namespace qv::test {
namespace {

constexpr Point YesButton{510, 440}, NoButton{580, 440};
constexpr Point Continue = NoButton;  // Continue takes the place of No
constexpr int DoorCycle = 41;

struct PlayedBridge {
    Harness h;
    GameState& gs = h.gs();

    // A new game in flight, at the start planet with the orbit question up.
    explicit PlayedBridge(std::string gameDir = BuiltGameDir()) : h(std::move(gameDir)) {
        NewGameInFlightWithShip(h);
        h.Pass(1);
    }
    void ClickAt(Point p, int passes = 1) { h.Click(p.x, p.y, 1, passes); }
    void ClickPortrait(int post) {
        ClickAt({gs.OfficerFaceX(post) + 40, gs.OfficerFaceY(post) + 50});
    }
    void ClickButton(int post, int b, int passes = 1) { ClickAt(ButtonCentre(gs, post, b), passes); }
    void EnterOrbit() {
        ASSERT_TRUE(gs.QuestionOn);
        ClickAt(YesButton, DoorCycle + 2);
        ASSERT_EQ(gs.ScreenMode, 3);
    }
    // Moves the ship to open space, far from every planet, and lets the
    // arrival check see it.
    void OutInSpace() {
        gs.ShipX = gs.DestX = 2500.0;
        gs.ShipY = gs.DestY = 4300.0;
        gs.QuestionOn = false;
        gs.ConsoleLine(2).clear();
        h.Pass(2);
        ASSERT_EQ(gs.ScreenMode, 0);
    }
};

TEST(PlayOrders, DockAtTheStationFromOrbit) {
    PlayedBridge p;
    GameState& gs = p.gs;
    p.EnterOrbit();
    p.ClickPortrait(1);
    ASSERT_EQ(gs.OfficerFaceOpen(1), 1);
    p.h.ClearCalls();
    p.ClickButton(1, 3);  // DOCK WITH SPACE STATION
    // NAVIGATE MODE, disabled in orbit, buzzes on the way to DOCK.
    EXPECT_EQ(p.h.SoundsPlayed(), (SoundList{{1, 1}, {8, 2}, {2, 2}}));
    EXPECT_EQ(gs.ConsoleLine(2), "REQUESTING DOCKING CLEARANCE...");
    EXPECT_EQ(gs.Speaker, 2);
    EXPECT_TRUE(gs.ShipEvent(12).Active);
    // The station waits until both pages have been read.
    p.ClickAt(Continue, 3);
    EXPECT_EQ(gs.ConsoleLine(2), " DOCKING CLEARANCE GRANTED!");
    EXPECT_TRUE(gs.RunLoopOn);
    EXPECT_FALSE(gs.StationLoopOn);
    p.ClickAt(Continue, 2);
    EXPECT_TRUE(gs.StationLoopOn);
    EXPECT_FALSE(gs.RunLoopOn);
    EXPECT_EQ(gs.ButtState(1, 3), 0);
}

// Each landing's haul is drawn under a ceiling that falls with the landings
// made; one draw may still bring more than the draw before it.
TEST(PlayOrders, TheLanderBringsLessOreAsLandingsAddUp) {
    PlayedBridge p;
    GameState& gs = p.gs;
    // Refuse the question and take the ship into orbit with the navigator.
    p.ClickAt(NoButton);
    p.ClickPortrait(1);
    p.ClickButton(1, 5, DoorCycle + 2);  // ORBIT PLANET
    ASSERT_EQ(gs.ScreenMode, 3);
    const int planet = DockedPlanet(gs);
    ASSERT_NE(planet, 0);
    gs.CargoFree = 1000;  // room for every haul
    for (int landing = 0; landing < 9; ++landing) {
        SCOPED_TRACE(landing);
        p.ClickButton(1, 7);  // DEPLOY LANDER: the survey is pending
        EXPECT_TRUE(gs.ShipEvent(20).Active);
        EXPECT_EQ(gs.ShipEvent(20).Param, 13);
        EXPECT_EQ(gs.ButtState(1, 7), 0);
        // The survey lands, as its launch would have it.
        LanderDeployed(p.h.game);
        const int haul = gs.LanderOreMined;
        EXPECT_GE(haul, landing == 0 ? 50 : std::max(0, 51 - 13 * landing));
        EXPECT_LE(haul, std::max(0, 50 - 7 * landing));
        if (landing == 8) {
            EXPECT_EQ(haul, 0) << "the ninth landing finds the planet worked out";
        }
        p.h.Pass(1);  // the pending survey is entered
        ASSERT_TRUE(gs.EventLoopOn);
        p.h.Click(320, 425);  // CANCEL THE ORDER!
        EXPECT_TRUE(gs.RunLoopOn);
        EXPECT_EQ(gs.ScreenMode, 3);
    }
    EXPECT_EQ(gs.PlanLandings(planet), 9);
}

TEST(PlayOrders, TheTractorBeamTakesAPodAboard) {
    PlayedBridge p;
    GameState& gs = p.gs;
    p.OutInSpace();
    gs.PodX(7) = 2510;
    gs.PodY(7) = 4305;
    gs.PodVirus(7) = false;
    const int16_t freeBefore = gs.CargoFree;
    p.ClickPortrait(1);
    p.h.ClearCalls();
    p.ClickButton(1, 8);  // TRACTOR BEAM
    // ORBIT PLANET and DEPLOY LANDER, disabled in space, buzz on the way.
    EXPECT_EQ(p.h.SoundsPlayed(), (SoundList{{1, 1}, {1, 1}, {5, 5}}));
    EXPECT_EQ(gs.ConsoleLine(2), "CARGO HAS BEEN SUCCESSFULY TRACTORED ABOARD.");
    EXPECT_TRUE(gs.PagePending);
    EXPECT_GE(std::hypot(gs.PodX(7) - 2500.0, gs.PodY(7) - 4300.0), 20);
    const int goods = gs.CargoFood + gs.CargoWater + gs.CargoOre + gs.CargoComputers + gs.CargoMachinery +
                      gs.CargoPlastics;
    EXPECT_EQ(gs.CargoFree, freeBefore - goods);
    // Nothing more alongside: the navigator says so.
    p.ClickAt(Continue);
    p.ClickButton(1, 8);
    EXPECT_EQ(gs.ConsoleLine(2), "WE MUST CLOSE ON OBJECT IN ORDER TO USE TRACTOR BEAM.");
}

TEST(PlayOrders, TheShipScannerIdentifiesAShipInRange) {
    PlayedBridge p;
    GameState& gs = p.gs;
    p.OutInSpace();
    const int near = 1, far = 2;
    gs.OShipX(near) = 2560.0;
    gs.OShipY(near) = 4300.0;
    gs.OShipX(far) = 2700.0;
    gs.OShipY(far) = 4300.0;
    gs.OShipScanned(near) = gs.OShipScanned(far) = false;
    p.ClickPortrait(2);
    p.h.ClearCalls();
    p.ClickButton(2, 4);  // SHIP SCANNER
    EXPECT_TRUE(gs.OShipScanned(near));
    EXPECT_FALSE(gs.OShipScanned(far));
    EXPECT_EQ(p.h.SoundsPlayed(), (SoundList{{11, 5}}));
    EXPECT_EQ(gs.ButtState(2, 4), 0);
}

TEST(PlayOrders, TheScienceOfficerSavesTheGameOutsideOrbit) {
    TempGameDir dir("bridge_save");
    PlayedBridge p(dir.str());
    GameState& gs = p.gs;
    p.ClickPortrait(5);
    const Point save = ButtonCentre(gs, 5, 6);
    // At the planet, the orbit question up: not in orbit, so it saves.
    p.ClickAt(save);
    EXPECT_EQ(gs.ConsoleLine(2), "GAME POSITION SAVED!");
    EXPECT_TRUE(std::filesystem::exists(dir.save() / "general.sav"));
    p.ClickAt(Continue);

    // In orbit the button is disabled and a press only buzzes.
    std::filesystem::remove_all(dir.save());
    p.ClickAt(NoButton);
    p.ClickPortrait(1);
    p.ClickButton(1, 5, DoorCycle + 2);
    ASSERT_EQ(gs.ScreenMode, 3);
    p.ClickPortrait(5);
    EXPECT_EQ(gs.ButtState(5, 6), 2);
    p.h.ClearCalls();
    p.ClickAt(save);
    EXPECT_FALSE(std::filesystem::exists(dir.save() / "general.sav"));
    EXPECT_EQ(p.h.SoundsPlayed().back(), (std::pair<int, int>{1, 1}));
}

TEST(PlayOrders, AButtonDisabledForAMissingPartComesBackWhenItIsFitted) {
    Harness h;
    h.Boot();
    h.Pass(1);
    NewGameFromMenu(h);
    GameState& gs = h.gs();
    gs.ShipEvent(EvStationVisit).Active = false;
    gs.ScreenMode = 0;
    FitShip(h.game, 1, 2, {{CompPowerPlant, 1}, {CompDrive, 1}, {CompScanner, 1}});
    HireCrew(h.game);  // a ship without crew is lost in its first flight pass
    h.Pass(2);
    EXPECT_TRUE(gs.MissingComputer);
    EXPECT_EQ(gs.ButtState(1, 2), 2);  // ENGAGE AUTOPILOT

    // A computer is fitted; the button waits for the next change of scene.
    gs.HardpointComp(4, 1) = CompComputer;
    gs.HardpointComp(4, 2) = 1;
    h.Pass(2);
    EXPECT_FALSE(gs.MissingComputer);
    EXPECT_EQ(gs.ButtState(1, 2), 2);

    // Into orbit and out again: the navigator's buttons are set afresh.
    h.Click(YesButton.x, YesButton.y, 1, DoorCycle + 2);
    ASSERT_EQ(gs.ScreenMode, 3);
    h.Click(gs.OfficerFaceX(1) + 40, gs.OfficerFaceY(1) + 50);
    const Point leave = ButtonCentre(gs, 1, 6);
    h.Click(leave.x, leave.y, 1, DoorCycle + 2);
    ASSERT_EQ(gs.ScreenMode, 1);
    h.Pass(5);
    EXPECT_EQ(gs.ButtState(1, 2), 0);

    // And it works.
    const Point autopilot = ButtonCentre(gs, 1, 2);
    h.Click(autopilot.x, autopilot.y);
    EXPECT_EQ(gs.ButtState(1, 2), 1);
}

TEST(PlayOrders, AScannerFittedAtTheStationBringsItsButtonsBack) {
    Harness h;
    h.Boot();
    h.Pass(1);
    NewGameFromMenu(h);
    GameState& gs = h.gs();
    gs.ShipEvent(EvStationVisit).Active = false;
    gs.ScreenMode = 0;
    FitShip(h.game, 1, 2, {{CompPowerPlant, 1}, {CompDrive, 1}, {CompComputer, 1}});
    gs.Officer(1).PersonId = 1;  // a navigator, so that the station lets the ship go
    gs.Officer(1).Health = 90.0;
    h.Pass(2);
    EXPECT_TRUE(gs.MissingSensor);
    EXPECT_EQ(gs.ButtState(2, 4), 2);  // SHIP SCANNER

    // Docked, the dealer fits a scanner; leaving the station sets the
    // bridge afresh and the scanner's buttons are there again.
    gs.ShipEvent(EvStationVisit).Active = true;
    gs.QuestionOn = false;
    h.Pass(1);
    ASSERT_TRUE(gs.StationLoopOn);
    gs.HardpointComp(4, 1) = CompScanner;
    gs.HardpointComp(4, 2) = 1;
    h.Click(150, 420, 1, 3);  // the lobby's exit
    ASSERT_TRUE(gs.RunLoopOn);
    EXPECT_FALSE(gs.MissingSensor);
    for (auto [post, b] : {std::pair{2, 4}, std::pair{4, 2}, std::pair{5, 1}}) EXPECT_EQ(gs.ButtState(post, b), 0);
    // And the scanner works: a ship alongside is identified.
    h.Click(gs.OfficerFaceX(2) + 40, gs.OfficerFaceY(2) + 50);
    gs.OShipX(1) = gs.ShipX.value_or(0) + 30;
    gs.OShipY(1) = gs.ShipY;
    gs.OShipScanned(1) = false;
    const Point scanner = ButtonCentre(gs, 2, 4);
    h.Click(scanner.x, scanner.y);
    EXPECT_TRUE(gs.OShipScanned(1));
    EXPECT_EQ(gs.ButtState(2, 4), 0);
}

TEST(PlayOrders, DebrisTractoredAboardBecomesASpareComponent) {
    PlayedBridge p;
    GameState& gs = p.gs;
    p.OutInSpace();
    gs.DebrisX(3) = 2490;
    gs.DebrisY(3) = 4300;
    gs.DebrisActive(3) = true;
    gs.DebrisVirus(3) = false;
    ASSERT_EQ(gs.Unfitted(1, 1), 0);
    p.ClickPortrait(1);
    p.ClickButton(1, 8);  // TRACTOR BEAM
    EXPECT_EQ(gs.ConsoleLine(2), "DEBRIS HAS BEEN SUCCESSFULY TRACTORED ABOARD.");
    EXPECT_NE(gs.Unfitted(1, 1), 0);
    EXPECT_FALSE(gs.DebrisActive(3));
    // The piece is gone: a second pull brings nothing more.
    p.ClickAt(Continue);
    p.ClickButton(1, 8);
    EXPECT_EQ(gs.ConsoleLine(2), "WE MUST CLOSE ON OBJECT IN ORDER TO USE TRACTOR BEAM.");
    EXPECT_EQ(gs.Unfitted(2, 1), 0);
}

// The treatment panel shows its quarantine and cure buttons only to a
// medical officer skilled enough; where a button is not shown, a click
// does nothing.
TEST(PlayOrders, HiddenTreatmentButtonsDoNothing) {
    const struct {
        int16_t skill;
        bool quarantined, cured;
    } cases[] = {{1, false, false}, {2, true, false}, {3, true, false}, {4, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        PlayedBridge p;
        GameState& gs = p.gs;
        p.ClickAt(NoButton);
        for (int post : {2, 4}) {
            gs.Officer(post).PersonId = static_cast<int16_t>(10 + post);
            gs.Officer(post).Health = 90.0;
        }
        gs.Person(14).Skill = c.skill;  // the medical officer
        gs.Officer(2).Infected = true;
        p.ClickPortrait(4);
        p.ClickButton(4, 4);  // MEDICAL TREATMENT
        ASSERT_EQ(gs.ButtState(4, 4), 1);
        p.ClickAt({400, 323});  // the quarantine button of post 2
        EXPECT_EQ(gs.Officer(2).Quarantined, c.quarantined);
        p.ClickAt({470, 323});  // its cure button
        EXPECT_EQ(gs.Officer(2).Infected, !c.cured);
    }
}

}  // namespace
}  // namespace qv::test

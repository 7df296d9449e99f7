// The first road of every game, played as a player would: a new game docked
// without a hull, a hull and the parts to fly bought at the dealer, out of
// the station, power to the drive and away across the map.
#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "tests/dealer/dealer_scene.h"
#include "tests/harness/pictures.h"

namespace qv::test {
namespace {

void OpenFacility(Harness& h, std::string_view name) {
    for (int k = 1; k <= 10; ++k)
        if (h.gs().StationComps(k) == name) return h.Click(MenuRow(k).x, MenuRow(k).y);
    ADD_FAILURE() << "no " << name;
}

void ClickAt(Harness& h, Point p) { h.Click(p.x, p.y); }

// Opens an officer's bar by his portrait and presses one of its buttons.
void PressButton(Harness& h, int post, int button) {
    const GameState& gs = h.gs();
    ClickAt(h, {gs.OfficerFaceX(post) + 40, gs.OfficerFaceY(post) + 50});
    ClickAt(h, {gs.ButtX(post, button) + 25, gs.ButtY(post, button) + 25});
}

TEST(FirstRoad, ANewGameBuysItsShipAtTheDealerAndFliesAway) {
    Harness h;
    h.Boot();
    h.Pass(1);
    NewGameFromMenu(h);
    h.Pass(1);
    GameState& gs = h.gs();
    ASSERT_EQ(RunningScreen(gs), Screen::Station);
    ASSERT_EQ(gs.ShipHullId(1), 0);

    for (int i = 0; i < 10 && gs.TermPrompt != 0; ++i) ClickAt(h, ContinueButton);
    ASSERT_TRUE(gs.StationMenuOn);
    HireCrew(h.game);  // a crew, as the lounge hires it

    // The dealer: an EXPLORER, a power plant, a drive and a scanner.
    OpenFacility(h, "SHIP DEALER");
    ASSERT_EQ(gs.ShipEvent(EvStationVisit).Param, 4);
    const double cash = gs.Cash.value_or(0);  // less the lander's fee on arrival
    for (const auto& [tab, row] : {std::pair{10, Explorer}, std::pair{4, 1}, std::pair{5, 1}, std::pair{6, 1}}) {
        ClickAt(h, TabPoint(tab));
        ClickAt(h, StockRow(row));
        ClickAt(h, BuyStrip);
    }
    // 20000 + 5000 + 2000 + 1200 spent; 200 + 400 + 70 carried.
    EXPECT_EQ(gs.Cash.value_or(0), cash - 28200);
    EXPECT_EQ(gs.ShipCarryFree, 1000 - 670);
    EXPECT_EQ(gs.HardpointComp(1, 1), CompPowerPlant);
    EXPECT_EQ(gs.HardpointComp(2, 1), CompDrive);
    EXPECT_EQ(gs.HardpointComp(3, 1), CompScanner);
    h.Pass(30);
    KeepPicture(h.platform.LastFrame(), "dealer_first_road");

    ClickAt(h, SectionExit);
    ClickAt(h, LobbyExit);
    ASSERT_EQ(RunningScreen(gs), Screen::Flight);
    h.Pass(2);

    // The refit left every system unpowered: the tactician's power panel
    // gives the drive its power back, and the navigator takes the ship out
    // of orbit and sets a course across the map.
    PressButton(h, 3, 3);  // POWER DISTRIBUTION
    ClickAt(h, {469, 337});  // propulsion to 160 %
    EXPECT_EQ(gs.EnergyPropulsionAllot.value_or(0), 160);
    PressButton(h, 1, 6);  // LEAVE ORBIT
    for (int i = 0; i < 300 && gs.ScreenMode != 0 && gs.ScreenMode != 1; ++i) h.Pass(1);
    ASSERT_TRUE(gs.ScreenMode == 0 || gs.ScreenMode == 1) << gs.ScreenMode;
    // The drive's power rises a little every pass: the course is set once
    // it stands at what was allotted.
    for (int i = 0; i < 3000 && gs.EnergyPropulsionLevel.value_or(0) < 160; ++i) h.Pass(1);
    ASSERT_GE(gs.EnergyPropulsionLevel.value_or(0), 160);
    ClickAt(h, {gs.ButtX(1, 1) + 25, gs.ButtY(1, 1) + 25});  // NAVIGATE MODE
    ASSERT_EQ(gs.ButtState(1, 1), 1);
    const double x0 = gs.ShipX.value_or(0), y0 = gs.ShipY.value_or(0);
    ClickAt(h, {450, 200});
    h.Pass(60);
    EXPECT_EQ(RunningScreen(gs), Screen::Flight);
    EXPECT_GT(std::hypot(gs.ShipX.value_or(0) - x0, gs.ShipY.value_or(0) - y0), 50) << "the ship flies";
    KeepPicture(h.platform.LastFrame(), "dealer_first_flight");
}

}  // namespace
}  // namespace qv::test

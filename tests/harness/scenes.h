#pragma once
// Starting points for tests that play a screen: a new game through the
// menu, a ship fitted as the dealer would leave it, and flight with it.
#include <cmath>
#include <initializer_list>
#include <span>
#include <utility>

#include "ship/energy.h"
#include "ship/ship_systems.h"
#include "tests/harness/harness.h"
#include "world/catalogue.h"
#include "world/ship_specs.h"

namespace qv::test {

// A point inside the main menu's New game band.
constexpr Point MenuNewGamePoint{320, 150};

// New game from the menu; a second click ends the first story picture.
inline void NewGameFromMenu(Harness& h) {
    h.platform.QueueClick(MenuNewGamePoint.x, MenuNewGamePoint.y);
    h.platform.QueueClick(600, 20);
    h.Pass(1);
}

// The components a ship needs to fly, fight and scan: (group, item).
constexpr std::pair<int, int> StarterComponents[] = {
    {CompPowerPlant, 1}, {CompDrive, 1}, {CompScanner, 1}, {CompComputer, 1}, {CompWeapon, 1}, {CompShield, 1},
};

// Summed energy need of the fitted components of one group.
inline double EnergyNeed(const GameState& gs, int group, int field) {
    double s = 0;
    for (int i = 1; i <= gs.ShipHardpoints; ++i)
        if (gs.HardpointComp(i, 1) == group) s += CompSpecValue(gs, group, gs.HardpointComp(i, 2), field);
    return s;
}

// Fits hull (race, class) with `comps` on hardpoints 1, 2, ..., each in
// full condition, the hold empty, and the energy as a new ship starts:
// propulsion at 200 %, sensors and life support at 100 %, paid from the
// generators' output.
inline void FitShip(Game& g, int race, int cls, std::span<const std::pair<int, int>> comps) {
    GameState& gs = g.gs;
    gs.ShipHullId(1) = static_cast<int16_t>(race);
    gs.ShipHullId(2) = static_cast<int16_t>(cls);
    gs.ShipHullMax = gs.HullPoints(race, cls);
    gs.ShipHull = static_cast<double>(gs.ShipHullMax);
    gs.ShipHardpoints = gs.HullHardpoints(race, cls);
    gs.CargoFree = gs.HullCargo(race, cls);
    gs.ShipCarryFree = gs.HullCarry(race, cls);
    for (int i = 1; i <= 20; ++i) gs.HardpointComp(i, 1) = gs.HardpointComp(i, 2) = 0;
    int h = 0;
    for (auto [group, item] : comps) {
        ++h;
        gs.HardpointComp(h, 1) = static_cast<int16_t>(group);
        gs.HardpointComp(h, 2) = static_cast<int16_t>(item);
        gs.HardpointCond(h) = CompSpecValue(gs, group, item, CompMaxCondField(group));
        gs.ShipCarryFree = static_cast<int16_t>(gs.ShipCarryFree - CompSpecValue(gs, group, item, CompWeightField(group)));
    }
    DistributeEnergy(g);
    gs.EnergyWeaponsLevel = gs.EnergyWeaponsAllot = 0.0;
    gs.EnergyShieldsLevel = gs.EnergyShieldsAllot = 0.0;
    gs.EnergyPropulsionLevel = gs.EnergyPropulsionAllot = 200.0;
    gs.EnergySensorLevel = gs.EnergySensorAllot = 100.0;
    gs.EnergyLifeSupportLevel = gs.EnergyLifeSupportAllot = 100.0;
    gs.EnergySpare = gs.EnergySpare.value_or(0) - 2 * EnergyNeed(gs, CompDrive, 5) - EnergyNeed(gs, CompScanner, 5) - 100;
}

inline void FitShip(Game& g, int race = 1, int cls = 2,
                    std::initializer_list<std::pair<int, int>> comps = {
                        {CompPowerPlant, 1}, {CompDrive, 1}, {CompScanner, 1},
                        {CompComputer, 1}, {CompWeapon, 1}, {CompShield, 1}}) {
    FitShip(g, race, cls, std::span<const std::pair<int, int>>(comps.begin(), comps.size()));
}

// Puts in each post 1..6 the first person of the roster who fills it, as a
// hire leaves him (health 90, nothing owed), and fills the medical pool from
// the medical officer's skill as a hire does. A ship without crew is lost in
// its first flight pass.
inline void HireCrew(Game& g) {
    GameState& gs = g.gs;
    for (int post = 1; post <= 6; ++post) {
        int id = 1;
        while (id < 144 && gs.Person(id).Role != post) ++id;
        gs.Officer(post).PersonId = static_cast<int16_t>(id);
        gs.Officer(post).Health = 90.0;
        gs.Officer(post).UnpaidMonths = 0;
    }
    gs.MedicalPool = static_cast<int16_t>(std::rint(600 / 1.1 * gs.Person(gs.Officer(4).PersonId).Skill / 5));
}

// A new game taken past its first docking: in flight in open space at the
// start planet, with a fitted ship and a full crew. Runs one flight pass.
inline void NewGameInFlightWithShip(Harness& h) {
    h.Boot();
    h.Pass(1);
    NewGameFromMenu(h);
    GameState& gs = h.gs();
    gs.ShipEvent(EvStationVisit).Active = false;
    gs.ScreenMode = 0;
    gs.TimeStep = 0.1;
    FitShip(h.game);
    HireCrew(h.game);
    h.Pass(1);
}

// A new game docked at its start station and past the arrival checks: the
// lobby shows the welcome text with its facility menu open.
inline void NewGameInLobby(Harness& h) {
    h.Boot();
    h.Pass(1);
    NewGameFromMenu(h);
    h.Pass(1);  // the first flight pass docks
    for (int i = 0; i < 10 && h.gs().TermPrompt != 0; ++i) h.Click(620, 140);  // Continue
}

}  // namespace qv::test

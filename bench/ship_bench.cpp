#include <benchmark/benchmark.h>

#include "flight/run_loop.h"
#include "ship/ship_systems.h"
#include "tests/harness/harness.h"
#include "tests/harness/scenes.h"

namespace {

// Every ship system at work: the weapons ramping up, the generators loaded
// to 95 % and warming, two components under repair, an infected officer in
// treatment, research under way, the power panel open. Every hundred passes
// the state goes back to where it started, so that no report (a finished
// repair, a cure, an upgrade, a warning, a virus spreading with the days)
// holds the bridge and stops the rules being measured.
struct BusyShip {
    qv::test::Harness h;
    qv::GameState& gs = h.gs();

    BusyShip() {
        h.platform.SetIdleQuitAfter(0);
        qv::test::NewGameInFlightWithShip(h);
        gs.OrbitOffer = false;
        gs.QuestionOn = gs.PagePending = false;
        gs.Person(gs.Officer(5).PersonId).Skill = 5;
        gs.Officer(3).Infected = true;
        gs.HardpointRepair(2) = 40;
        gs.HardpointRepair(5) = 40;
        gs.EnergyWeaponsAllot = 150.0;
        gs.EnergySpare = 1200 * 0.05;  // 95 % of the generator's output in use
        gs.HardpointUpgrade(1).Researching = true;
        gs.ButtState(3, 3) = 1;  // POWER DISTRIBUTION
        h.platform.MoveMouse(300, 150);
        Reset();
    }

    void Reset() {
        gs.GameHours = 1.0;
        gs.GeneratorHeat = 50;
        gs.EnergyWeaponsLevel = 0.0;
        gs.HardpointCond(2) = 100.0;  // the drive at a third
        gs.HardpointCond(5) = 40.0;   // the weapon at a third
        gs.Officer(3).Health = 50.0;
        gs.OfficerTreatment(3) = 30.0;
        gs.HardpointUpgrade(1).Progress = 0.0;
        gs.QuestionOn = gs.PagePending = false;
    }
};

}  // namespace

// One whole flight pass: the ship's rules, the bridge and the open panel
// drawn, the message step with the clock's ticks, and the flip.
static void BM_FlightPassShipSystems(benchmark::State& state) {
    BusyShip ship;
    int n = 0;
    for (auto _ : state) {
        if (++n % 100 == 0) ship.Reset();
        qv::RunLoopPass(ship.h.game);
    }
}
BENCHMARK(BM_FlightPassShipSystems);

// The ship's share of that pass alone: the five per-pass rules, the clock
// with its day rules, and the power panel.
static void BM_ShipRulesAndPanel(benchmark::State& state) {
    BusyShip ship;
    qv::Game& g = ship.h.game;
    int n = 0;
    for (auto _ : state) {
        if (++n % 100 == 0) ship.Reset();
        qv::UpdateHealth(g);
        qv::UpdateRepair(g);
        qv::UpdateEnergy(g);
        qv::UpdateUpgrade(g);
        qv::DrawToolsIcons(g);
        qv::DrawTime(g);
        qv::DrawEnergyList(g);
        qv::CheckPowerOverload(g);
    }
}
BENCHMARK(BM_ShipRulesAndPanel);

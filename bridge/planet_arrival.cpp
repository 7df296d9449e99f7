#include "bridge/planet_arrival.h"

#include "bridge/officer_console.h"
#include "state/nearby.h"

namespace qv {

namespace {

constexpr int PirateRace = 7;
constexpr int ArrivalMargin = 5;  // the ship is over a planet this far inside its width

// The buttons the arrival sets: NAV 3 dock, 5 orbit, 7 lander; SCI 1 scanner.
constexpr int Nav = 1, Sci = 5;
constexpr int Dock = 3, Orbit = 5, Lander = 7, Scanner = 1;

void OverPlanet(GameState& gs, int j) {
    if (gs.PlanRace(j) == PirateRace) {
        // A pirate base is docked without orbit, and no orbit is offered.
        gs.ButtState(Nav, Orbit) = 2;
        gs.ButtState(Nav, Dock) = 0;
        gs.ButtState(Sci, Scanner) = 0;
        gs.OrbitOffer = false;
        gs.ScreenMode = 1;
    } else {
        gs.ButtState(Nav, Orbit) = 0;
        gs.ScreenMode = 1;
        gs.ButtState(Sci, Scanner) = 0;
    }
}

}  // namespace

void CheckDistance(Game& g) {
    GameState& gs = g.gs;
    bool found = false;
    for (int j = 1; j <= gs.PlanCount; ++j) {
        if (ShipDistanceToPlanet(gs, j) < gs.PlanWidth(j).value_or(0) - ArrivalMargin) {
            OverPlanet(gs, j);
            if (gs.ScanPending) DrawScanResults(g);
            found = true;
        } else if (gs.ScreenMode != 2 && gs.ScreenMode != 3) {
            gs.ButtState(Nav, Lander) = 2;
        }
    }
    if (!found) {
        gs.OrbitOffer = true;  // armed for the next arrival
        gs.ScreenMode = 0;
        gs.ButtState(Nav, Orbit) = 2;
    }
    gs.ScanPending = false;
}

}  // namespace qv

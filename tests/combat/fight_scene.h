#pragma once
// A fight to play: the bridge of a new game in open space with nothing
// near, the ship armed and its weapons and shields powered, and opponents
// placed where a test wants them. The screen points are where the fight
// screen takes its clicks.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "combat/combat.h"
#include "combat/fight_loop.h"
#include "combat/fight_timer.h"
#include "tests/flight/bridge_scene.h"
#include "world/catalogue.h"

namespace qv::test {

// Other-ship types the tests fight.
constexpr int HumanScout = 1, HumanTrader = 2, HumanFrigate = 3, PirateOneEye = 5, LagewDestroyer = 11;

// The command panel, the approach buttons and the energy panel's transfers.
constexpr Point FleeRow{60, 20}, SelfDestructRow{60, 32}, SurrenderRow{60, 43};
constexpr Point CloserButton{577, 435}, FartherButton{577, 460};
constexpr Point WeaponsToShields{484, 456}, ShieldsToWeapons{509, 456};
// Weapon row r (from 1) of a list of ten rows or fewer, and target k.
constexpr Point WeaponRow(int r) { return {300, 353 + 11 * (r - 1)}; }
constexpr Point TargetButton(int k) { return {400, 356 + 23 * (k - 1)}; }

// A JAYSOON (16 hardpoints) with a power plant, drive, scanner and
// computer, a shield unless none is asked for, and the given weapons on
// the following hardpoints, each launcher with its full load; its weapons
// and shields at their nominal power on the bridge.
inline void ArmShip(Game& g, std::initializer_list<std::pair<int, int>> weapons, bool shield = true) {
    std::vector<std::pair<int, int>> comps = {{CompPowerPlant, 6}, {CompDrive, 1}, {CompScanner, 1}, {CompComputer, 1}};
    if (shield) comps.emplace_back(CompShield, 1);
    comps.insert(comps.end(), weapons.begin(), weapons.end());
    FitShip(g, 4, 4, comps);
    GameState& gs = g.gs;
    for (int h = 1; h <= gs.ShipHardpoints; ++h)
        if (gs.HardpointComp(h, 1) == CompLauncher)
            Store(gs.HardpointAmmo(h), CompSpecValue(gs, CompLauncher, gs.HardpointComp(h, 2), 10));
    gs.EnergyWeaponsAllot = gs.EnergyWeaponsLevel = 100.0;
    gs.EnergyShieldsAllot = gs.EnergyShieldsLevel = 100.0;
}

struct FightScene : Bridge {
    Game& g = h.game;

    // Armed with one WP-9-B Vulcan beam (damage 35, reload 1, range 3)
    // unless a test arms the ship otherwise.
    FightScene() { ArmShip(g, {{CompWeapon, 11}}); }

    // Ship `slot` of `type` at (dx, dy) from the player's ship, at rest.
    void Place(int slot, int type, double dx = 30, double dy = 0) {
        gs.OShipCount = static_cast<int16_t>(std::max<int>(gs.OShipCount, slot + 1));
        gs.OShipType(slot) = static_cast<int16_t>(type);
        gs.OShipX(slot) = gs.ShipX.value_or(0) + dx;
        gs.OShipY(slot) = gs.ShipY.value_or(0) + dy;
        gs.OShipVX(slot) = gs.OShipVY(slot) = 0.0;
        Store(gs.OShipDestX(slot), gs.OShipX(slot).value_or(0));
        Store(gs.OShipDestY(slot), gs.OShipY(slot).value_or(0));
        gs.OShipState(slot) = true;
    }

    // Starts a fight against ship `slot`, as the flight's starters do.
    void Start(int slot) {
        gs.OppShip = static_cast<int16_t>(slot);
        d_FightLoop(g);
    }

    void Click(Point at, int passes = 1) { h.Click(at.x, at.y, 1, passes); }
    // A click handled on its own, outside a pass: nothing else of the frame runs.
    void Press(Point at) {
        h.platform.MoveMouse(at.x, at.y);
        d_CheckMouseDown(g);
    }
    void Seconds(double s) { h.Pass(static_cast<int>(s * 60)); }

    // Passes until `done` holds (true) or `limit` passes have run (false).
    bool PassUntil(const std::function<bool()>& done, int limit = 60 * 120) {
        for (int n = 0; n < limit && !done(); ++n) h.Pass(1);
        return done();
    }

    // Sets the approach wish to `approach` (a multiple of 10) by its buttons.
    void WishApproach(int approach) {
        while (gs.ShipApproach < approach) Click(CloserButton);
        while (gs.ShipApproach > approach) Click(FartherButton);
    }

    // Every other ship of the quadrant far away, so that no fight follows.
    void NothingElseNear() {
        for (int i = 1; i <= gs.OShipCount; ++i)
            if (i != gs.OppShip) gs.OShipX(i) = gs.ShipX.value_or(0) + 2000;
    }
};

}  // namespace qv::test

// The opponent's weapons: the beams and launchers of its type's loadout,
// each launcher with a full load. Once a second, when none of its shots is
// still in flight, each weapon that reaches the player may fire.
#include <cmath>

#include "combat/combat.h"
#include "shell/sound.h"
#include "world/catalogue.h"
#include "world/ship_specs.h"

namespace qv {

namespace {

constexpr double FireChance = 0.2;
constexpr int RocketChannel = 6, LaserChannel = 7;
// The opponent's rockets and lasers sound as the player's beams and missiles.
constexpr int RocketSound = SndBeamFire, LaserSound = SndMissileLaunch;
constexpr int FieldRange = 9, FieldMissiles = 10;

// Ticks until the shot strikes, by the distance: a rocket flies slower
// than a laser.
int16_t FlightTime(double d, double perStep) {
    int16_t t = 0;
    Store(t, IntPart(std::abs(d) / perStep + 1) * 1.5);
    return static_cast<int16_t>(t + 1);
}

bool ShotInFlight(const GameState& gs) {
    for (int row = 1; row <= gs.OppWeaponList(0); ++row)
        if (gs.OppShotTimer(row) > 0) return true;
    return false;
}

}  // namespace

void d_OpponentsWeapons(Game& g) {
    GameState& gs = g.gs;
    for (int row = 1; row <= OppWeaponRowsMax; ++row) gs.OppWeaponList(row) = gs.OppMissileAmmo(row) = 0;
    const int type = gs.OShipType(gs.OppShip);
    int n = 0;
    for (int slot = 1; slot <= 16 && n < OppWeaponRowsMax; ++slot) {
        const int group = gs.OShipSpec(type, slot, 1);
        if (group != CompWeapon && group != CompLauncher) continue;
        gs.OppWeaponList(++n) = static_cast<int16_t>(slot);
        if (group == CompLauncher) Store(gs.OppMissileAmmo(n), CompSpecValue(gs, group, gs.OShipSpec(type, slot, 2), FieldMissiles));
    }
    gs.OppWeaponList(0) = static_cast<int16_t>(n);
    for (int row = 1; row <= n; ++row) gs.OppShotTimer(row) = 0;
}

void d_OpponentFireWeapon(Game& g) {
    GameState& gs = g.gs;
    // One volley at a time.
    if (ShotInFlight(gs)) return;
    const double d = 50 - gs.FightApproach;
    for (int row = 1; row <= gs.OppWeaponList(0); ++row) {
        const float u = static_cast<float>(Rnd(g));
        if (!(u < FireChance && gs.OppPower > 0 && gs.OppWeapons > 0 && gs.OppSurrender == 0)) continue;
        const int group = OppWeaponGroup(gs, row);
        const int range = static_cast<int>(CompSpecValue(gs, group, OppWeaponItem(gs, row), FieldRange));
        if (!OpponentReaches(gs, range) || gs.OppShotTimer(row) != 0) continue;
        if (group == CompLauncher && gs.OppMissileAmmo(row) > 0) {
            gs.OppShotTimer(row) = FlightTime(d, 10);
            --gs.OppMissileAmmo(row);
            PlaySoundEffect(g, RocketSound, RocketChannel);
            PostFightText(gs, "... ENEMY SHIP FIRES A ROCKET!");
        } else if (group == CompWeapon) {
            PlaySoundEffect(g, LaserSound, LaserChannel);
            gs.OppShotTimer(row) = FlightTime(d, 20);
            PostFightText(gs, "... ENEMY SHIP FIRES A LASER!");
        }
    }
}

}  // namespace qv

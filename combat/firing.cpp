// Firing: a click on a target button fires the selected weapon when it has
// what its shot needs (energy for a beam, a missile for a launcher), and
// starts the shot on its way.
#include "combat/combat.h"
#include "shell/sound.h"
#include "world/catalogue.h"
#include "world/ship_specs.h"

namespace qv {

namespace {

constexpr int ClickChannel = 1, WeaponChannel = 2;
constexpr double DragonShotCost = 200;
constexpr double DragonEnergyNeeded = 205;
constexpr double BeamEnergyReserve = 5;
constexpr int16_t DragonReload = 5, OneShotReload = 3;
constexpr int FieldEnergy = 7, FieldReload = 8;

void BeamSound(Game& g) { PlaySoundEffect(g, SndBeamFire + static_cast<int>(IntPart(Rnd(g) * 3)), WeaponChannel); }
void MissileSound(Game& g) {
    PlaySoundEffect(g, SndMissileLaunch + static_cast<int>(IntPart(Rnd(g) * 2)), WeaponChannel);
}

int16_t Rounded(double v) {
    int16_t r = 0;
    Store(r, v);
    return r;
}

void FireDragonBeam(Game& g, int row) {
    GameState& gs = g.gs;
    if (gs.FightWeaponsEnergy <= DragonEnergyNeeded) return;
    BeamSound(g);
    gs.BeamShotFrame = 0;
    gs.FightWeaponsEnergy -= DragonShotCost;
    gs.WeaponReload(row) = DragonReload;
}

// The RAPIER MISSILE and the SHRIKE BIOMISSILE are one shot each: the row
// keeps its code while the missile flies, so that its hit knows what it is.
void FireOneShotMissile(Game& g, int row, bool& owned) {
    GameState& gs = g.gs;
    MissileSound(g);
    gs.MissileShotFrame = 0;
    owned = false;
    gs.WeaponReload(row) = OneShotReload;
}

void FireHardpoint(Game& g, int row, int hardpoint) {
    GameState& gs = g.gs;
    const int group = gs.HardpointComp(hardpoint, 1), item = gs.HardpointComp(hardpoint, 2);
    const double cost = Rounded(CompSpecValue(gs, group, item, FieldEnergy));
    if (group == CompWeapon && gs.FightWeaponsEnergy - BeamEnergyReserve >= cost) {
        BeamSound(g);
        gs.BeamShotFrame = 0;
        gs.FightWeaponsEnergy -= cost;
        gs.WeaponReload(row) = Rounded(CompSpecValue(gs, CompWeapon, item, FieldReload));
    } else if (group == CompLauncher && gs.HardpointAmmo(hardpoint) > 0) {
        MissileSound(g);
        gs.MissileShotFrame = 0;
        --gs.HardpointAmmo(hardpoint);
        // The launcher goes overboard with its last missile.
        if (gs.HardpointAmmo(hardpoint) == 0) d_CheckBlownComponent(g, LauncherSweep);
        const int now = gs.HardpointComp(hardpoint, 1);
        gs.WeaponReload(row) = Rounded(CompSpecValue(gs, now, gs.HardpointComp(hardpoint, 2), FieldReload));
    }
}

}  // namespace

void d_CheckTargetSelection(Game& g) {
    GameState& gs = g.gs;
    const int target = TargetAt(GetCursorPos(g));
    if (target == 0) return;
    PlaySoundEffect(g, SndClick, ClickChannel);
    gs.SelectedTarget = static_cast<int16_t>(target);
    const int row = gs.SelectedWeapon;
    const int code = gs.WeaponList(row);
    switch (code) {
        case DragonBeamCode: return FireDragonBeam(g, row);
        case RapierMissileCode: return FireOneShotMissile(g, row, gs.HasRapierMissile);
        case ShrikeMissileCode: return FireOneShotMissile(g, row, gs.HasShrikeMissile);
        default:
            if (code >= 1 && code < DragonBeamCode) FireHardpoint(g, row, code);
    }
}

}  // namespace qv

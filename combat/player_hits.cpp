// A shot of the player arrives: it hits or misses by its chance, and a hit
// lowers the opponent's shields, hull and systems by the weapon and the
// chosen target. The end check then re-arms the player's fire, reports the
// systems just destroyed and declares the victory when the hull is gone.
#include <array>
#include <string_view>

#include "combat/combat.h"
#include "shell/sound.h"
#include "world/catalogue.h"
#include "world/ship_specs.h"

namespace qv {

namespace {

constexpr int MissileShot = 1, BeamShot = 2;
constexpr int ResultChannel = 4, DamageChannel = 5;
constexpr double VirusLetsThrough = 0.2;
constexpr double PowerFactor = 1.15, SystemFactor = 1.2;
constexpr int FieldDamage = 6;

using Sys = int16_t CombatFields::*;

// The systems a target aims at, what a hit there says, and how much more
// than the shot's damage it takes.
struct TargetSystem {
    Sys system;
    double factor;
    std::string_view missileMessage;
    std::string_view shrikeMessage;
};

constexpr std::array<TargetSystem, 6> Targets = {{
    {},
    {&CombatFields::OppHull, 1, "OUR MISSILE CAUSED SEVERE DAMAGE TO THE ENEMYS HULL!", ""},
    {&CombatFields::OppPower, PowerFactor, "ENEMYS POWER SYSTEMS DAMAGED!",
     "SHRIKE MISSILE DESTROYED THE POWER SYSTEMS ON THE ENEMY SHIP"},
    {&CombatFields::OppPropulsion, SystemFactor, "ENEMYS PROPULSION SYSTEMS SEVERELY DAMAGED!",
     "SHRIKE MISSILE DESTROYED THE PROPULSION SYSTEMS ON THE ENEMY SHIP"},
    {&CombatFields::OppWeapons, SystemFactor, "ENEMYS WEAPONS SYSTEM DAMAGED!",
     "SHRIKE MISSILE DESTROYED THE WEAPONS SYSTEMS ON THE ENEMY SHIP"},
    {&CombatFields::OppSensors, SystemFactor, "ENEMYS SENSORS SYSTEMS DAMAGED!",
     "SHRIKE MISSILE DESTROYED THE COMPUTER SYSTEMS ON THE ENEMY SHIP"},
}};

// The systems the end check reports, in its order.
struct Reported {
    Sys system;
    std::string_view message;
};
constexpr Reported DestroyedSystems[] = {
    {&CombatFields::OppWeapons, "WEAPONS SYSTEMS ON THE ENEMY SHIP WERE DESTROYED"},
    {&CombatFields::OppPropulsion, "PROPULSION SYSTEMS ON THE ENEMY SHIP WERE DESTROYED"},
    {&CombatFields::OppPower, "POWER SYSTEMS ON THE ENEMY SHIP WERE DESTROYED"},
    {&CombatFields::OppSensors, "COMPUTER SYSTEMS ON THE ENEMY SHIP WERE DESTROYED"},
};

void Lower(int16_t& value, double by) { Store(value, value - by); }

// A hull hit shakes every system by a tenth of the damage.
void HullHit(GameState& gs, double D) {
    Lower(gs.OppHull, D);
    for (Sys s : {&CombatFields::OppWeapons, &CombatFields::OppPower, &CombatFields::OppPropulsion,
                  &CombatFields::OppSensors, &CombatFields::OppShields})
        Lower(gs.*s, D / 10);
}

int TargetOf(const GameState& gs) {
    const int t = gs.SelectedTarget;
    return t >= TargetHull && t <= TargetSensors ? t : static_cast<int>(TargetHull);
}

// A hit that got through, on the chosen target.
void TargetHit(GameState& gs, double D) {
    const int target = TargetOf(gs);
    if (target == TargetHull) return HullHit(gs, D);
    int16_t& system = gs.*Targets[static_cast<size_t>(target)].system;
    if (system > 0) {
        Lower(gs.OppHull, D / 10);
        Lower(system, D * Targets[static_cast<size_t>(target)].factor);
    } else {
        Lower(gs.OppHull, D);  // nothing left there: the blow goes to the hull
    }
}

// The damage of the arriving shot: a launcher's a fifth of its damage
// value, a beam's three times its own; the special weapons work otherwise.
double ShotDamage(const GameState& gs, int Weapon) {
    const int code = gs.WeaponList(gs.SelectedWeapon);
    if (code < 1 || code >= DragonBeamCode) return 0;
    const int item = gs.HardpointComp(code, 2);
    int16_t D = 0;
    if (Weapon == MissileShot) Store(D, CompSpecValue(gs, CompLauncher, item, FieldDamage) / 5);
    if (Weapon == BeamShot) Store(D, CompSpecValue(gs, CompWeapon, item, FieldDamage) * 3);
    return D;
}

void MissileHit(Game& g) {
    GameState& gs = g.gs;
    const double D = ShotDamage(gs, MissileShot);
    const int code = gs.WeaponList(gs.SelectedWeapon);
    if (!(Rnd(g) < gs.MissileHitChance / 10.0)) {
        PlaySoundEffect(g, SndMiss, ResultChannel);
        PostFightText(gs, "YOUR ROCKET MISSED!");
        return d_CheckDestroyedComponent(g);
    }
    if (code == RapierMissileCode) {
        PlaySoundEffect(g, SndHit, ResultChannel);
        int16_t k = 0;
        Store(k, 333 + 37 * Rnd(g));
        HullHit(gs, k);
        PostFightText(gs, "RAPIER MISSILE INFLICTED SEVERE DAMAGE ON THE ENEMY VESSEL");
        gs.ImpactFrame = 0;
        return d_CheckDestroyedComponent(g);
    }
    if (code == ShrikeMissileCode && TargetOf(gs) != TargetHull) {
        // The biomissile kills the aimed system outright; the aim stays.
        const TargetSystem& t = Targets[static_cast<size_t>(TargetOf(gs))];
        PlaySoundEffect(g, SndHit, ResultChannel);
        gs.*t.system = SystemReported;
        PostFightText(gs, t.shrikeMessage);
        return;
    }
    Randomize(g);
    // The COMPUTER VIRUS, running or cooling down, lets four missiles in five through.
    if (gs.OppShields > D / 10 && (gs.SpecialState(2) == 0 || Rnd(g) < VirusLetsThrough)) {
        PlaySoundEffect(g, SndHit, ResultChannel);
        PostFightText(gs, "ENEMYS SHIELDS SUSTAINED SIGNIFICANT DAMAGE");
        Lower(gs.OppShields, D);
        gs.OppShieldFrame = 0;
        return;
    }
    gs.OppShields = 0;
    PlaySoundEffect(g, SndDamage, DamageChannel);
    const int target = TargetOf(gs);
    if (target == TargetHull || gs.*Targets[static_cast<size_t>(target)].system > 0)
        PostFightText(gs, Targets[static_cast<size_t>(target)].missileMessage);
    TargetHit(gs, D);
    gs.ImpactFrame = 0;
    d_CheckDestroyedComponent(g);
}

void BeamHit(Game& g) {
    GameState& gs = g.gs;
    const double D = ShotDamage(gs, BeamShot);
    if (!(Rnd(g) < gs.BeamHitChance / 40.0)) {
        PostFightText(gs, "YOUR LASER MISSED!");
        return d_CheckDestroyedComponent(g);
    }
    if (gs.WeaponList(gs.SelectedWeapon) == DragonBeamCode) {
        // The ion beam takes the shields down at one stroke.
        PlaySoundEffect(g, SndHit, ResultChannel);
        gs.OppShields = 0;
        gs.OppShieldFrame = 0;
        return d_CheckDestroyedComponent(g);
    }
    if (gs.OppShields > D) {
        PlaySoundEffect(g, SndHit, ResultChannel);
        Lower(gs.OppShields, D);
        gs.OppShieldFrame = 0;
        return d_CheckDestroyedComponent(g);
    }
    PostFightText(gs, "ENEMY SHIP SUSTAINED TOTAL DAMAGE TO THEIR SHIELDS");
    gs.OppShields = SystemReported;
    PlaySoundEffect(g, SndDamage, DamageChannel);
    TargetHit(gs, D);
    gs.ImpactFrame = 0;
    d_CheckDestroyedComponent(g);
}

}  // namespace

void d_CheckWeaponHit(Game& g, int Weapon) {
    GameState& gs = g.gs;
    if (gs.MissileHitChance <= 0) gs.MissileHitChance = 10;
    if (gs.BeamHitChance <= 0) gs.BeamHitChance = 10;
    Randomize(g);
    if (Weapon == MissileShot) return MissileHit(g);
    if (Weapon == BeamShot) return BeamHit(g);
    d_CheckDestroyedComponent(g);
}

void d_CheckDestroyedComponent(Game& g) {
    GameState& gs = g.gs;
    gs.SelectedTarget = TargetHull;
    gs.MissileShotFrame = gs.BeamShotFrame = -1;
    if (OpponentDestroyed(gs)) {
        gs.OppHull = 0;
        gs.OppSurrender = 0;  // an offer made before dies with the ship
        gs.FightText(2) = "  .... VICTORY! .... VICTORY! .... VICTORY! ....";
        PostFightText(gs, "ENEMY SHIP HAS BEEN OBLITERATED. YOU ARE VICTORIOUS!");
        gs.OppExploFrame = 0;
    }
    for (const Reported& r : DestroyedSystems) {
        int16_t& v = gs.*r.system;
        if (v > SystemReported && v <= 0) {
            PostFightText(gs, r.message);
            v = SystemReported;
        }
    }
}

}  // namespace qv

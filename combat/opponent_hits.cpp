// A shot of the opponent arrives: the shields' charge takes it while it
// can; what gets through strikes one of five places, wears the components
// there, wounds the crew and may destroy components, the hull or the last
// of the crew, which loses the game.
#include <array>
#include <string>

#include "combat/combat.h"
#include "shell/sound.h"
#include "ship/components.h"
#include "ship/panel.h"
#include "world/catalogue.h"
#include "world/ship_specs.h"

namespace qv {

namespace {

constexpr double DamageFactor = 4;
constexpr int CmRackMissileCut = 25, EcmMissileCut = 20;
constexpr int DestroyedChannel = 0;
constexpr int16_t WarningTicks = 2;
constexpr int ShieldsLight = 2, BreachLight = 5;
constexpr int FieldDamage = 6, FieldDescription = 2;

double Num(const VarNum& v) { return v.value_or(0); }

// The places a hit that gets through may strike, one in five each: the
// hull, or the components of a kind.
constexpr int NoGroup = -1;
struct Place {
    std::array<int, 2> groups;
    std::string_view message;
};
constexpr std::array<Place, 6> Places = {{
    {{NoGroup, NoGroup}, ""},
    {{NoGroup, NoGroup}, "YOUR HULL HAS BEEN HIT!"},
    {{CompPowerPlant, NoGroup}, "YOUR SHIP SUSTAINED SEVERE DAMAGE TO ITS GENERATORS!"},
    {{CompDrive, NoGroup}, "YOUR SHIP SUSTAINED SEVERE DAMAGE TO ITS ENGINES!"},
    {{CompWeapon, CompLauncher}, "YOUR SHIP SUSTAINED SEVERE DAMAGE TO ITS WEAPONS!"},
    {{CompScanner, NoGroup}, "YOUR SHIP SUSTAINED SEVERE DAMAGE TO ITS SENSORS!"},
}};

bool InPlace(const Place& p, int group) {
    for (int g : p.groups)
        if (g == group) return true;
    return false;
}

// The weight a destroyed component gives back, by the catalogue field the
// game reads for its group.
double WeightGivenBack(const GameState& gs, int group, int item) {
    const int field = group == CompShield ? 7 : group == CompScanner ? 6 : 4;
    return CompSpecValue(gs, group, item, field);
}


bool CrewLeft(const GameState& gs) {
    for (int post = 1; post <= 6; ++post)
        if (gs.Officer(post).PersonId != 0) return true;
    return false;
}

// The hull takes the whole blow, and the crew with it.
void StrikeHull(Game& g, double Dmg) {
    GameState& gs = g.gs;
    gs.ShipHull = Num(gs.ShipHull) - Dmg;
    d_CheckBlownComponent(g, 0);
    if (gs.FightLoopOn) d_DamageCrewmember(g, Dmg);
}

// A hull hit also shakes every hardpoint by a tenth of the damage.
void HullPlace(Game& g, double Dmg) {
    GameState& gs = g.gs;
    PlaySoundEffect(g, SndShipHit, AnyChannel);
    PostFightText(gs, Places[1].message);
    StrikeHull(g, Dmg);
    for (int i = 1; i <= gs.ShipHardpoints && gs.FightLoopOn; ++i) {
        gs.HardpointCond(i) = Num(gs.HardpointCond(i)) - Dmg / 10;
        d_CheckBlownComponent(g, i);
    }
}

// Every component of the place takes the full damage, and each hit wounds
// the crew; with none fitted the hull takes it.
void ComponentPlace(Game& g, const Place& p, double Dmg) {
    GameState& gs = g.gs;
    PlaySoundEffect(g, SndDamage, AnyChannel);
    PostFightText(gs, p.message);
    bool struck = false;
    for (int i = 1; i <= gs.ShipHardpoints && gs.FightLoopOn; ++i) {
        if (!InPlace(p, gs.HardpointComp(i, 1))) continue;
        struck = true;
        gs.HardpointCond(i) = Num(gs.HardpointCond(i)) - Dmg;
        d_CheckBlownComponent(g, i);
        if (gs.FightLoopOn) d_DamageCrewmember(g, Dmg);
    }
    if (struck) return;
    PostFightText(gs, Places[1].message);
    StrikeHull(g, Dmg);
}

}  // namespace

void d_CheckOpponentWeaponHit(Game& g, int Wpn) {
    GameState& gs = g.gs;
    const int group = OppWeaponGroup(gs, Wpn);
    double Dmg = CompSpecValue(gs, group, OppWeaponItem(gs, Wpn), FieldDamage) * DamageFactor;
    int chance = gs.OppBeamHitChance;
    if (group != CompWeapon) {
        chance = gs.OppMissileHitChance;
        if (gs.SpecialState(1) > 0) chance -= CmRackMissileCut;
        if (gs.SpecialState(4) > 0) chance -= EcmMissileCut;
    }
    Randomize(g);
    if (!(Rnd(g) < chance / 10.0)) {
        PlaySoundEffect(g, SndMiss, AnyChannel);
        PostFightText(gs, "ENEMY SHIP MISSED!");
        return;
    }
    if (gs.FightShieldsEnergy >= Dmg) {
        PlaySoundEffect(g, SndShieldHit, AnyChannel);
        gs.FightShieldsEnergy -= Dmg;
        PostFightText(gs, "YOUR SHIELDS HAVE BEEN HIT!");
        gs.ShipShieldFrame = 0;
        gs.FightWarningTimer(ShieldsLight) = WarningTicks;
        return;
    }
    Dmg -= gs.FightShieldsEnergy;
    gs.FightShieldsEnergy = 0;
    gs.FightWarningTimer(BreachLight) = WarningTicks;
    gs.FightWarningTimer(ShieldsLight) = WarningTicks;
    const int place = static_cast<int>(IntPart(5 * Rnd(g))) + 1;
    if (place == 1)
        HullPlace(g, Dmg);
    else
        ComponentPlace(g, Places[static_cast<size_t>(place)], Dmg);
}

void d_CheckBlownComponent(Game& g, int Co) {
    GameState& gs = g.gs;
    if (!CrewLeft(gs)) return d_LoseGame(g, LostCrew);
    if (Co == 0) {
        if (Num(gs.ShipHull) > 0) return;
        gs.ShipHull = 0.0;
        return d_LoseGame(g, LostShip);
    }
    if (Co == LauncherSweep) {
        for (int i = 1; i <= gs.ShipHardpoints; ++i) {
            if (gs.HardpointComp(i, 1) != CompLauncher || gs.HardpointAmmo(i) != 0) continue;
            Add(gs.ShipCarryFree, HardpointWeight(gs, i));
            ClearHardpoint(gs, i);
        }
        return;
    }
    const int group = gs.HardpointComp(Co, 1);
    if (group == 0 || Num(gs.HardpointCond(Co)) > 0) return;
    const int item = gs.HardpointComp(Co, 2);
    PlaySoundEffect(g, SndShipHit, DestroyedChannel);
    PostFightText(gs, "SHIP COMPONENT WAS DESTROYED: " + UCase(gs.CompSpec(group, item, FieldDescription)));
    Add(gs.ShipCarryFree, IntPart(WeightGivenBack(gs, group, item)));
    ClearHardpoint(gs, Co);
}

void d_DamageCrewmember(Game& g, double Hit) {
    GameState& gs = g.gs;
    // The first officer hit takes the most: the blow weakens as it spreads.
    double W = Hit;
    for (int post = 1; post <= 6; ++post) {
        if (!(Rnd(g) < 0.5) || gs.Officer(post).PersonId == 0) continue;
        Randomize(g);
        W /= IntPart(10 * Rnd(g)) + 5;
        do W /= 2;
        while (W >= 20);
        OfficerRec& o = gs.Officer(post);
        o.Health = Num(o.Health) - W;
        if (Num(o.Health) <= 0) o.PersonId = 0;
    }
}

}  // namespace qv

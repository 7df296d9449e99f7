// The four hit chances, worked out afresh every frame from both ships'
// components, the tactical officer and the distance; and the player's
// weapons that cannot reach the opponent at the current approach.
#include <array>
#include <cmath>

#include "combat/combat.h"
#include "ship/crew.h"
#include "world/catalogue.h"
#include "world/ship_specs.h"

namespace qv {

namespace {

// A term by a component's grade 1..5; a grade that is none of these adds nothing.
using GradeTable = std::array<int, 6>;

constexpr GradeTable EvasionAgainstBeams = {0, 0, -5, -10, -15, -20};
constexpr GradeTable EvasionAgainstMissiles = {0, -50, -45, -40, -35, -30};  // the lowest grade takes most
constexpr GradeTable TargetingForPlayerBeams = {0, 10, 20, 30, 0, 0};
constexpr GradeTable TargetingOtherwise = {0, 10, 15, 20, 0, 0};
constexpr GradeTable LauncherAccuracy = {0, 30, 35, 40, 45, 50};
// The tactical officer by skill; the best of them, not in the beams' table,
// carries its steps on.
constexpr GradeTable TacticalForBeams = {20, 20, 30, 40, 50, 60};
constexpr GradeTable TacticalForMissiles = {0, 0, 5, 10, 15, 20};

constexpr int TargetingComputerBonus = 10;
constexpr int SpecialBeamAccuracy = 80, RapierAccuracy = 70, ShrikeAccuracy = 80;
constexpr int16_t ChanceFloor = 15;
constexpr int16_t CrippledTargetChance = 100;
constexpr int FieldEvasion = 8, FieldTargeting = 7, FieldAccuracy = 11, FieldRange = 9;

int ByGrade(const GradeTable& table, double grade) {
    if (grade != std::floor(grade) || grade < 1 || grade > 5) return 0;
    return table[static_cast<size_t>(grade)];
}

// The grade of the first component of `group` in the opponent's template
// (its lowest slot); 0 with none.
double OpponentGrade(const GameState& gs, int group, int field) {
    const int type = gs.OShipType(gs.OppShip);
    for (int slot = 1; slot <= 16; ++slot)
        if (gs.OShipSpec(type, slot, 1) == group) return CompSpecValue(gs, group, gs.OShipSpec(type, slot, 2), field);
    return 0;
}

// The same on the player's lowest hardpoint.
double PlayerGrade(const GameState& gs, int group, int field) {
    for (int i = 1; i <= gs.ShipHardpoints; ++i)
        if (gs.HardpointComp(i, 1) == group) return CompSpecValue(gs, group, gs.HardpointComp(i, 2), field);
    return 0;
}


int SelectedWeaponAccuracy(const GameState& gs) {
    if (gs.SelectedWeapon == 0) return 0;
    const int code = gs.WeaponList(gs.SelectedWeapon);
    switch (code) {
        case DragonBeamCode: return SpecialBeamAccuracy;
        case RapierMissileCode: return RapierAccuracy;
        case ShrikeMissileCode: return ShrikeAccuracy;
        default: break;
    }
    if (code < 0 || code >= DragonBeamCode) return 0;
    const int group = gs.HardpointComp(code, 1);
    return ByGrade(LauncherAccuracy, CompSpecValue(gs, group, gs.HardpointComp(code, 2), FieldAccuracy));
}

int16_t Floored(int chance) { return static_cast<int16_t>(chance <= 0 ? ChanceFloor : chance); }

// The distance, 0 closest .. 50 the far end.
double Distance(const GameState& gs) { return 50 - gs.FightApproach; }

}  // namespace

void d_CalculateProbabilities(Game& g) {
    GameState& gs = g.gs;
    const double d = Distance(gs);
    const bool oppEvades = gs.OppPropulsion > 0;
    const double oppEvasion = oppEvades ? OpponentGrade(gs, CompDrive, FieldEvasion) : 0;
    // The opponent's computer, not the player's, counts in every chance.
    const double targeting = OpponentGrade(gs, CompComputer, FieldTargeting);
    const double playerEvasion = PlayerGrade(gs, CompDrive, FieldEvasion);
    const int skill = PostSkill(gs, PostTac);

    int beam = ByGrade(EvasionAgainstBeams, oppEvasion) + ByGrade(TargetingForPlayerBeams, targeting) +
               TacticalForBeams[static_cast<size_t>(skill >= 0 && skill <= 5 ? skill : 0)] -
               static_cast<int>(IntPart(d / 2));
    if (gs.HasTargetComp) beam += TargetingComputerBonus;

    int missile = SelectedWeaponAccuracy(gs) + ByGrade(EvasionAgainstMissiles, oppEvasion) +
                  ByGrade(TargetingOtherwise, targeting) + ByGrade(TacticalForMissiles, skill) -
                  static_cast<int>(IntPart(d / 5));

    const int oppBeam =
        ByGrade(EvasionAgainstBeams, playerEvasion) + ByGrade(TargetingOtherwise, targeting) - static_cast<int>(IntPart(d / 2));
    const int oppMissile = (oppEvades ? ByGrade(EvasionAgainstMissiles, playerEvasion) : 0) +
                           ByGrade(TargetingOtherwise, targeting) - static_cast<int>(IntPart(d / 5));

    // A crippled opponent cannot dodge a missile.
    if (gs.OppPower <= 0 || gs.OppPropulsion <= 15) missile = CrippledTargetChance;
    gs.MissileHitChance = Floored(missile);
    gs.BeamHitChance = Floored(beam);
    gs.OppMissileHitChance = Floored(oppMissile);
    gs.OppBeamHitChance = Floored(oppBeam);
}

int PlayerWeaponRange(const GameState& gs, int code) {
    if (code < 1 || code >= DragonBeamCode) return 0;
    const int group = gs.HardpointComp(code, 1);
    if (group != CompWeapon && group != CompLauncher) return 0;
    return static_cast<int>(CompSpecValue(gs, group, gs.HardpointComp(code, 2), FieldRange));
}

bool OpponentReaches(const GameState& gs, int range) { return range >= Distance(gs) / 10; }

void d_CheckWeaponRange(Game& g) {
    GameState& gs = g.gs;
    const double d = Distance(gs);
    for (int row = 1; row <= gs.WeaponList(0); ++row) {
        const int code = gs.WeaponList(row);
        double reach = 10.0 * PlayerWeaponRange(gs, code) - 5;
        if (code == DragonBeamCode) reach = 15;
        if (code == RapierMissileCode || code == ShrikeMissileCode) reach = 25;
        // Out of range: held back, and ready only on the second tick after
        // it comes in range again.
        if (d > reach) gs.WeaponReload(row) = 1;
    }
}

}  // namespace qv

// The fight's two doors from outside its frame: the once-a-second timer
// that paces every slow rule, and the routing of a click to the handlers of
// the fight screen.
#include "combat/fight_timer.h"

#include <array>

#include "combat/combat.h"
#include "combat/fight_loop.h"

namespace qv {

namespace {

// A special component that has cooled down to its slot's value is ready.
constexpr std::array<int, 6> CoolDownEnd = {0, -3, -21, -41, -10, -20};

// A ready weapon's count rests here instead of running down for ever.
constexpr int16_t ReloadReady = -1;

double Num(const VarNum& v) { return v.value_or(0); }

// Counts a countdown down; true on the tick that brings it to 1, its end.
bool CountDown(int16_t& countdown) {
    if (countdown <= 0) return false;
    --countdown;
    return countdown == 1;
}

void CountReloads(GameState& gs) {
    for (int row = 1; row <= gs.WeaponList(0); ++row)
        if (gs.WeaponReload(row) > ReloadReady) --gs.WeaponReload(row);
}

// An active phase ends one tick before it would reach 0; the cool-down
// runs on to the slot's end value.
void CountSpecials(GameState& gs) {
    for (int k = 1; k <= 5; ++k) {
        int16_t& s = gs.SpecialState(k);
        if (s == 0) continue;
        --s;
        if (s == 1) s = -1;
        if (s == CoolDownEnd[static_cast<size_t>(k)]) s = 0;
    }
}

// The opponent's shots in flight; each that arrives is resolved. Once the
// opponent is destroyed its shots in flight come to nothing.
void CountOpponentShots(Game& g) {
    GameState& gs = g.gs;
    for (int row = 1; row <= gs.OppWeaponList(0); ++row) {
        if (!CountDown(gs.OppShotTimer(row)) || OpponentDestroyed(gs)) continue;
        d_CheckOpponentWeaponHit(g, row);
        if (!gs.FightLoopOn) return;  // the game was lost
    }
}

void CountWarnings(GameState& gs) {
    for (int light = 1; light <= 5; ++light)
        if (gs.FightWarningTimer(light) > 0) --gs.FightWarningTimer(light);
}

// A successful escape costs a little of the hull: up to a tenth of it.
void EscapeDamage(Game& g) {
    GameState& gs = g.gs;
    const double hull = Num(gs.ShipHull);
    if (hull > 0) gs.ShipHull = hull - IntPart(hull * Rnd(g) / 10);
}

}  // namespace

void Timer2_Timer(Game& g) {
    GameState& gs = g.gs;
    // The timer paces a fight only; and a ship without a hull has nothing
    // to fight with.
    if (!gs.FightLoopOn || gs.ShipHullId(1) == 0) return;
    CountReloads(gs);
    CountSpecials(gs);
    CountOpponentShots(g);
    if (!gs.FightLoopOn) return;
    CountWarnings(gs);
    if (CountDown(gs.PlayerSurrenderCountdown)) gs.FightLoopOn = false;
    if (CountDown(gs.FleeCountdown)) {
        gs.FightLoopOn = false;
        EscapeDamage(g);
    }
    if (CountDown(gs.AutodestructCountdown)) return d_LoseGame(g, LostShip);
    // A destroyed opponent fires no more.
    if (!OpponentDestroyed(gs)) d_OpponentFireWeapon(g);
}

void d_CheckMouseDown(Game& g) {
    GameState& gs = g.gs;
    const auto noShotOnItsWay = [&] { return gs.MissileShotFrame == -1 && gs.BeamShotFrame == -1; };
    d_CheckPowerDistribution(g);
    d_CheckShipMovement(g);
    if (gs.SelectedWeapon != 0 && gs.WeaponReload(gs.SelectedWeapon) < 0 && noShotOnItsWay())
        d_CheckTargetSelection(g);
    if (!gs.FightLoopOn) return;  // the last officer fell to a launcher thrown away
    // Tested after the target: a click that has just fired selects no weapon.
    if (noShotOnItsWay()) d_CheckWeaponSelection(g);
    d_CheckSpecialSelection(g);
    d_CheckSurrenderSelection(g);
}

}  // namespace qv

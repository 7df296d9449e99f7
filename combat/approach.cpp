// The approach: how close the two ships are, 0 the far end .. 50 the
// closest. The player sets a wish with two buttons; the opponent wishes to
// be just within reach of its longest ready weapon, draws back when hurt
// and offers its surrender when crippled. Every frame the approach moves
// towards the faster ship's wish.
#include <cmath>

#include "combat/combat.h"
#include "world/catalogue.h"
#include "world/hulls.h"
#include "world/ship_specs.h"

namespace qv {

namespace {

constexpr int16_t OffersSurrender = 3;
constexpr double PlayerSpeedFactor = 1.2;
constexpr double StepDivisor = 15;
constexpr double WishStep = 10;
constexpr int FieldRange = 9, FieldSpeed = 7;

// The longest range of the opponent's weapons that are ready to fire; -1
// while every shot is in flight (or no launcher has a missile left).
int LongestReadyRange(const GameState& gs) {
    int longest = -1;
    for (int row = 1; row <= gs.OppWeaponList(0); ++row) {
        const int group = OppWeaponGroup(gs, row);
        const bool ready = gs.OppShotTimer(row) == 0 && (group != CompLauncher || gs.OppMissileAmmo(row) > 0);
        if (!ready || (group != CompWeapon && group != CompLauncher)) continue;
        const int range = static_cast<int>(CompSpecValue(gs, group, OppWeaponItem(gs, row), FieldRange));
        if (range > longest) longest = range;
    }
    return longest;
}

// The opponent's speed on the approach scale: its drives, as much as its
// propulsion is left; nothing without propulsion or power.
double OpponentSpeed(const GameState& gs) {
    if (gs.OppPropulsion <= 0 || gs.OppPower <= 0) return 0;
    const int type = gs.OShipType(gs.OppShip);
    double speed = 0;
    for (int slot = 1; slot <= 16; ++slot)
        if (gs.OShipSpec(type, slot, 1) == CompDrive)
            speed += CompSpecValue(gs, CompDrive, gs.OShipSpec(type, slot, 2), FieldSpeed);
    const float ratio = static_cast<float>(gs.OppPropulsion) / static_cast<float>(gs.OppPropulsionMax);
    return speed * ratio;
}

}  // namespace

void d_CheckOShipMovement(Game& g) {
    GameState& gs = g.gs;
    const int range = LongestReadyRange(gs);
    gs.OppApproach = range < 0 ? 0 : 50 - 10 * range;
    // A ship blown apart offers nothing: its explosion keeps the victory in
    // the ticker.
    const bool canOffer = gs.OppExploFrame < 0;
    const auto offerSurrender = [&] {
        if (canOffer) gs.OppSurrender = OffersSurrender;
    };
    if (gs.OppWeapons <= 0 || gs.OppPower <= 0 || gs.OppPropulsion <= 15 || gs.OppHull <= 30) {
        gs.OppApproach = 0;
        offerSurrender();
    }
    const bool hurt = gs.OppHull <= gs.OppHullMax / 3.3;
    const bool crippled = gs.OppHull <= static_cast<float>(gs.OppHullMax) / 10.0f;
    switch (gs.OppClass) {
        case ClassScout:
        case ClassTrader:
            if (hurt) offerSurrender();
            break;
        case ClassFrigate:
        case ClassDestroyer:
            if (hurt) gs.OppApproach = 0;
            if (crippled) offerSurrender();
            break;
        case ClassPirate:
            // A pirate never gives in while it can still fight.
            if (crippled) gs.OppApproach = 0;
            break;
        default: break;
    }
}

void d_OShipMovement(Game& g) {
    GameState& gs = g.gs;
    const double vo = OpponentSpeed(gs);
    const double vp = vo != 0 ? PlayerSpeedFactor * vo : 1;
    double& a = gs.FightApproach;
    if (gs.OppExploFrame >= 0 && a != 0) {
        // The ships draw apart for the explosion.
        a -= 2 * vp;
    } else {
        double s = 0;
        if (a < gs.ShipApproach) s += vp;
        if (a > gs.ShipApproach) s -= vp;
        if (a < gs.OppApproach) s += vo;
        if (a > gs.OppApproach) s -= vo;
        s /= StepDivisor;
        if (vp > vo && IntPart(a) != IntPart(gs.ShipApproach)) a += s;
        if (vo > vp && IntPart(a) != IntPart(gs.OppApproach)) a += s;
    }
    if (a < 0) a = 0;
}

void d_CheckShipMovement(Game& g) {
    GameState& gs = g.gs;
    const auto [x, y] = LastCursorPos(gs);  // as read for this click
    if (x < 536 || x > 617) return;
    if (430 <= y && y <= 440 && gs.ShipApproach <= 40) gs.ShipApproach += WishStep;
    if (y >= 446 && gs.ShipApproach >= 10) gs.ShipApproach -= WishStep;
}

}  // namespace qv

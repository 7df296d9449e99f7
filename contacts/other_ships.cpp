// The other ships of the quadrant, once a flight pass: each ship in slot
// order decides whether it attacks, chases or hails the player, picks a new
// waypoint when it has reached its old one, moves, and shows on the star map
// when the sensors see it.
#include <cmath>

#include "console/console.h"
#include "contacts/contacts.h"
#include "contacts/random_pick.h"
#include "contacts/ship_traits.h"
#include "shell/music.h"
#include "shell/sound.h"
#include "shell/viewer_pictures.h"
#include "state/nearby.h"

namespace qv {

namespace {

constexpr double AttackRange = 50;
constexpr double SensorMargin = 20;    // ships act on the player inside SensorRange less this
constexpr double WaypointReached = 5;
constexpr double VelocitySteps = 100;  // the raw velocity is the way to the waypoint over this
constexpr int HostileBelow = 35;
constexpr int OfferFrom = 65;
constexpr int HailTrack = 5;
constexpr int SpriteW = 30, SpriteH = 20;
// The part of the star map that other ships are drawn into.
constexpr int MapLeft = 121, MapTop = 25, MapRight = 519, MapBottom = 263;

bool ViewerOnSpace(const GameState& gs) { return gs.ScreenMode == 0 || gs.ScreenMode == 1; }
bool Hunter(const GameState& gs, int i) { return !gs.OShipState(i); }

double ShipToOShip(const GameState& gs, int i) {
    return ShipDistance(gs, gs.OShipX(i).value_or(0), gs.OShipY(i).value_or(0));
}

// Makes the ship pick a new waypoint in this very turn.
void WaypointHere(GameState& gs, int i) {
    Store(gs.OShipDestX(i), gs.OShipX(i).value_or(0));
    Store(gs.OShipDestY(i), gs.OShipY(i).value_or(0));
}

// A hostile ship of a race that dislikes the player, or a hunter, comes
// for the player while it sees it. Returns true when it opens fire.
bool AttackOrChase(Game& g, int i, double d, bool& chasing) {
    GameState& gs = g.gs;
    const int type = gs.OShipType(i);
    const bool hostile = TraitsOf(type).Hostile && gs.RaceRelation(OShipRace(type)) < HostileBelow;
    if (!(d < gs.SensorRange - SensorMargin && !gs.InNebula && (hostile || Hunter(gs, i)))) return false;
    if (d < AttackRange && ViewerOnSpace(gs)) {
        gs.OppShip = static_cast<int16_t>(i);
        gs.DragView = false;
        gs.FightRequested = true;
        return true;
    }
    chasing = true;
    WaypointHere(gs, i);
    return false;
}

// A hunter keeps after the player as far as the sensors reach, nebula or not.
void Hunt(GameState& gs, int i, double d, bool& chasing) {
    if (!(Hunter(gs, i) && d < gs.SensorRange)) return;
    chasing = true;
    WaypointHere(gs, i);
}

void CloseEveryButtonBar(GameState& gs) {
    for (int officer = 1; officer <= 6; ++officer) {
        for (int b = 1; b <= 10; ++b) gs.ButtVisible(officer, b) = false;
        gs.OfficerFaceOpen(officer) = 0;
    }
}

// The merchant calls the player: the hail opens as a HAIL click opens it,
// with the offer on the console and the communication officer's bar open.
void MerchantHails(Game& g, int i) {
    GameState& gs = g.gs;
    PlaySoundEffect(g, SndDisabled, 3);
    gs.HailShip = static_cast<int16_t>(i);
    PlayTrack(g, HailTrack);
    LoadOShipOSidePic(g);
    PostPage(gs, gs.Speaker, "HELLO, FRIENDLY TRAVELLER!", "WE WERE WONDERING IF YOU WERE INTERESTING IN A",
             "COMMODITY EXCHANGE?");
    gs.ScreenMode = 5;
    gs.ButtState(2, 8) = 1;
    gs.DragView = false;
    CloseEveryButtonBar(gs);
    gs.OfficerFaceOpen(2) = 1;
    for (int b = 1; b <= 10; ++b) gs.ButtVisible(2, b) = true;
    gs.OShipTradeOffer(i) = false;
}

// A friendly merchant in sight offers a commodity exchange once: it calls
// when the bridge is free and the player can understand it, and gives up
// for good when the bridge is busy.
void TradeOffer(Game& g, int i, double d) {
    GameState& gs = g.gs;
    const int type = gs.OShipType(i);
    const int race = OShipRace(type);
    if (!(d < gs.SensorRange - SensorMargin && !gs.InNebula && gs.RaceRelation(race) >= OfferFrom &&
          TraitsOf(type).OffersTrade && gs.OShipTradeOffer(i) && gs.HailShip == 0))
        return;
    const bool bridgeFree = gs.ButtState(2, 3) != 1 && !gs.PagePending && !gs.QuestionOn && ViewerOnSpace(gs);
    if (!bridgeFree) {
        gs.OShipTradeOffer(i) = false;
        return;
    }
    if (gs.Translator(race)) MerchantHails(g, i);
}

// A whole-unit offset drawn from -half..half-1.
double Offset(Game& g, double half) { return std::floor(Rnd(g) * 2 * half - half); }

// Where the ship heads next, by its group; false when it keeps its waypoint.
bool NewWaypoint(Game& g, int i, bool chasing, double& x, double& y) {
    GameState& gs = g.gs;
    const double homeX = gs.OShipHomeX(i), homeY = gs.OShipHomeY(i);
    const double quad = gs.QuadSize;
    switch (TraitsOf(gs.OShipType(i)).Group) {
        case ShipGroup::Scout:
            x = std::floor(Rnd(g) * quad);
            y = std::floor(Rnd(g) * quad);
            return true;
        case ShipGroup::Trader: {
            // Just off any inhabited planet, pirate stations included.
            const int p = PickOneOf(g, 1, gs.PlanCount, [&](int k) { return gs.PlanRace(k) != 0; });
            if (p == 0) return false;
            x = gs.PlanX(p).value_or(0) + std::floor(Rnd(g) * 50 - 50);
            y = gs.PlanY(p).value_or(0) + std::floor(Rnd(g) * 50 - 50);
            return true;
        }
        case ShipGroup::Warship:
        case ShipGroup::Pirate:
            if (chasing) {
                x = gs.ShipX.value_or(0) + 10;
                y = gs.ShipY.value_or(0) + 6;
                return true;
            }
            {
                const double half = TraitsOf(gs.OShipType(i)).Group == ShipGroup::Warship ? 125 : 500;
                x = homeX + Offset(g, half);
                y = homeY + Offset(g, half);
            }
            return true;
        case ShipGroup::None: break;
    }
    return false;
}

// Straight at the waypoint: the main axis at one unit a step, then slowed
// by the type's divisor. A coordinate already on the waypoint keeps its
// old component.
void AimAtWaypoint(GameState& gs, int i) {
    const double x = gs.OShipX(i).value_or(0), y = gs.OShipY(i).value_or(0);
    double vx = gs.OShipVX(i).value_or(0), vy = gs.OShipVY(i).value_or(0);
    if (gs.OShipDestX(i) != x) vx = (gs.OShipDestX(i) - x) / VelocitySteps;
    if (gs.OShipDestY(i) != y) vy = (gs.OShipDestY(i) - y) / VelocitySteps;
    const double main = std::max(std::fabs(vx), std::fabs(vy));
    if (main > 0) {
        vx /= main;
        vy /= main;
    }
    const double divisor = TraitsOf(gs.OShipType(i)).SpeedDivisor;
    gs.OShipVX(i) = vx / divisor;
    gs.OShipVY(i) = vy / divisor;
}

void SteerShip(Game& g, int i, bool chasing) {
    GameState& gs = g.gs;
    const double toWaypoint = std::hypot(gs.OShipX(i).value_or(0) - gs.OShipDestX(i),
                                         gs.OShipY(i).value_or(0) - gs.OShipDestY(i));
    if (!(toWaypoint < WaypointReached)) return;
    if (TraitsOf(gs.OShipType(i)).Group == ShipGroup::None) return;
    double x = 0, y = 0;
    if (NewWaypoint(g, i, chasing, x, y)) {
        Store(gs.OShipDestX(i), x);
        Store(gs.OShipDestY(i), y);
    }
    AimAtWaypoint(gs, i);
}

bool ShipsMove(const GameState& gs) {
    return gs.ScreenMode >= 0 && gs.ScreenMode <= 2 && gs.ButtState(3, 4) != 1 && gs.ButtState(2, 1) != 1 &&
           !gs.QuestionOn && !gs.PagePending;
}

// Two steps a pass on each axis. A ship past an edge loses the step whose
// test fails, and its waypoint on that axis is pinned to where it is.
void MoveShip(GameState& gs, int i) {
    const double quad = gs.QuadSize;
    double x = gs.OShipX(i).value_or(0), y = gs.OShipY(i).value_or(0);
    const double vx = gs.OShipVX(i).value_or(0), vy = gs.OShipVY(i).value_or(0);
    if (x > 0) x += vx;
    else Store(gs.OShipDestX(i), x);
    if (x < quad) x += vx;
    else Store(gs.OShipDestX(i), x);
    if (y < quad) y += vy;
    else Store(gs.OShipDestY(i), y);
    if (y > 0) y += vy;
    else Store(gs.OShipDestY(i), y);
    gs.OShipX(i) = x;
    gs.OShipY(i) = y;
}

// The ship's sprite on the star map, clipped to the map; unidentified
// ships all look alike.
void DrawShipSprite(Game& g, int i) {
    GameState& gs = g.gs;
    if (!(ShipToOShip(gs, i) < gs.SensorRange && gs.EnergySensorLevel.value_or(0) >= 100 && !gs.InNebula)) return;
    double sx = gs.OShipX(i).value_or(0) - std::floor(gs.ViewX.value_or(0)) + 285;
    double sy = gs.OShipY(i).value_or(0) - gs.ViewY + 115;
    if (sx + SpriteW <= MapLeft || sx >= MapRight || sy + SpriteH <= MapTop || sy >= MapBottom) return;
    double left = 0, top = 0, right = SpriteW, bottom = SpriteH;
    if (sx < MapLeft) {
        left += MapLeft - sx;
        sx = MapLeft;
    }
    if (sx + SpriteW > MapRight) right -= sx + SpriteW - MapRight;
    if (sy < MapTop) {
        top += MapTop - sy;
        sy = MapTop;
    }
    if (sy + SpriteH > MapBottom) bottom -= sy + SpriteH - MapBottom;
    const Picture* pic = gs.OShipPic(gs.OShipScanned(i) ? gs.OShipType(i) : 0).get();
    const SrcRect src{static_cast<int32_t>(Round(left)), static_cast<int32_t>(Round(top)),
                      static_cast<int32_t>(Round(right)), static_cast<int32_t>(Round(bottom))};
    BltFast(g.platform.BackBuffer(), static_cast<int>(Round(sx)), static_cast<int>(Round(sy)), pic, src,
            BlitMode::Keyed);
}

// One ship's whole turn; true when it started a fight, which ends the pass.
bool ShipTurn(Game& g, int i) {
    GameState& gs = g.gs;
    bool chasing = false;
    const double d = ShipToOShip(gs, i);
    if (AttackOrChase(g, i, d, chasing)) return true;
    Hunt(gs, i, d, chasing);
    TradeOffer(g, i, d);
    SteerShip(g, i, chasing);
    if (ShipsMove(gs)) MoveShip(gs, i);
    DrawShipSprite(g, i);
    return false;
}

}  // namespace

void DrawOtherShips(Game& g) {
    for (int i = 1; i <= g.gs.OShipCount; ++i)
        if (ShipTurn(g, i)) return;
}

}  // namespace qv

// How a fight ends: what the victory, the flight or a surrender leave
// behind, the next hostile ship in sight that attacks at once, the way back
// to flight, and the lost game.
#include <array>

#include "combat/combat.h"
#include "combat/fight_loop.h"
#include "contacts/random_pick.h"
#include "contacts/ship_traits.h"
#include "shell/bridge_pictures.h"
#include "shell/music.h"
#include "shell/picture_release.h"
#include "ship/energy.h"
#include "ship/ship_systems.h"
#include "state/nearby.h"
#include "world/hulls.h"
#include "world/quadrant.h"

namespace qv {

namespace {

constexpr int FlightTrack = 4;
constexpr int BridgeLoadMode = 1;
constexpr int HostileBelow = 35;
constexpr int16_t SurrenderedRelation = 36;
constexpr int DebrisSlots = 50;

// Experience of a victory by the opponent's class.
constexpr std::array<int, 6> VictoryExperience = {0, 50, 70, 120, 150, 100};

double Num(const VarNum& v) { return v.value_or(0); }

// The opponent goes its way: an ordinary ship somewhere in the quadrant,
// 100 units at least from its edges.
void OpponentLeaves(Game& g) {
    GameState& gs = g.gs;
    const int i = gs.OppShip;
    gs.OShipState(i) = true;
    gs.OShipX(i) = ObjectCoordinate(g);
    gs.OShipY(i) = ObjectCoordinate(g);
}

// The wreck lies a little up and left of the ship, in a slot that holds no
// debris: debris lying elsewhere on the map stays where it is. With every
// slot taken there is no wreck to collect.
void LeaveDebris(Game& g) {
    GameState& gs = g.gs;
    const int k = PickOneOf(g, 1, DebrisSlots, [&](int j) { return !gs.DebrisActive(j); });
    if (k == 0) return;
    Store(gs.DebrisX(k), Num(gs.ShipX) + IntPart(Rnd(g) * 50) - 50);
    Store(gs.DebrisY(k), Num(gs.ShipY) + IntPart(Rnd(g) * 50) - 50);
    gs.DebrisActive(k) = true;
}

void Victory(Game& g) {
    GameState& gs = g.gs;
    LeaveDebris(g);
    const int cls = gs.OppClass >= 1 && gs.OppClass <= 5 ? gs.OppClass : 0;
    gs.Experience = Num(gs.Experience) + VictoryExperience[static_cast<size_t>(cls)];
    OpponentLeaves(g);
}

// The player gave in: the opponent takes its fee. A frigate, destroyer or
// pirate leaves the player at least 0 and its race at peace with him. A
// hunter has had its price and hunts no more, so it does not strike again
// as soon as the bridge is back.
void PlayerSurrender(Game& g) {
    GameState& gs = g.gs;
    const double fee = IntPart(Rnd(g) * 4000) + 1000;
    if (gs.OppClass == ClassScout || gs.OppClass == ClassTrader) {
        gs.Cash = Num(gs.Cash) - fee;
    } else {
        gs.Cash = Num(gs.Cash) >= fee ? Num(gs.Cash) - fee : 0.0;
        gs.RaceRelation(OShipRace(gs.OShipType(gs.OppShip))) = SurrenderedRelation;
    }
    gs.OShipState(gs.OppShip) = true;
}

// Exactly one outcome, the first that holds.
void Aftermath(Game& g) {
    GameState& gs = g.gs;
    if (OpponentDestroyed(gs)) return Victory(g);
    if (gs.FleeCountdown > 0) {
        gs.ShipHull = Num(gs.ShipHull) - Num(gs.ShipHull) / 3;
        return OpponentLeaves(g);
    }
    if (gs.OppSurrender > 0) return OpponentLeaves(g);
    if (gs.PlayerSurrenderCountdown > 0) PlayerSurrender(g);
}

// The first hostile ship in sight, a hunter or of a race that dislikes the
// player; 0 when there is none.
int ChainedOpponent(const GameState& gs) {
    if (gs.InNebula) return 0;
    for (int i = 1; i <= gs.OShipCount; ++i) {
        const int type = gs.OShipType(i);
        if (ShipDistance(gs, Num(gs.OShipX(i)), Num(gs.OShipY(i))) > gs.SensorRange) continue;
        if (gs.OShipState(i) && gs.RaceRelation(OShipRace(type)) >= HostileBelow) continue;
        if (TraitsOf(type).Hostile) return i;
    }
    return 0;
}

void ReturnToFlight(Game& g) {
    GameState& gs = g.gs;
    gs.Timer1Enabled = true;
    gs.LoadCount = 0;
    gs.LoadMode = BridgeLoadMode;
    LoadMainBitmaps(g);
    gs.LoadMode = 0;
    DistributeEnergy(g);
    gs.MainMenuOn = gs.StationLoopOn = gs.EventLoopOn = false;
    gs.RunLoopOn = true;
    gs.FightLoopOn = false;
    gs.DestX = gs.ShipX;
    gs.DestY = gs.ShipY;
    gs.Timer2Enabled = false;
    PlayTrack(g, FlightTrack);
}

}  // namespace

bool OpponentDestroyed(const GameState& gs) { return gs.OppHull <= 5; }

void d_EndFight(Game& g) {
    GameState& gs = g.gs;
    UnloadFightBitmaps(g);
    Aftermath(g);
    if (const int next = ChainedOpponent(gs)) {
        gs.OppShip = static_cast<int16_t>(next);
        d_FightLoop(g);
        if (gs.FightLoopOn) return;
    }
    ReturnToFlight(g);
}

void d_LoseGame(Game& g, int reason) {
    GameState& gs = g.gs;
    // The fight's pictures go; the lost game ends every screen and timer,
    // an encounter below the fight too.
    UnloadFightBitmaps(g);
    gs.ShipEvent(EvGameLost).Active = true;
    gs.ShipEvent(EvGameLost).Param = static_cast<int16_t>(reason);
    EventHandler(g);
}

}  // namespace qv

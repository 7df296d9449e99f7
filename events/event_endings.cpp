// The ways an encounter ends: over and back to flight, the ship lost, a
// tow to a station, or a fight. Each sets the screen flags and returns.
#include "combat/fight_loop.h"
#include "events/event_rules.h"
#include "shell/music.h"
#include "state/cash.h"
#include "state/nearby.h"

namespace qv {

namespace {

constexpr int FlightMusic = 4;
// The short encounters the player starts himself are worth less.
constexpr int SmallAwardEvents[] = {12, 13, 18};
constexpr double Award = 500, SmallAward = 50;
constexpr double RescueReach = 20000;

double AwardOf(int ev) {
    for (int e : SmallAwardEvents)
        if (e == ev) return SmallAward;
    return Award;
}

void BackToFlight(Game& g) {
    GameState& gs = g.gs;
    gs.ShipEvent(EvEncounter).Active = false;
    gs.MainMenuOn = false;
    gs.RunLoopOn = true;
    gs.StationLoopOn = false;
    gs.EventLoopOn = false;
    PlayTrack(g, FlightMusic);
}

// The station planet nearest the ship, the lowest-numbered of equals; 0
// when the quadrant has none within reach.
int NearestStation(const GameState& gs) {
    int target = 0;
    double best = RescueReach;
    for (int i = 1; i <= gs.PlanCount; ++i) {
        const double d = ShipDistanceToPlanet(gs, i);
        if (d < best && gs.PlanStation(i).value_or(0) != 0) {
            target = i;
            best = d;
        }
    }
    return target;
}

// The opponent is one of the quadrant's ships of the wanted types that can
// be fought, drawn fairly; 0 when there is none.
int DrawOpponent(Game& g, Opponents o) {
    switch (o) {
        case Opponents::Pirates: return PickOpponent(g, {5, 8, 19});
        case Opponents::Traders: return PickOpponent(g, {2, 10, 15, 17});
        case Opponents::None: break;
    }
    return 0;
}

}  // namespace

void EndEncounter(Game& g) {
    GameState& gs = g.gs;
    gs.Experience = gs.Experience.value_or(0) + AwardOf(RunningEvent(gs));
    BackToFlight(g);
}

void LoseShip(Game& g) {
    GameState& gs = g.gs;
    gs.ShipEvent(EvEncounter).Active = false;
    gs.RunLoopOn = gs.StationLoopOn = gs.EventLoopOn = false;
    gs.MainMenuOn = true;
    gs.NoGameRunning = true;
    PlayTrack(g, FlightMusic);
}

// No station to tow to: the ship stays where it is, nothing is charged
// and nothing docks.
void RescueShip(Game& g, int32_t fee) {
    GameState& gs = g.gs;
    const int target = NearestStation(gs);
    if (target != 0) {
        gs.ShipX = gs.PlanX(target);
        gs.ShipY = gs.PlanY(target);
        TakeFromCash(gs, fee);
        gs.ShipEvent(EvStationVisit).Active = true;
    }
    BackToFlight(g);
}

bool StartFight(Game& g, Opponents opponents) {
    GameState& gs = g.gs;
    const int opponent = DrawOpponent(g, opponents);
    if (opponent == 0) return false;
    gs.ShipEvent(EvEncounter).Active = false;
    gs.EventLoopOn = false;
    gs.OppShip = static_cast<int16_t>(opponent);
    d_FightLoop(g);
    return true;
}

}  // namespace qv

/*
 * Checks a GameState read from a save before it may replace the running game. SavedGameValid
 * requires the screen flags of flight, then GameIndexesValid, which chains six groups of range
 * tests over the ship, components, quadrant, crew, missions and bridge buttons. The && chain stops
 * at the first group that fails. Component rows are looked up in the running game's catalogue, not
 * in the loaded state.
 */
#include "game/save_check.h"

#include <cmath>

namespace qv {

namespace {

bool In(double v, double lo, double hi) { return v >= lo && v <= hi; }
// An empty VarNum is tested as 0, so it passes any range that contains 0.
bool In(const VarNum& v, double lo, double hi) { return In(v.value_or(0), lo, hi); }

// Table bounds of what the saved numbers index.
constexpr int MaxPlanets = 250;
constexpr int MaxSpaceObjects = 2000;  // nebula and asteroid-field entries
constexpr int MaxPersons = 144;
constexpr int MaxMissions = 500;
constexpr int MaxHardpoints = 20;
constexpr int MaxSprites = 105;

// A game is saved from the bridge only: in flight, with a game running.
bool ScreenFlagsValid(const GameState& s) {
    return s.RunLoopOn && !s.StationLoopOn && !s.EventLoopOn && !s.NoGameRunning;
}

bool ShipValid(const GameState& s) {
    const int race = s.ShipHullId(1), cls = s.ShipHullId(2);
    const bool noHull = race == 0 && cls == 0;
    // Hull id (0, 0) means no ship; a half-set pair such as (3, 0) fails, since 0 lies outside
    // 1..5.
    return (noHull || (In(race, 1, 7) && In(cls, 1, 5))) && In(s.ShipHardpoints, 0, MaxHardpoints);
}

// A component is the pair (group, item): group 0 is none, anything else
// must name a row of the catalogue.
bool ComponentValid(const GameState& running, int group, int item) {
    if (group == 0) return true;
    // A row counts as existing when its first catalogue field is non-empty.
    return In(group, 1, 7) && !running.CompSpec(group, item, 1).empty();
}

bool ComponentsValid(const GameState& s, const GameState& running) {
    for (int i = 1; i <= MaxHardpoints; ++i)
        if (!ComponentValid(running, s.HardpointComp(i, 1), s.HardpointComp(i, 2))) return false;
    for (int k = 1; k <= 4; ++k)
        if (!ComponentValid(running, s.Unfitted(k, 1), s.Unfitted(k, 2))) return false;
    return true;
}

bool QuadrantValid(const GameState& s) {
    if (!In(s.QuadNum, 1, 4) || !In(s.PlanCount, 0, MaxPlanets)) return false;
    if (!In(s.NebCount, 0, MaxSpaceObjects) || !In(s.AstCount, 0, MaxSpaceObjects)) return false;
    // Every slot up to MaxPlanets is tested, not only the first PlanCount, so unused slots must
    // hold in-range values too; NebType is tested only over these 250 indexes.
    for (int i = 1; i <= MaxPlanets; ++i) {
        if (!In(s.PlanType(i), 0, 10) || !In(s.PlanSize(i), 0, 5) || !In(s.PlanRace(i), 0, 7) ||
            !In(s.PlanSociety(i), 0, 9) || !In(s.PlanPicNo(i), 0, MaxSprites) || !In(s.NebType(i), 0, 4))
            return false;
    }
    // Other ships are tested only up to OShipCount, the part the save holds.
    for (int i = 1; i <= s.OShipCount; ++i)
        if (!In(s.OShipType(i), 0, 19)) return false;
    return true;
}

bool CrewValid(const GameState& s) {
    for (int p = 1; p <= 6; ++p)
        if (!In(s.Officer(p).PersonId, 0, MaxPersons)) return false;
    for (int i = 1; i <= MaxPersons; ++i)
        if (!In(s.Person(i).Role, 0, 6)) return false;
    return true;
}

bool MissionsValid(const GameState& s) {
    for (int k = 1; k <= 2; ++k)
        if (!In(s.MissCurrent(k), 0, MaxMissions) || !In(s.MissStatus(k), 0, 3)) return false;
    for (int i = 1; i <= MaxMissions; ++i) {
        const MissRec& m = s.MissSpec(i);
        if (!In(m.Commodity, 0, 14) || !In(m.TargetStation, 0, MaxPlanets)) return false;
    }
    return true;
}

bool BridgeValid(const GameState& s) {
    // All fifteen buttons of each of the six posts are tested, since buttons.sav stores every one
    // of them.
    for (int c = 1; c <= 6; ++c)
        for (int b = 1; b <= 15; ++b)
            if (!In(s.ButtState(c, b), 0, 2)) return false;
    return In(s.EventSlot, 0, 11);
}

}  // namespace

bool GameIndexesValid(const GameState& s, const GameState& running) {
    return ShipValid(s) && ComponentsValid(s, running) && QuadrantValid(s) && CrewValid(s) && MissionsValid(s) &&
           BridgeValid(s);
}

bool SavedGameValid(const GameState& loaded, const GameState& running) {
    return ScreenFlagsValid(loaded) && GameIndexesValid(loaded, running);
}

}  // namespace qv

#pragma once
// Small rules the officer console and the orders share: where the cursor
// is, what lies within reach of the ship, and what the viewer is doing.
#include "state/game.h"
#include "state/nearby.h"

namespace qv {

// Officer posts, the first index of every per-officer table.
enum OfficerPost : int { PostNav = 1, PostCom = 2, PostTac = 3, PostMed = 4, PostSci = 5, PostEng = 6 };
inline constexpr int OfficerPosts = 6;
// Buttons 1..10 make up a bar.
inline constexpr int BarButtons = 10;

// Button states.
inline constexpr int16_t ButtIdle = 0, ButtOn = 1, ButtDisabled = 2;

// Viewer modes.
enum ViewerMode : int16_t {
    ViewSpace = 0,
    ViewNearPlanet = 1,
    ViewEnteringOrbit = 2,
    ViewInOrbit = 3,
    ViewLeavingOrbit = 4,
    ViewHailOpening = 5,
    ViewHail = 6,
    ViewHailClosing = 7,
};

// The ship is entering orbit, in orbit or leaving it.
inline bool OrbitManoeuvre(const GameState& gs) {
    return gs.ScreenMode == ViewEnteringOrbit || gs.ScreenMode == ViewInOrbit || gs.ScreenMode == ViewLeavingOrbit;
}

// The sensors run at full power.
inline bool SensorsPowered(const GameState& gs) { return gs.EnergySensorLevel.value_or(0) >= 100; }

// Debris and pods are within reach of the tractor beam, the docking
// clamps and the scanners at less than 20 units.
inline constexpr double ObjectReach = 20;
inline bool DebrisInReach(const GameState& gs, int j) {
    return ShipDistance(gs, gs.DebrisX(j), gs.DebrisY(j)) < ObjectReach;
}
inline bool PodInReach(const GameState& gs, int j) { return ShipDistance(gs, gs.PodX(j), gs.PodY(j)) < ObjectReach; }
inline constexpr int DebrisSlots = 50;

// The other ship in communication, 0 none. Every slot 1..500 is a ship.
inline bool Hailing(const GameState& gs) { return gs.HailShip != 0; }

}  // namespace qv

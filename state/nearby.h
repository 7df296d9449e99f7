#pragma once
// Where the player's ship is, relative to what lies around it.
#include <cmath>

#include "state/game_state.h"

namespace qv {

// Euclidean distance from the player's ship to the world point (x, y).
inline double ShipDistance(const GameState& gs, double x, double y) {
    return std::hypot(gs.ShipX.value_or(0) - x, gs.ShipY.value_or(0) - y);
}

inline double ShipDistanceToPlanet(const GameState& gs, int k) {
    return ShipDistance(gs, gs.PlanX(k).value_or(0), gs.PlanY(k).value_or(0));
}

// The planet the ship is at: the first planet 1..PlanCount whose centre is
// closer to the ship than its width less `margin`; 0 when none is.
inline int DockedPlanet(const GameState& gs, double margin = 0) {
    for (int k = 1; k <= gs.PlanCount; ++k)
        if (ShipDistanceToPlanet(gs, k) < gs.PlanWidth(k).value_or(0) - margin) return k;
    return 0;
}

}  // namespace qv

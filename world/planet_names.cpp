/*
 * Copies the planet name table into the game state, skipping index 0 and empty entries.
 */
#include "world/planet_names.h"

#include <string>

namespace qv {

void FillPlanNames(GameState& gs) {
    for (int i = 1; i < static_cast<int>(std::size(PlanetNames)); ++i)
        if (!PlanetNames[i].empty()) gs.PlanName(i) = std::string(PlanetNames[i]);
}

}  // namespace qv

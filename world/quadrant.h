#pragma once
#include "state/game.h"

namespace qv {

// Generates quadrant Quadrant (1..4) and loads its backdrop.
void RandomizeQuad(Game& g, int Quadrant);

// Where a debris or a cargo pod may lie: not strictly inside any nebula of
// the quadrant (a border counts as outside) and at least 50 units from every
// planet centre.
bool ClearOfNebulasAndPlanets(const GameState& gs, double x, double y);

// A coordinate drawn anywhere in the quadrant at least 100 units from its
// edges (100..QuadSize-101), in whole units.
double ObjectCoordinate(Game& g);

}  // namespace qv

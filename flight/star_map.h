#pragma once
// The quadrant on the star map: the two star layers, the sensor circle
// round the ship and its switch, and the planets (charted ones with their
// sprite and info box, uncharted ones as blips near the sensor range).
#include "state/game.h"

namespace qv {

void DrawStars(Game& g);
void DrawSensorRange(Game& g);
void DrawPlans(Game& g);
void CheckSensorRange(Game& g);

}  // namespace qv

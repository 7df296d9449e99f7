#pragma once
#include "shell/game.h"

namespace qv {

// Makes the planets of quadrant Quadrant: positions, races, stations, types,
// sprites, societies, pirate bases, ore, names, station stock and prices, and
// in the first quadrant the ship's start at a HUMAN station.
void RandomizePlans(Game& g, int Quadrant);

// Races: 1..6 the peoples, 7 the pirates.
enum Race : int { Human = 1, Hagel = 2, Lagew = 3, Jaytees = 4, Markeen = 5, WootAm = 6, Pirates = 7 };

}  // namespace qv

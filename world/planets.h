#pragma once
#include <cstdint>

#include "state/game.h"

namespace qv {

// Makes the planets of quadrant Quadrant: positions, races, stations, types,
// sprites, societies, pirate bases, ore, names, station stock and prices, and
// in the first quadrant the ship's start at a HUMAN station.
void RandomizePlans(Game& g, int Quadrant);

// The sprite and size (1 very small .. 5 huge) of a planet of type 1..10 for
// the random value r: of two outcomes the first up to 0.5, of three the first
// up to 0.33, the last from 0.66 on.
struct PlanetLook {
    int16_t Sprite;
    int16_t Size;
};
PlanetLook PlanetLookFor(int type, double r);

// Races: 1..6 the peoples, 7 the pirates.
enum Race : int { Human = 1, Hagel = 2, Lagew = 3, Jaytees = 4, Markeen = 5, WootAm = 6, Pirates = 7 };

}  // namespace qv

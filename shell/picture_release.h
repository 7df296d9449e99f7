#pragma once
#include <string>

#include "state/game.h"

namespace qv {

// Releases the station screen's pictures on leaving a station and at the
// start of every fight; the terminal buttons, the dealer's and guilds'
// strips and the pictures the sections load on demand stay until replaced.
void UnloadStationBitmaps(Game& g);

// Releases the fight screen's pictures when a fight ends or is left; the
// loading picture and the static band stay for the next set to replace.
void UnloadFightBitmaps(Game& g);

// Releases every picture of every screen (shutdown): every picture field,
// every entry of every picture array, and every portrait of the roster.
void Kraj(Game& g);

}  // namespace qv

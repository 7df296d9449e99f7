#pragma once
#include <string>

#include "state/game.h"

namespace qv {

// Music tracks 2..5: 2 the menu and fights, 3 stations and encounters,
// 4 flight, 5 hails.
// Starts track Track from its beginning (again, when it already plays).
void PlayTrack(Game& g, int Track);
// Stops the music.
void StopTrack(Game& g);

}  // namespace qv

#pragma once
#include <string>

#include "shell/game.h"

namespace qv {

void PlayTrack(Game& g, int Track);
void StopTrack(Game& g);

}  // namespace qv

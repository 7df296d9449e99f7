#pragma once
// TEMPORARY: neighbours' procedures not yet on main.
#include "shell/game.h"
namespace qv {
void AddDebris(Game& g);
void CheckVirus(Game& g);
}  // namespace qv

#pragma once
#include "state/game.h"

namespace qv {

// The logo clip at start-up.
void Tessivar(Game& g);
// The intro and the credits, from the main menu.
void PlayIntro(Game& g);
void PlayCredits(Game& g);

}  // namespace qv

#pragma once
#include <string>

#include "shell/game.h"

namespace qv {

// Shows the finished frame and leaves the back buffer black.
void FlipBuffers(Game& g);
// Shows StoryPic(Pic) full screen until a mouse button is pressed.
void DrawSingle(Game& g, int Pic);

}  // namespace qv

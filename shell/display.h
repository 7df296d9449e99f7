#pragma once
#include <string>

#include "state/game.h"

namespace qv {

// The display device and the sound device, once at start-up.
void InicializeDirectDraw(Game& g);

// Shows the finished frame and leaves the back buffer black. A frame that
// cannot be shown is simply not shown: the next pass flips again.
void FlipBuffers(Game& g);

// Shows StoryPic(Pic) full screen until a mouse button is pressed. The
// press ends the wait and goes no further; keys and timers are handled
// meanwhile as in any screen.
void DrawSingle(Game& g, int Pic);

}  // namespace qv

#pragma once
#include <string>

#include "shell/game.h"

namespace qv {

// Loads a bitmap (a path as the game writes it, "\\gfx\\...") into a picture;
// counts the load and draws the loading screen during a batch. A missing or
// broken file gives no picture.
PicturePtr LoadBitmapIntoDXS(Game& g, const std::string& BMPFile);

}  // namespace qv

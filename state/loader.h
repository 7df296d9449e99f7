#pragma once
#include <string>

#include "state/game.h"

namespace qv {

// Loads a bitmap (a path as the game writes it, "\\gfx\\...") into a picture;
// counts the load and, from the sixth load of a batch on, draws the loading
// screen. A missing or broken file gives no picture and still counts.
PicturePtr LoadBitmapIntoDXS(Game& g, const std::string& BMPFile);

// The loading screen: LoadingPic with the progress bar of the batch in
// LoadMode, shown at once (not paced).
void DrawProgressBar(Game& g);

// Width of the progress bar after LoadCount loads of the batch LoadMode, at
// most the full bar; 0 when LoadMode names no batch.
int ProgressBarWidth(int LoadMode, int LoadCount);

}  // namespace qv

#pragma once
#include "state/game.h"

namespace qv {

// The window's load: logo clip, devices, menu music, start flags, start-up
// pictures; the top-level loop then runs the main menu.
void Form_Load(Game& g);
// The window's key handler (Windows virtual-key codes): Escape opens the
// main menu over any screen, the arrows move the star-map view.
void Form_KeyDown(Game& g, int keyCode);
// The shutdown: releases every picture, sound and device, stops the music
// and unwinds to the top-level loop (throws GameUnloaded), which ends.
[[noreturn]] void Form_Unload(Game& g);

}  // namespace qv

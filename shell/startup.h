#pragma once
#include "shell/game.h"

namespace qv {

// The window's load: devices, start flags, start-up pictures, main menu.
void Form_Load(Game& g);
// The window's key handler (Windows virtual-key codes).
void Form_KeyDown(Game& g, int keyCode);
// The shutdown: releases everything and ends the top-level loop.
void Form_Unload(Game& g);

}  // namespace qv

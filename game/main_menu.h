#pragma once
#include "state/game.h"

namespace qv {

// One pass of the main menu's loop: the menu frame, the cursor, the
// window's messages (where a choice is made), the flip.
void b_MainMenuPass(Game& g);
// Draws the title and the six buttons, the one under the cursor lit.
void b_DrawMainMenu(Game& g);
// The main menu's click handling.
void CheckMenuMouseDown(Game& g);

// The button (1..6) whose band holds screen row y, or 0 for none: the title
// strip and the band limits belong to no button.
int MenuButtonAt(int y);

}  // namespace qv

#pragma once
// What the side panels of the other ships share: the 6 x 6 panel font and
// the cursor as a panel reads it.
#include <string_view>

#include "shell/game.h"

namespace qv {

// The panel's top-left corner on the bridge; every side panel is 130 x 130.
constexpr int PanelX = 380, PanelY = 277, PanelSize = 130;

// Panel font colour rows.
enum PanelColour : int { PanelPlain = 0, PanelHighlight = 1, PanelHostile = 2, PanelNeutral = 3 };

// Draws `text` in the panel font, its j-th character (from 1) at
// x0 + j * pitch, from colour row `row`.
void DrawPanelText(Game& g, int x0, int y, std::string_view text, int row, int pitch = 6);
// Draws side-panel background n (PanelPic) at the panel's place, opaque.
void DrawPanelBack(Game& g, int n);
// Reads the mouse position afresh into CursorPos.
void ReadCursorPos(Game& g);

}  // namespace qv

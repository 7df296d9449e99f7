#pragma once
// What the side panels of the other ships share: their place on the bridge,
// the background, and the panel font at a pitch of its own.
#include <string_view>

#include "shell/small_font.h"

namespace qv {

// The panel's top-left corner on the bridge; every side panel is 130 x 130.
constexpr int PanelX = 380, PanelY = 277, PanelSize = 130;

// The colour row of the neutral standing, beside the font's own rows.
constexpr int RowNeutral = 3;

// Character j of `text` (counted from 1) at (x0 + pitch * j, y): the
// narrow columns of the trade list set their figures 5 pixels apart.
void DrawPanelText(Game& g, int x0, int y, std::string_view text, int row, int pitch);
// Draws side-panel background n (PanelPic) at the panel's place, opaque.
void DrawPanelBack(Game& g, int n);

}  // namespace qv

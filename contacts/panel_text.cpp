/*
 * Draws text in the 6 by 6 small font, blits a side-panel background at the panel's fixed place,
 * and copies the platform's cursor position into the game state.
 */
#include "contacts/panel_text.h"

#include "shell/text.h"

namespace qv {

void DrawPanelText(Game& g, int x0, int y, std::string_view text, int row, int pitch) {
    const FontSheet font{g.gs.SmallFontPic.get(), 6, 6};
    // Starting at x0 + pitch puts the first glyph one pitch right of x0: with x0 400 and pitch 6
    // it lands at 406.
    DrawGlyphs(g.platform.BackBuffer(), font, row, x0 + pitch, y, text, pitch);
}

void DrawPanelBack(Game& g, int n) {
    BltFast(g.platform.BackBuffer(), PanelX, PanelY, g.gs.PanelPic(n).get(), SrcRect{0, 0, PanelSize, PanelSize},
            BlitMode::Opaque);
}

void ReadCursorPos(Game& g) {
    const Point at = g.platform.CursorPos();
    g.gs.CursorPos = {at.x, at.y};
}

}  // namespace qv

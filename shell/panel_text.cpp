/*
 * Draws side-panel text and backgrounds onto the back buffer.
 */
#include "shell/panel_text.h"

namespace qv {

void DrawPanelText(Game& g, int x0, int y, std::string_view text, int row, int pitch) {
    // Starting at x0 + pitch puts character 1 at x0 + pitch; with x0 100 and pitch 5 the
    // characters fall at 105, 110, and so on.
    DrawGlyphs(g.platform.BackBuffer(), SmallFont(g.gs), row, x0 + pitch, y, text, pitch);
}

void DrawPanelBack(Game& g, int n) {
    BltFast(g.platform.BackBuffer(), PanelX, PanelY, g.gs.PanelPic(n).get(), SrcRect{0, 0, PanelSize, PanelSize},
            BlitMode::Opaque);
}

}  // namespace qv

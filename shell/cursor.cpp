/*
 * Reads the mouse into CursorPos and blits the cursor there, shrinking the source rectangle at the
 * right and bottom edges.
 */
#include "shell/cursor.h"

#include <algorithm>

namespace qv {

namespace {
constexpr int CursorSize = 23;
}

void a_DrawCursor(Game& g) {
    GameState& gs = g.gs;
    const Point at = g.platform.CursorPos();
    gs.CursorPos = {at.x, at.y};
    // With at.x = ScreenWidth - 5 the width becomes 5, so the blit stops at the screen's last
    // column.
    const SrcRect rect{0, 0, std::min(CursorSize, ScreenWidth - at.x), std::min(CursorSize, ScreenHeight - at.y)};
    BltFast(g.platform.BackBuffer(), at.x, at.y, gs.CursorPic.get(), rect, BlitMode::Keyed);
}

}  // namespace qv

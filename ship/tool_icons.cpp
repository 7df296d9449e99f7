// The lit looks of the four tool spots at the top of the bridge.
#include "ship/ship_systems.h"

namespace qv {

namespace {

constexpr int IconY = 4, IconW = 12, IconH = 15;
constexpr int SensorX = 375, GridX = 404, ShipViewX = 433, DestViewX = 462;

void Icon(Game& g, int index, int x) {
    BltFast(g.platform.BackBuffer(), x, IconY, g.gs.ToolIconPic(index).get(), SrcRect{0, 0, IconW, IconH},
            BlitMode::Opaque);
}

// The view buttons light while the cursor, as the bridge last read it, is over them.
bool Over(const CursorPoint& c, int x) { return c.X >= x && c.X < x + IconW && c.Y >= IconY && c.Y < IconY + IconH; }

}  // namespace

void DrawToolsIcons(Game& g) {
    const GameState& gs = g.gs;
    if (gs.GridOn) Icon(g, 2, GridX);
    if (gs.SensorRangeOn) Icon(g, 1, SensorX);
    if (Over(gs.CursorPos, ShipViewX)) Icon(g, 3, ShipViewX);
    if (Over(gs.CursorPos, DestViewX)) Icon(g, 4, DestViewX);
}

}  // namespace qv

// The animated frame round the other ship that a click on the map would
// pick: it closes in once, then pulses.
#include <cmath>

#include "bridge/officer_console.h"

namespace qv {

namespace {
constexpr int CellW = 50, CellH = 30, CellsPerRow = 6;
constexpr int OffsetX = 11, OffsetY = 8;
constexpr double Step = 0.8;
// Past this the marker goes back to the first cell of its pulse.
constexpr double LastPosition = 23, PulseStart = 8;
}  // namespace

void DrawShipSelection(Game& g, int tempposx, int tempposy) {
    GameState& gs = g.gs;
    // The column comes from the fraction of SelFrame / 6, so that 8 gives
    // column 1: the pulse starts on cell 7.
    const double perRow = gs.SelFrame / CellsPerRow;
    const int row = static_cast<int>(std::floor(perRow));
    const int column = static_cast<int>(std::floor((perRow - row) * CellsPerRow));
    const SrcRect src{CellW * column, CellH * row, CellW * column + CellW, CellH * row + CellH};
    BltFast(g.platform.BackBuffer(), tempposx - OffsetX, tempposy - OffsetY, gs.SelPic.get(), src, BlitMode::Keyed);
    gs.SelFrame += Step;
    if (gs.SelFrame > LastPosition) gs.SelFrame = PulseStart;
}

}  // namespace qv

#pragma once
// The bridge button table: for each button (officer, button) of the six
// officers' bars, its picture strip, its cell and how it animates.
#include <array>
#include <cstdint>
#include <string_view>

#include "state/game.h"

namespace qv {

struct BridgeButton {
    int16_t officer;  // 1 NAV, 2 COM, 3 TAC, 4 MED, 5 SCI, 6 ENG
    int16_t button;
    std::string_view file;
    int16_t column;  // cell 1..4 across
    int16_t row;     // cell 1..2 down
    int16_t frames;  // 8, or 0 for a blank that never animates
    bool present;    // false: the second button of a shared cell
};

// Each bar has two rows of four 50 x 50 cells.
constexpr int32_t ButtonCellX(int column) { return 140 + 61 * (column - 1); }
constexpr int32_t ButtonCellY(int row) { return 287 + 64 * (row - 1); }
inline constexpr int32_t ButtonSize = 50;
inline constexpr double ButtonHoverSpeed = 0.25;

// The cell a button occupies does not follow from its number, and three
// cells hold two buttons of which one is present at a time (dock/launch,
// orbit/leave orbit, hail/break communications). Blank cells are buttons too.
inline constexpr std::array<BridgeButton, 51> BridgeButtons = {{
    {1, 1, "\\gfx\\nav\\01.bmp", 1, 1, 8, true},
    {1, 2, "\\gfx\\nav\\02.bmp", 2, 1, 8, true},
    {1, 3, "\\gfx\\nav\\03.bmp", 3, 1, 8, true},
    {1, 4, "\\gfx\\nav\\04.bmp", 3, 1, 8, false},
    {1, 5, "\\gfx\\nav\\05.bmp", 4, 1, 8, true},
    {1, 6, "\\gfx\\nav\\06.bmp", 4, 1, 8, false},
    {1, 7, "\\gfx\\nav\\07.bmp", 1, 2, 8, true},
    {1, 8, "\\gfx\\nav\\08.bmp", 2, 2, 8, true},
    {1, 9, "\\gfx\\nav\\09.bmp", 3, 2, 8, true},
    {1, 10, "\\gfx\\bb.bmp", 4, 2, 8, true},
    {2, 1, "\\gfx\\comm\\01.bmp", 1, 1, 8, true},
    {2, 2, "\\gfx\\comm\\02.bmp", 1, 1, 8, false},
    {2, 3, "\\gfx\\comm\\03.bmp", 2, 1, 8, true},
    {2, 4, "\\gfx\\comm\\04.bmp", 3, 1, 8, true},
    {2, 5, "\\gfx\\comm\\05.bmp", 1, 2, 8, true},
    {2, 6, "\\gfx\\comm\\06.bmp", 2, 2, 8, true},
    {2, 7, "\\gfx\\bb.bmp", 4, 2, 8, true},
    {2, 8, "\\gfx\\comm\\08.bmp", 4, 1, 8, true},
    {2, 9, "\\gfx\\bb.bmp", 3, 2, 0, true},
    {3, 1, "\\gfx\\tac\\01.bmp", 1, 1, 8, true},
    {3, 2, "\\gfx\\tac\\02.bmp", 2, 1, 8, true},
    {3, 3, "\\gfx\\tac\\03.bmp", 3, 1, 8, true},
    {3, 4, "\\gfx\\tac\\04.bmp", 4, 1, 8, true},
    {3, 5, "\\gfx\\bb.bmp", 4, 2, 8, true},
    {3, 8, "\\gfx\\tac\\06.bmp", 1, 2, 8, true},
    {3, 9, "\\gfx\\bb.bmp", 2, 2, 0, true},
    {3, 10, "\\gfx\\bb.bmp", 3, 2, 0, true},
    {4, 1, "\\gfx\\med\\01.bmp", 1, 1, 8, true},
    {4, 2, "\\gfx\\med\\02.bmp", 2, 1, 8, true},
    {4, 3, "\\gfx\\bb.bmp", 4, 2, 8, true},
    {4, 4, "\\gfx\\med\\04.bmp", 3, 1, 8, true},
    {4, 5, "\\gfx\\bb.bmp", 4, 1, 0, true},
    {4, 6, "\\gfx\\bb.bmp", 1, 2, 0, true},
    {4, 7, "\\gfx\\bb.bmp", 2, 2, 0, true},
    {4, 8, "\\gfx\\bb.bmp", 3, 2, 0, true},
    {5, 1, "\\gfx\\sci\\01.bmp", 1, 1, 8, true},
    {5, 2, "\\gfx\\sci\\02.bmp", 2, 1, 8, true},
    {5, 3, "\\gfx\\sci\\03.bmp", 3, 1, 8, true},
    {5, 4, "\\gfx\\sci\\04.bmp", 4, 1, 8, true},
    {5, 5, "\\gfx\\sci\\05.bmp", 1, 2, 8, true},
    {5, 6, "\\gfx\\sci\\06.bmp", 4, 2, 8, true},
    {5, 7, "\\gfx\\sci\\07.bmp", 2, 2, 8, true},
    {5, 8, "\\gfx\\sci\\08.bmp", 3, 2, 8, true},
    {6, 1, "\\gfx\\eng\\01.bmp", 1, 1, 8, true},
    {6, 2, "\\gfx\\eng\\02.bmp", 2, 1, 8, true},
    {6, 3, "\\gfx\\eng\\03.bmp", 4, 2, 8, true},
    {6, 4, "\\gfx\\eng\\04.bmp", 3, 1, 8, true},
    {6, 5, "\\gfx\\bb.bmp", 4, 1, 0, true},
    {6, 6, "\\gfx\\bb.bmp", 1, 2, 0, true},
    {6, 7, "\\gfx\\bb.bmp", 2, 2, 0, true},
    {6, 8, "\\gfx\\bb.bmp", 3, 2, 0, true},
}};

// Builds the table anew: every entry of every officer is cleared first, so
// nothing of an earlier game's bars survives; then the 51 buttons get their
// strips (51 loads) and values, all at rest and hidden.
void DefineButtons(Game& g);

}  // namespace qv

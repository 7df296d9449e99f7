#pragma once
// The side panel of the bridge: a 130 x 130 square at (380, 277) that the
// open officer panel fills every pass, with texts in the small panel font
// and 105-pixel bars.
#include <string>
#include <string_view>

#include "shell/panel_text.h"
#include "shell/small_font.h"
#include "state/game.h"

namespace qv {

constexpr int PanelGlyph = SmallGlyph;  // cells of the panel font are 6 x 6
constexpr int PanelBarX = 385;          // every bar starts here
constexpr int PanelBarWidth = 105;

// The seventeen backgrounds by the panel they belong to.
enum PanelBack : int {
    BackMaintenance = 4,
    BackEnergy = 5,
    BackCargo = 6,
    BackCrew = 7,
    BackMedical = 8,
    BackTreatment = 9,
    BackStatus = 10,
    BackGuilds = 12,
    BackResearch = 14,
    BackSoftware = 15,
    BackSpecial = 16,
    BackUnfitted = 17,
};

// Colour rows of the panel font.
enum PanelRow : int { RowText = 0, RowMarked = 1, RowWarning = 2 };

// Draws `text` in colour row `row` with its first character at x0 + 6.
inline void DrawPanelText(Game& g, std::string_view text, int x0, int y, int row) {
    DrawSmallText(g, x0, y, text, row);
}
// A bar at (385, y): the empty bar, then `fill` pixels of the full one.
void DrawPanelBar(Game& g, int y, int fill);
// Only the fill, over whatever lies there.
void DrawPanelBarFill(Game& g, int y, int fill);

// Where a text starts: centred on c (its middle falls at c + 6), or with
// its last character's cell at r.
inline int CentredX0(int c, std::string_view text) { return c - 3 * static_cast<int>(text.size()); }
inline int RightAlignedX0(int r, std::string_view text) { return r - PanelGlyph * static_cast<int>(text.size()); }

// A text in upper case, as every panel and report shows catalogue names.
std::string UCase(std::string_view text);

}  // namespace qv

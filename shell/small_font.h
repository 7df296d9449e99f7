#pragma once
// Text in the bridge's 6 x 6 font (lists, panels, readouts, captions).
#include <string_view>

#include "shell/text.h"
#include "state/game.h"

namespace qv {

constexpr int SmallGlyph = 6;

// The font's colour rows: plain, highlighted, hostile, neutral, list.
enum SmallFontRow : int { RowPlain = 0, RowLit = 1, RowHostile = 2, RowList = 4 };

inline FontSheet SmallFont(const GameState& gs) { return {gs.SmallFontPic.get(), SmallGlyph, SmallGlyph}; }

// Character j of `text` (counted from 1) at (x0 + 6j, y).
inline void DrawSmallText(Game& g, int x0, int y, std::string_view text, int row = RowPlain) {
    DrawGlyphs(g.platform.BackBuffer(), SmallFont(g.gs), row, x0 + SmallGlyph, y, text);
}

}  // namespace qv

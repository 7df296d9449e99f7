// Bitmap font sheets rendered from DejaVu Sans Mono in the game's glyph order.
#include <string>

#include "tools/assetgen/painters.h"

namespace qv::assetgen {

namespace {

// The glyph a cell holds, or 0 for none (the blank, or past the order's end).
char32_t CellGlyph(const FontSpec& font, int cell) {
    const int at = font.firstGlyph + cell;
    if (at < 0 || at >= static_cast<int>(font.glyphs.size())) return 0;
    const char32_t ch = font.glyphs[static_cast<size_t>(at)];
    return ch == U' ' ? 0 : ch;
}

}  // namespace

void PaintFont(Canvas& canvas, const Paint& p) {
    const FontSpec& font = *p.asset.font;
    std::u32string printable;
    for (char32_t ch : font.glyphs)
        if (ch != U' ') printable += ch;
    const int px = p.text.CellSize(printable, font.cellW, font.cellH);
    const int across = canvas.Width() / font.cellW, down = canvas.Height() / font.cellH;

    for (int row = 0; row < down; ++row)
        for (int col = 0; col < across; ++col) {
            View cell(canvas, col * font.cellW, row * font.cellH, font.cellW, font.cellH);
            if (font.ramps) {
                // One glyph per row; across it, two ramps of 16 brightness
                // steps (step 0 is black, so a letter not yet revealed is
                // transparent).
                const char32_t ch = CellGlyph(font, row);
                const int ramp = col / 16, step = col % 16;
                if (ch && ramp < static_cast<int>(font.colours.size()))
                    p.text.DrawCellGlyph(cell, ch, px, Shade(font.colours[static_cast<size_t>(ramp)], step / 15.0));
            } else {
                // One colour per row; across it, the glyphs in order.
                const char32_t ch = CellGlyph(font, col);
                if (ch) p.text.DrawCellGlyph(cell, ch, px, font.colours[static_cast<size_t>(row) % font.colours.size()]);
            }
        }
}

}  // namespace qv::assetgen

#pragma once
// Text in the game's bitmap fonts. Every font sheet holds its glyphs in one
// order; a character's cell is its position in that order counted from 1,
// minus 2, so the first cell is the digit 1 and the blank has no cell at all
// (it draws nothing but keeps its place).
#include <string>
#include <string_view>

#include "platform/picture.h"

namespace qv {

// The credits sign of the fonts, one byte in the game's texts.
constexpr char CreditsSign = '\x8A';

// The glyph order of every font but the clock's, and the clock's own.
constexpr std::string_view GlyphOrder = " 1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ.,?!:-()%\x8A+&/ ";
constexpr std::string_view LedGlyphOrder = " 1234567890ABCDEFGJLMNOPRSTUVY";

constexpr int GlyphBlank = -1;   // the blank: no cell, draws nothing
constexpr int GlyphAbsent = -2;  // not in the order: no cell, draws nothing

// The cell number of character c in a glyph order (case-sensitive).
int GlyphCell(char c, std::string_view order = GlyphOrder);

// A font sheet: cells of w x h pixels, cell g of colour row r at (w*g, h*r).
struct FontSheet {
    const Picture* pic = nullptr;
    int w = 0, h = 0;
    std::string_view order = GlyphOrder;
};

// Draws `text` with its first character's cell at (x, y), each next
// character `advance` pixels further right, from colour row `row`, with the
// colour key. Characters without a cell keep their place and draw nothing;
// nothing is clipped but the back buffer's edge.
void DrawGlyphs(Picture& dst, const FontSheet& font, int row, int x, int y, std::string_view text, int advance);
// The same with the advance equal to the cell width.
inline void DrawGlyphs(Picture& dst, const FontSheet& font, int row, int x, int y, std::string_view text) {
    DrawGlyphs(dst, font, row, x, y, text, font.w);
}

// Writes a number as the saved game holds it and the screens show it:
// whole values as integers, others with at most 15 significant digits and
// no trailing zeros.
std::string FormatNumber(double v);

// A number as text in the signed form: a blank before a value of 0 or more,
// a minus sign before a negative one, then the digits and, only when the
// value has a fraction, a point and its decimals (" 1500", "-3", " 2.5").
std::string Str(double v);
// The plain form: the same without the leading blank ("1500").
std::string PlainNum(double v);

}  // namespace qv

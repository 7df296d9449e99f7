/*
 * Draws text with FreeType, both as anti-aliased labels on pictures and as one-bit glyphs in
 * font-sheet cells. The constructor opens the library and the face once. Every measuring and
 * drawing call then goes through Load, which renders a glyph and caches it by character, pixel
 * size and mono flag. If the font did not open, the drawing calls do nothing and the sizing calls
 * fall back to their smallest size.
 */
#include "tools/assetgen/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

namespace qv::assetgen {

namespace {

FT_Face Face(void* f) { return static_cast<FT_Face>(f); }

}  // namespace

TextRenderer::TextRenderer(const std::string& fontFile) {
    FT_Library lib = nullptr;
    // If this fails, library_ and face_ both stay null, so every later call takes its no-font
    // path.
    if (FT_Init_FreeType(&lib) != 0) return;
    library_ = lib;
    FT_Face face = nullptr;
    // library_ is already stored, so the destructor frees the library even when the face fails to
    // open.
    if (FT_New_Face(lib, fontFile.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "assetgen: cannot open font %s; pictures get no text\n", fontFile.c_str());
        return;
    }
    face_ = face;
}

TextRenderer::~TextRenderer() {
    if (face_) FT_Done_Face(Face(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

const TextRenderer::Glyph& TextRenderer::Load(char32_t ch, int px, bool mono) {
    const auto key = std::make_tuple(ch, px, mono);
    auto found = cache_.find(key);
    if (found != cache_.end()) return found->second;

    // The entry is inserted before rendering, so a failed load stays cached as an empty glyph
    // (zero size and advance) and is not retried. References into a std::map stay valid as more
    // glyphs are added.
    Glyph& g = cache_[key];
    if (!face_) return g;
    FT_Face face = Face(face_);
    // The one face serves every size, so the size is set again on each cache miss.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
    const char32_t drawn = ch == kCreditsSign ? U'\u00A2' : ch;
    const FT_Int32 flags = FT_LOAD_RENDER | (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT);
    if (FT_Load_Char(face, drawn, flags) != 0) return g;

    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    g.width = static_cast<int>(bm.width);
    g.rows = static_cast<int>(bm.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    // The advance is in 26.6 fixed point; for example, 640 >> 6 gives 10 pixels.
    g.advance = static_cast<int>(slot->advance.x >> 6);
    g.coverage.resize(static_cast<size_t>(g.width) * g.rows);
    for (int y = 0; y < g.rows; ++y) {
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < g.width; ++x) {
            const bool monoBits = bm.pixel_mode == FT_PIXEL_MODE_MONO;
            // Mono bitmaps pack eight pixels a byte, high bit first. For x = 10 that reads byte 1,
            // bit 5, and the result is widened to 0 or 255.
            const uint8_t v = monoBits ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0) : row[x];
            g.coverage[static_cast<size_t>(y) * g.width + x] = v;
        }
    }
    return g;
}

int TextRenderer::CapHeight(int px) { return Load(U'H', px, true).rows; }

int TextRenderer::Measure(std::string_view text, int px) {
    int w = 0;
    // The cast through unsigned char keeps bytes above 127 from turning into huge negative code
    // points.
    for (char c : text) w += Load(static_cast<unsigned char>(c), px, false).advance;
    return w;
}

void TextRenderer::Draw(View& view, int x, int y, std::string_view text, int px, Rgb colour, bool mono) {
    if (!face_) return;
    // The baseline sits a cap height plus max(1, px/8) below y; at px 10 that gap is 1.
    const int baseline = y + CapHeight(px) + std::max(1, px / 8);
    int pen = x;
    for (char c : text) {
        const Glyph& g = Load(static_cast<unsigned char>(c), px, mono);
        for (int gy = 0; gy < g.rows; ++gy)
            for (int gx = 0; gx < g.width; ++gx) {
                const uint8_t a = g.coverage[static_cast<size_t>(gy) * g.width + gx];
                if (a) view.Blend(pen + g.left + gx, baseline - g.top + gy, colour, a / 255.0);
            }
        pen += g.advance;
    }
}

void TextRenderer::DrawCentred(View& view, int cx, int cy, std::string_view text, int px, Rgb colour, bool mono) {
    const int h = CapHeight(px) + std::max(1, px / 8);
    Draw(view, cx - Measure(text, px) / 2, cy - h / 2, text, px, colour, mono);
}

int TextRenderer::FitSize(std::string_view text, int maxW, int maxH, int largest) {
    if (!face_) return 6;
    // Sizes are tried from largest downward. Each size needs the width to fit and the cap height
    // plus a quarter of px to fit the height; if none does, the answer is 6.
    for (int px = largest; px > 6; --px)
        if (Measure(text, px) <= maxW && CapHeight(px) + px / 4 <= maxH) return px;
    return 6;
}

int TextRenderer::CellSize(std::u32string_view glyphs, int cellW, int cellH) {
    if (!face_) return 6;
    // The search starts at four times the cell height and keeps a spare row below the capitals.
    for (int px = 4 * cellH; px > 4; --px) {
        bool fits = CapHeight(px) <= cellH - 1;
        for (char32_t ch : glyphs)
            if (fits) fits = Load(ch, px, true).width <= cellW;
        if (fits) return px;
    }
    return 4;
}

void TextRenderer::DrawCellGlyph(View& cell, char32_t ch, int px, Rgb colour) {
    if (!face_) return;
    const Glyph& g = Load(ch, px, true);
    const int cap = CapHeight(px);
    // Capitals sit centred in the rows above the last, which keeps room for a
    // comma's tail.
    const int pad = (cell.Height() - cap) / 2;
    // For an 8-row cell with cap height 5, pad is 1 and the baseline is row 6, which leaves rows
    // below it for descenders.
    const int baseline = pad + cap;
    const int x0 = (cell.Width() - g.width) / 2;
    for (int gy = 0; gy < g.rows; ++gy)
        for (int gx = 0; gx < g.width; ++gx)
            if (g.coverage[static_cast<size_t>(gy) * g.width + gx]) cell.Plot(x0 + gx, baseline - g.top + gy, colour);
}

}  // namespace qv::assetgen

#pragma once
// Text from DejaVu Sans Mono through FreeType: smooth labels for pictures and
// crisp one-bit glyphs for the game's bitmap font sheets.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/assetgen/canvas.h"

namespace qv::assetgen {

constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// The game's own credits sign sits where the glyph order has "Š"; it is drawn
// as a cent-like mark.
constexpr char32_t kCreditsSign = U'\u0160';

class TextRenderer {
public:
    explicit TextRenderer(const std::string& fontFile = kDefaultFontFile);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when the font could not be opened: labels are then left out.
    bool Ready() const { return face_ != nullptr; }

    // Width in pixels of an ASCII text at the given pixel size.
    int Measure(std::string_view text, int px);
    // Draws text with its top-left corner at (x, y); `mono` gives hard-edged
    // pixels, which read better at small sizes.
    void Draw(View& view, int x, int y, std::string_view text, int px, Rgb colour, bool mono = false);
    void DrawCentred(View& view, int cx, int cy, std::string_view text, int px, Rgb colour, bool mono = false);
    // The largest pixel size at which `text` fits within maxW × maxH (at least 6).
    int FitSize(std::string_view text, int maxW, int maxH, int largest = 96);

    // Font sheets: the pixel size at which every glyph of `glyphs` fits a
    // cellW × cellH cell, and one glyph drawn into its cell.
    int CellSize(std::u32string_view glyphs, int cellW, int cellH);
    void DrawCellGlyph(View& cell, char32_t ch, int px, Rgb colour);

private:
    struct Glyph {
        int width = 0, rows = 0, left = 0, top = 0, advance = 0;
        std::vector<uint8_t> coverage;  // 0..255 per pixel
    };
    const Glyph& Load(char32_t ch, int px, bool mono);
    int CapHeight(int px);

    void* library_ = nullptr;  // FT_Library
    void* face_ = nullptr;     // FT_Face
    std::map<std::tuple<char32_t, int, bool>, Glyph> cache_;
};

}  // namespace qv::assetgen

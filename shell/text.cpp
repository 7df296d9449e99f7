#include "shell/text.h"

#include "game/save_format.h"

namespace qv {

int GlyphCell(char c, std::string_view order) {
    const size_t at = order.find(c);
    if (at == std::string_view::npos) return GlyphAbsent;
    return static_cast<int>(at) - 1;
}

void DrawGlyphs(Picture& dst, const FontSheet& font, int row, int x, int y, std::string_view text, int advance) {
    if (!font.pic) return;
    for (char c : text) {
        const int g = GlyphCell(c, font.order);
        if (g >= 0) {
            const SrcRect src{font.w * g, font.h * row, font.w * (g + 1), font.h * (row + 1)};
            BltFast(dst, x, y, font.pic, src, BlitMode::Keyed);
        }
        x += advance;
    }
}

std::string PlainNum(double v) { return FormatNumber(v); }

std::string Str(double v) { return v < 0 ? PlainNum(v) : " " + PlainNum(v); }

}  // namespace qv

#include "shell/text.h"

#include <charconv>
#include <cmath>

namespace qv {

namespace {

// A whole value digit for digit: no point and no exponent, whatever its size.
std::string WholeNumber(double v) {
    char buf[400];  // the largest value has 309 digits
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0);
    return std::string(buf, res.ptr);
}

}  // namespace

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

std::string FormatNumber(double v) {
    if (!std::isfinite(v) || v == 0) return "0";  // -0 too: no sign on nothing
    if (v == std::trunc(v)) return WholeNumber(v);
    // Fifteen significant digits, no trailing zeros. From 1E15 on they leave
    // a whole value, written as such; below 1E-4 the exponent is negative
    // (2.5E-07), which the reader takes as it is.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string text(buf, res.ptr);
    double shown = 0;
    std::from_chars(text.data(), text.data() + text.size(), shown);
    if (shown == std::trunc(shown)) return WholeNumber(shown);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

std::string PlainNum(double v) { return FormatNumber(v); }

std::string Str(double v) { return v < 0 ? PlainNum(v) : " " + PlainNum(v); }

}  // namespace qv

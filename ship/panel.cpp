#include "ship/panel.h"

#include <algorithm>
#include <cctype>

#include "shell/text.h"

namespace qv {

void DrawPanelBack(Game& g, int index) {
    BltFast(g.platform.BackBuffer(), PanelLeft, PanelTop, g.gs.PanelPic(index).get(),
            SrcRect{0, 0, PanelSize, PanelSize}, BlitMode::Opaque);
}

void DrawPanelText(Game& g, std::string_view text, int x0, int y, int row) {
    const FontSheet font{g.gs.SmallFontPic.get(), PanelGlyph, PanelGlyph};
    DrawGlyphs(g.platform.BackBuffer(), font, row, x0 + PanelGlyph, y, text);
}

namespace {
constexpr int BarHeight = 4;
}

void DrawPanelBar(Game& g, int y, int fill) {
    BltFast(g.platform.BackBuffer(), PanelBarX, y, g.gs.MaintSlider2Pic.get(), SrcRect{0, 0, PanelBarWidth, BarHeight},
            BlitMode::Keyed);
    DrawPanelBarFill(g, y, fill);
}

void DrawPanelBarFill(Game& g, int y, int fill) {
    fill = std::min(fill, PanelBarWidth);
    if (fill > 0)
        BltFast(g.platform.BackBuffer(), PanelBarX, y, g.gs.MaintSliderPic.get(), SrcRect{0, 0, fill, BarHeight},
                BlitMode::Keyed);
}

std::string UCase(std::string_view text) {
    std::string s(text);
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace qv

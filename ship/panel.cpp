/*
 * Panel bars are drawn from two slider pictures: the empty one across the full 105-pixel width,
 * then the full one cut to the fill width over it. UCase upper-cases text one byte at a time
 * through unsigned char, so any byte value is valid for toupper.
 */
#include "ship/panel.h"

#include <algorithm>
#include <cctype>


namespace qv {

namespace {
constexpr int BarHeight = 4;
}

void DrawPanelBar(Game& g, int y, int fill) {
    BltFast(g.platform.BackBuffer(), PanelBarX, y, g.gs.MaintSlider2Pic.get(), SrcRect{0, 0, PanelBarWidth, BarHeight},
            BlitMode::Keyed);
    DrawPanelBarFill(g, y, fill);
}

void DrawPanelBarFill(Game& g, int y, int fill) {
    // Fills above the bar width are cut to 105, so 100 % scaled by 1.05 exactly fills it. A fill
    // of zero or less draws nothing.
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

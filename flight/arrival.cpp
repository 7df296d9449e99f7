/*
 * Draws the ship's distance to its destination, in tens rounded down, as small text beside the
 * ship on the map.
 */
#include "flight/arrival.h"

#include <cmath>

#include "flight/map_window.h"
#include "shell/small_font.h"
#include "state/nearby.h"

namespace qv {

void DrawDistance(Game& g) {
    GameState& gs = g.gs;
    const double n = std::floor(ShipDistance(gs, gs.DestX.value_or(0), gs.DestY.value_or(0)) / 10);
    // Distance 29 gives 2, nothing drawn; 30 gives 3.
    if (n <= 2) return;
    const std::string text = Str(n);
    const double x = MapX(gs, gs.ShipX.value_or(0)) + 15, y = MapY(gs, gs.ShipY.value_or(0)) + 15;
    // Shown whole or not at all.
    if (y < 26 || x < MapLeft || x + SmallGlyph * static_cast<double>(text.size()) > 513 || y + SmallGlyph > 265)
        return;
    DrawSmallText(g, Pixel(x), Pixel(y), text);
}

}  // namespace qv

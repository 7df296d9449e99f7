#pragma once
// The space trade list that takes the hail panel's place while trading.
#include <cstdint>
#include <string_view>

#include "state/game.h"

namespace qv {

// The whole panel: background, fourteen rows, EXIT TRADE and the footer.
void DrawTradeList(Game& g);
// One commodity row p (0..13): the name or price caption, the merchant's
// stock, the four arrows and the hold.
void DrawTradeList2(Game& g, int Row, std::string_view Caption, int16_t StockAmount, int16_t HoldAmount);

}  // namespace qv

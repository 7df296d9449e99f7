#pragma once
// The commodity exchange (station section 3): fourteen rows, one a
// commodity, with the station's stock, what the station pays, the name,
// what the player pays and the player's cargo; the cash and free hold
// below; sell ten, sell one, buy one and buy ten beside each row.
#include <array>
#include <string_view>

#include "state/game.h"

namespace qv {

inline constexpr int Commodities = 14;
extern const std::array<std::string_view, Commodities> CommodityNames;

// The row band of commodity k (1..14) that holds y, 0 for none.
int CommodityRowAt(int y);
// What the player pays for one unit at a station price P: a tenth more,
// rounded down, and one credit more below 10.
double PlayerPrice(double P);

void a_DrawCommodityNames(Game& g);
void a_DrawStockStates(Game& g);
void a_DrawStockPrices(Game& g);
void a_DrawCashCargo(Game& g);

void a_CheckMouseDown3(Game& g);

}  // namespace qv

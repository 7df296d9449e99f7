#pragma once
// The fourteen commodities as the merchant in space trades them: the row's
// short name, the merchant's stock, and the base price the merchant asks and
// pays. The hold counter of row p is CargoHold[p] (game/player_fields.h).
#include <array>
#include <cstdint>
#include <string_view>

#include "state/player_fields.h"

namespace qv {

struct TradeGood {
    std::string_view ShortName;
    int16_t GameState::*Stock;
    VarNum GameState::*Price;
    int StockRoll;  // the merchant carries 0..StockRoll-1 units half the time; 0: never any
};

inline constexpr std::array<TradeGood, 14> TradeGoods = {{
    {"FOOD", &GameState::HailStockFood, &GameState::CommodityPriceFood, 40},
    {"WATER", &GameState::HailStockWater, &GameState::CommodityPriceWater, 70},
    {"ORE", &GameState::HailStockOre, &GameState::CommodityPriceOre, 30},
    {"SLAVES", &GameState::HailStockSlaves, &GameState::CommodityPriceSlaves, 0},
    {"FIRE ARMS", &GameState::HailStockFireArms, &GameState::CommodityPriceFireArms, 0},
    {"RADIOAC", &GameState::HailStockRadioactive, &GameState::CommodityPriceRadioactive, 5},
    {"CHEMS", &GameState::HailStockChemicals, &GameState::CommodityPriceChemicals, 4},
    {"COMP", &GameState::HailStockComputers, &GameState::CommodityPriceComputers, 40},
    {"MACH", &GameState::HailStockMachinery, &GameState::CommodityPriceMachinery, 10},
    {"DRUGS", &GameState::HailStockDrugs, &GameState::CommodityPriceDrugs, 2},
    {"MEDICS", &GameState::HailStockMedicals, &GameState::CommodityPriceMedicals, 30},
    {"MINERAL", &GameState::HailStockGems, &GameState::CommodityPriceGems, 3},
    {"PLASTICS", &GameState::HailStockPlastics, &GameState::CommodityPricePlastics, 0},
    {"ALCOHOL", &GameState::HailStockAlcohol, &GameState::CommodityPriceAlcohol, 5},
}};
static_assert(TradeGoods.size() == CargoHold.size());

// Row p (0..13) of the trade list lies at y = 286 + 7p.
constexpr int TradeRowY(int p) { return 286 + 7 * p; }

}  // namespace qv

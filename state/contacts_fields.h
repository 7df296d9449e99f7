#pragma once
// Fields of other ships, hails and space trade.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct ContactsFields {
    // Standing with races 1..7; 50 at a new game and kept in no range.
    Table<int16_t, 0, 7> RaceRelation;
    // The space-trade list with a merchant is open.
    bool TradeOpen = false;
    // The option lines of the hail dialogue on the side panel.
    Table<std::string, 0, 30> PanelLine;
    // The goods of the merchant in communication, in commodity order; one
    // set serves every merchant and is rolled afresh when trading opens.
    int16_t HailStockFood = 0, HailStockWater = 0, HailStockOre = 0, HailStockSlaves = 0, HailStockFireArms = 0,
            HailStockRadioactive = 0, HailStockChemicals = 0, HailStockComputers = 0, HailStockMachinery = 0,
            HailStockDrugs = 0, HailStockMedicals = 0, HailStockGems = 0, HailStockPlastics = 0,
            HailStockAlcohol = 0;
};

}  // namespace qv

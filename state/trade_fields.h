#pragma once
// Fields of the station market and the shipyard.
#include <cstdint>
#include <string>

#include "platform/picture.h"
#include "state/numeric.h"
#include "state/table.h"

namespace qv {

struct TradeFields {
    // Fitted hull: (1) race 1..7, (2) class 1..5 of the hull catalogue; 0 = none.
    Table<int16_t, 0, 2> ShipHullId;
    int16_t ShipHullMax = 0;     // hull points of the fitted hull
    VarNum ShipHull;             // hull points now
    int16_t ShipCarryFree = 0;   // free component weight
    int16_t ShipHardpoints = 0;  // hardpoints of the fitted hull
    int16_t CargoFree = 0;       // free hold units
    // Component on hardpoint i: (i, 1) group 1..7 (0 = free), (i, 2) item.
    Table2<int16_t, 0, 20, 0, 2> HardpointComp;

    // The ship dealer's selected item and open tab, 0 for none.
    int16_t DealerSel = 0;
    int16_t DealerGroup = 0;
    // The dealer's offers of the docked station: (group 1..7, row 1..3) the
    // item on sale, 0 none. Set on docking, not saved.
    Table2<int16_t, 0, 10, 0, 10> StationEquip;
    // The turning picture of the selected item: frame 0..35 in half steps,
    // carried on from one item to the next.
    double CompAnimFrame = 0;

    // Base prices of the fourteen commodities, set at a new game, never changed.
    VarNum CommodityPriceFood, CommodityPriceWater, CommodityPriceOre, CommodityPriceSlaves,
        CommodityPriceFireArms, CommodityPriceRadioactive, CommodityPriceChemicals, CommodityPriceComputers,
        CommodityPriceMachinery, CommodityPriceDrugs, CommodityPriceMedicals, CommodityPriceGems,
        CommodityPricePlastics, CommodityPriceAlcohol;
};

}  // namespace qv

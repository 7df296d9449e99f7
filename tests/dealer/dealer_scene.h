#pragma once
// The ship dealer opened from the lobby of the hand-made quadrant's station,
// with the screen points a player clicks.
#include <initializer_list>
#include <utility>

#include "shell/sound.h"
#include "tests/station/docked.h"
#include "world/catalogue.h"

namespace qv::test {

// The tabs, by the value they give DealerGroup.
inline Point TabPoint(int tab) {
    switch (tab) {
        case 10: return {296, 176};
        case 7: return {424, 176};
        case 6: return {550, 176};
        case 1: return {296, 198};
        case 4: return {424, 198};
        case 2: return {550, 198};
        case 3: return {296, 222};
        case 5: return {424, 222};
        default: return {550, 222};  // 9, the spares
    }
}
// Hardpoint row i (1..15); row 0 is the hull line.
inline Point HardpointRow(int i) { return {100, 252 + 9 * i}; }
inline constexpr Point HullLine{100, 252};
// Row r (1..10) of the open tab's list.
inline Point StockRow(int r) { return {420, 252 + 27 * r}; }
// The action strips.
inline constexpr Point SellStrip{262, 320};
inline constexpr Point RepairStrip{288, 320};
inline constexpr Point SellSpareStrip{564, 320};
inline constexpr Point BuyStrip{590, 320};  // fit on the spares tab

// The hulls of the hand-made quadrant's HUMAN station, by list row.
inline constexpr int Explorer = 1, Merchant = 2, Warrior = 3, Knox = 4;

struct AtDealer : Docked {
    explicit AtDealer(int planet = HomeStation) : Docked(planet) {
        ToWelcome();
        Open("SHIP DEALER");
    }

    // Clicks a tab, then a row of its list.
    void Choose(int tab, int row) {
        Click(TabPoint(tab));
        Click(StockRow(row));
    }
    void BuyHull(int row) {
        Choose(10, row);
        Click(BuyStrip);
    }
    // Buys the item in `row` of component tab `group` `times` times.
    void BuyComp(int group, int row, int times = 1) {
        Choose(group, row);
        for (int i = 0; i < times; ++i) Click(BuyStrip);
    }
    void SellHardpoint(int i) {
        Click(HardpointRow(i));
        Click(SellStrip);
    }

    // Sounds played since the last look.
    std::vector<std::pair<int, int>> NewSounds() {
        auto s = h.SoundsPlayed();
        h.ClearCalls();
        return s;
    }
};

using Sounds = std::vector<std::pair<int, int>>;

}  // namespace qv::test

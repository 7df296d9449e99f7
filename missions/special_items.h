#pragma once
// The special items of the guild halls (pages 2 to 4) and of a pirate
// station's lounge (page 5): what each list row sells, for how much, and
// what its purchase does beyond owning it.
#include <span>
#include <string_view>

#include "state/game.h"

namespace qv {

struct SpecialItem {
    std::string_view name;
    bool GameState::*owned;
    double price;
    int noMoneyChannel;   // channel of SndNoMoney when the cash is short
    bool clickOnChoice;   // a chosen row clicks
    bool clickOnPurchase; // a purchase clicks
    int extraHold;        // hold units the purchase adds to CargoFree
};

// The items of page 2..5; empty for any other page.
std::span<const SpecialItem> SpecialItemsOf(int Guild);

// Buys item `row` (from 1) of page `Guild` when the cash covers it and it
// is not owned yet: the price paid, the flag set, the hold widened. Plays
// its sounds; true when bought.
bool BuySpecialItem(Game& g, int Guild, int row);

}  // namespace qv

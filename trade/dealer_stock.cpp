// What the dealer of the docked station sells: components by quadrant and
// race, hulls by race, and the list of the open tab.
#include <array>
#include <string>

#include "state/nearby.h"
#include "terminal/terminal.h"
#include "trade/dealer_rules.h"
#include "trade/ship_dealer.h"

namespace qv {

namespace {

constexpr int PirateRace = 7;
constexpr int Groups = 7;
constexpr int OffersPerGroup = 3;
constexpr int ListedHullClasses = 4;  // the pirates' own class is never for sale
constexpr int ListRows = 10;

// One row of the stock table: the quadrants and the race it serves, and
// per group 1..7 the items on offer in list order (0 ends a group's list).
struct StockRow {
    int firstQuad, lastQuad, race;
    std::array<std::array<int, OffersPerGroup>, Groups> items;
};

// Weapons, computers, missile launchers, power plants, drives, scanners,
// shields. Any other quadrant and race has nothing on offer.
constexpr std::array<StockRow, 9> StockTable = {{
    {1, 1, 1, {{{1}, {1}, {1, 3}, {1}, {1}, {1}, {1}}}},
    {1, 1, 2, {{{3, 4}, {2}, {4}, {2}, {3, 4}, {2}, {3}}}},
    {2, 3, 1, {{{1, 2}, {1}, {1, 2, 3}, {1}, {1, 2}, {1}, {1, 2}}}},
    {2, 2, 2, {{{3, 4}, {2}, {4, 5}, {2, 3}, {3}, {2}, {3}}}},
    {2, 2, 3, {{{5}, {3, 4}, {6}, {4}, {5}, {3}, {4, 5}}}},
    {3, 4, 4, {{{6, 7}, {4}, {7, 8}, {5}, {6}, {3}, {7}}}},
    {3, 3, 5, {{{9}, {5}, {6}, {4}, {5}, {4}, {8}}}},
    {4, 4, 6, {{{10, 11}, {6}, {10, 11}, {6}, {7}, {5}, {9, 10}}}},
    {1, 4, 7, {{{8}, {}, {9}, {7}, {8}, {}, {6}}}},
}};

constexpr int ListX = 352;
constexpr int ListTop = 248;
constexpr int ListRowGap = 27;

bool OnStockRow(Point at, int r) {
    const int top = ListTop + ListRowGap * r;
    return 350 < at.x && at.x < 500 && top < at.y && at.y < top + 9;
}

// The text of list row r of the open tab, empty for an empty row.
std::string ListText(const GameState& gs, int r) {
    const int tab = gs.DealerGroup;
    if (IsComponentTab(tab)) {
        // The first empty offer ends the list.
        for (int s = 1; s <= r; ++s)
            if (gs.StationEquip(tab, s) == 0) return {};
        return UpperCase(gs.CompSpec(tab, gs.StationEquip(tab, r), 1));
    }
    if (tab == TabSpares) {
        if (r > SpareSlots || gs.Unfitted(r, 1) == 0) return {};
        return UpperCase(gs.CompSpec(gs.Unfitted(r, 1), gs.Unfitted(r, 2), 1));
    }
    if (tab == TabHulls) {
        const int c = OfferedHullClass(gs, r);
        return c ? gs.HullName(StationRace(gs), c) : std::string();
    }
    return {};
}

}  // namespace

int StationRace(const GameState& gs) {
    const int k = DockedPlanet(gs);
    return k ? gs.PlanRace(k) : 0;
}

int OfferedHullClass(const GameState& gs, int row) {
    const int race = StationRace(gs);
    if (race == PirateRace || row < 1) return 0;
    int n = 0;
    for (int c = 1; c <= ListedHullClasses; ++c)
        if (!gs.HullName(race, c).empty() && ++n == row) return c;
    return 0;
}

void a_DetermineStationEquip(Game& g) {
    GameState& gs = g.gs;
    for (int group = 0; group <= 10; ++group)
        for (int slot = 0; slot <= 10; ++slot) gs.StationEquip(group, slot) = 0;
    const int race = StationRace(gs);
    for (const StockRow& row : StockTable) {
        if (row.race != race || gs.QuadNum < row.firstQuad || gs.QuadNum > row.lastQuad) continue;
        for (int group = 1; group <= Groups; ++group)
            for (int slot = 1; slot <= OffersPerGroup; ++slot)
                gs.StationEquip(group, slot) = static_cast<int16_t>(row.items[group - 1][slot - 1]);
        return;
    }
}

void a_DrawStationEquip(Game& g) {
    const GameState& gs = g.gs;
    for (int r = 1; r <= ListRows; ++r) {
        const std::string text = ListText(gs, r);
        if (text.empty()) continue;
        const bool chosen = gs.DealerSel == SelListRow + r;
        const int look = chosen ? ChosenRow : OnStockRow(ReadCursor(g), r) ? RevealedLit : Revealed;
        DrawTermText(g, text, ListX, ListTop + ListRowGap * r, r, look);
    }
}

std::string ListRowPicture(const GameState& gs, int r) {
    const int tab = gs.DealerGroup;
    if (IsComponentTab(tab) && gs.StationEquip(tab, r) != 0) return CompPicture(tab, gs.StationEquip(tab, r));
    if (tab == TabSpares && r <= SpareSlots && gs.Unfitted(r, 1) != 0)
        return CompPicture(gs.Unfitted(r, 1), gs.Unfitted(r, 2));
    if (tab == TabHulls)
        if (const int c = OfferedHullClass(gs, r)) return HullPicture(StationRace(gs), c);
    return {};
}

std::string CompPicture(int group, int item) {
    return "\\gfx\\station\\comps\\" + std::to_string(group) + "_" + std::to_string(item) + ".bmp";
}

std::string HullPicture(int race, int cls) {
    return "\\gfx\\station\\comps\\10_" + std::to_string(race) + "_" + std::to_string(cls) + ".bmp";
}

}  // namespace qv

// The commodity exchange as drawn: the table typed in letter by letter, the
// row under the mouse lit across all five columns.
#include <string>

#include "shell/text.h"
#include "state/nearby.h"
#include "state/player_fields.h"
#include "terminal/sections.h"
#include "terminal/terminal.h"
#include "trade/commodity_exchange.h"

namespace qv {

namespace {

constexpr int RowTop = 119;
constexpr int RowGap = 19;
constexpr int BandTop = 113;  // row k's band: strictly between 113 + 19(k - 1) and 133 + 19(k - 1)
constexpr int BandHeight = 20;

// Right edges of the right-aligned columns, and the centre of the names.
constexpr int StockRight = 80;
constexpr int StationPaysRight = 205;
constexpr int NameCentre = 314;
constexpr int PlayerPaysRight = 464;
constexpr int CargoRight = 594;

constexpr int FiguresY = 435;
constexpr int CashRight = 100;
constexpr int FreeHoldRight = 224;

int Top(int k) { return RowTop + RowGap * (k - 1); }

// Draws a row's text ending at x `right`, lit while the row is under the mouse.
void DrawRightAligned(Game& g, const std::string& text, int right, int k, bool lit) {
    DrawTermText(g, text, right - TermAdvance * (static_cast<int>(text.size()) + 1), Top(k), k,
                 lit ? RevealedLit : Revealed);
}

bool Lit(Game& g, int k) { return CommodityRowAt(ReadCursor(g).y) == k; }

}  // namespace

const std::array<std::string_view, Commodities> CommodityNames = {
    "FOOD SUPPLIES",       "WATER AND OTHER FLUIDS", "ORE DEPOSIT",       "SLAVE LABOUR",
    "PERSONAL FIRE ARMS",  "RADIOACTIVE MATERIALS",  "CHEMICAL COMPONENTS", "COMPUTER TECHNOLOGY",
    "MACHINERY & TOOLS",   "DRUGS & NARCOTICS",      "MEDICAL SUPPLIES",  "GEMS & VALUABLE STONES",
    "PLASTIC MATERIAL",    "ALCOHOL",
};

int CommodityRowAt(int y) {
    for (int k = 1; k <= Commodities; ++k) {
        const int top = BandTop + RowGap * (k - 1);
        if (top < y && y < top + BandHeight) return k;
    }
    return 0;
}

double PlayerPrice(double P) {
    const double price = IntPart(1.1 * P);
    return price < 10 ? price + 1 : price;
}

void a_DrawCommodityNames(Game& g) {
    for (int k = 1; k <= Commodities; ++k) {
        const std::string_view name = CommodityNames[static_cast<size_t>(k - 1)];
        const int len = static_cast<int>(name.size());
        DrawTermText(g, name, NameCentre - 3 * len - TermAdvance, Top(k), k, Lit(g, k) ? RevealedLit : Revealed);
    }
}

void a_DrawStockStates(Game& g) {
    const GameState& gs = g.gs;
    const StockRec& stock = gs.StationStock(DockedPlanet(gs));
    for (int k = 1; k <= Commodities; ++k) {
        const bool lit = Lit(g, k);
        DrawRightAligned(g, Str(stock.Of(k)), StockRight, k, lit);
        DrawRightAligned(g, PlainNum(gs.*CargoHold[static_cast<size_t>(k - 1)]), CargoRight, k, lit);
    }
}

void a_DrawStockPrices(Game& g) {
    const GameState& gs = g.gs;
    const StationPriceRec& price = gs.StationPrice(DockedPlanet(gs));
    for (int k = 1; k <= Commodities; ++k) {
        const bool lit = Lit(g, k);
        const double P = price.Of(k);
        DrawRightAligned(g, Str(P), StationPaysRight, k, lit);
        // Below 10 the player's price has a credit added and loses its sign place.
        const double pays = PlayerPrice(P);
        DrawRightAligned(g, IntPart(1.1 * P) < 10 ? PlainNum(pays) : Str(pays), PlayerPaysRight, k, lit);
    }
}

void a_DrawCashCargo(Game& g) {
    const GameState& gs = g.gs;
    const std::string cash = Str(IntPart(gs.Cash.value_or(0)));
    const std::string free = Str(gs.CargoFree);
    DrawStationText(g, cash, CashRight - StationFontW * (static_cast<int>(cash.size()) + 1), FiguresY);
    DrawStationText(g, free, FreeHoldRight - StationFontW * (static_cast<int>(free.size()) + 1), FiguresY);
}

}  // namespace qv

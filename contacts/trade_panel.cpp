// The space trade list: per commodity the merchant's stock, the sell
// arrows, the name (the price while the cursor rests on it), the buy arrows
// and the hold; below, EXIT TRADE and the player's cash and free space.
#include "contacts/trade_panel.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "shell/panel_text.h"
#include "contacts/trade_goods.h"
#include "shell/text.h"

namespace qv {

namespace {

constexpr int TradePanel = 11;
constexpr int ExitTradeY = 386, FooterY = 395;

// The arrows of a row by picture: 1 buy one, 2 buy ten, 3 sell ten, 4 sell one.
constexpr int ArrowX[] = {0, 469, 479, 399, 409};

bool OnName(const CursorPoint& at, int p) {
    return at.X > 419 && at.X < 469 && at.Y > TradeRowY(p) && at.Y < TradeRowY(p) + 7;
}

// A caption that reads as a number above zero is a price.
bool IsPrice(std::string_view caption) {
    const std::string s(caption);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    return end != s.c_str() && *end == '\0' && v > 0;
}

int Length(std::string_view s) { return static_cast<int>(s.size()); }

}  // namespace

void DrawTradeList2(Game& g, int Row, std::string_view Caption, int16_t StockAmount, int16_t HoldAmount) {
    const int y = TradeRowY(Row);
    if (IsPrice(Caption)) {
        const std::string price = CreditsSign + std::string(Caption);
        DrawSmallText(g, 437 - 3 * Length(price), y, price, RowLit);
    } else {
        DrawSmallText(g, 437 - 3 * Length(Caption), y, Caption);
    }
    const std::string hold = Str(HoldAmount);
    DrawPanelText(g, 507 - 6 * Length(hold), y, hold, RowPlain, 5);
    DrawPanelText(g, 373, y, Str(StockAmount), RowPlain, 5);
    for (int a = 1; a <= 4; ++a)
        BltFast(g.platform.BackBuffer(), ArrowX[a], y, g.gs.ArrowPic(a).get(), SrcRect{0, 0, 6, 6}, BlitMode::Keyed);
}

void DrawTradeList(Game& g) {
    GameState& gs = g.gs;
    DrawPanelBack(g, TradePanel);
    for (int p = 0; p < static_cast<int>(TradeGoods.size()); ++p) {
        const TradeGood& good = TradeGoods[static_cast<size_t>(p)];
        const std::string caption =
            OnName(gs.CursorPos, p) ? Str((gs.*good.Price).value_or(0)) : std::string(good.ShortName);
        DrawTradeList2(g, p, caption, gs.*good.Stock, gs.*CargoHold[static_cast<size_t>(p)]);
    }
    const std::string footer =
        CreditsSign + Str(std::floor(gs.Cash.value_or(0))) + "   SPACE:" + Str(gs.CargoFree);
    DrawSmallText(g, 439 - 3 * Length(footer), FooterY, footer);
    DrawSmallText(g, 409, ExitTradeY, "EXIT TRADE", RowHostile);
}

}  // namespace qv

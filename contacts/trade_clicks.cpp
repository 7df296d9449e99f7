// The arrows of the space trade list: buy or sell one or ten units of a
// commodity with the merchant, at the base price both ways. Every arrow
// clicks; a trade the rules refuse changes nothing. Goods never go into a
// hold that has no room for them, never cost more than the cash, and never
// move out of the hold on a buy.
#include <algorithm>
#include <cmath>

#include "contacts/contacts.h"
#include "contacts/trade_goods.h"
#include "shell/sound.h"

namespace qv {

namespace {

enum class Arrow { None, BuyOne, BuyTen, SellOne, SellTen };

// Row k takes the clicks strictly between its top edge and 6 pixels down.
bool OnRow(int y, int k) { return y > TradeRowY(k) && y < TradeRowY(k) + 6; }

Arrow ArrowAt(int x) {
    if (x > 469 && x < 479) return Arrow::BuyOne;
    if (x > 479 && x < 489) return Arrow::BuyTen;
    if (x > 409 && x < 419) return Arrow::SellOne;
    if (x > 399 && x < 409) return Arrow::SellTen;
    return Arrow::None;
}

// The units the cash pays for at `price`; none when the cash is short or
// below zero.
int Affordable(double cash, double price) {
    if (!(price > 0) || cash < price) return 0;
    return static_cast<int>(std::min(std::floor(cash / price), 32767.0));
}

// The units a buy-ten click takes: ten when stock, cash and room allow,
// else as many as the cash and the room allow of a stock of ten or more,
// else a merchant's last few units when the cash and the room would take ten.
int BuyTenUnits(int stock, double cash, double price, int room) {
    if (stock >= 10) return std::min({10, Affordable(cash, price), room});
    if (cash >= 10 * price && room >= 10) return stock;
    return 0;
}

// Moves u units into the hold (u below zero out of it) against the cash.
// A trade whose figures would not fit their counters is refused whole, so
// that goods and money always add up.
void Trade(GameState& gs, size_t row, int u) {
    if (u == 0) return;
    int16_t& hold = gs.*CargoHold[row];
    int16_t& stock = gs.*TradeGoods[row].Stock;
    int16_t newHold = hold, newStock = stock, newFree = gs.CargoFree;
    if (!Add(newHold, u) || !Add(newStock, -u) || !Add(newFree, -u)) return;
    hold = newHold;
    stock = newStock;
    gs.CargoFree = newFree;
    gs.Cash = gs.Cash.value_or(0) - u * (gs.*TradeGoods[row].Price).value_or(0);
}

int UnitsFor(const GameState& gs, size_t row, Arrow arrow) {
    const int hold = gs.*CargoHold[row];
    const int stock = gs.*TradeGoods[row].Stock;
    const double price = (gs.*TradeGoods[row].Price).value_or(0);
    const double cash = gs.Cash.value_or(0);
    const int room = std::max<int>(gs.CargoFree, 0);
    switch (arrow) {
        case Arrow::BuyOne: return (stock >= 1 && Affordable(cash, price) >= 1 && room >= 1) ? 1 : 0;
        case Arrow::BuyTen: return BuyTenUnits(stock, cash, price, room);
        case Arrow::SellOne: return hold >= 1 ? -1 : 0;
        case Arrow::SellTen: return hold > 0 ? -std::min(hold, 10) : 0;
        case Arrow::None: break;
    }
    return 0;
}

}  // namespace

void CheckTradeSel(Game& g) {
    GameState& gs = g.gs;
    const Arrow arrow = ArrowAt(gs.CursorPos.X);
    if (arrow == Arrow::None) return;
    for (size_t row = 0; row < TradeGoods.size(); ++row) {
        if (!OnRow(gs.CursorPos.Y, static_cast<int>(row))) continue;
        PlaySoundEffect(g, SndReport, 2);
        Trade(gs, row, UnitsFor(gs, row, arrow));
        return;
    }
}

}  // namespace qv

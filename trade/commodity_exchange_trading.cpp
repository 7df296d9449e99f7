// The commodity exchange's clicks: the exit back to the lobby, and the
// four trade zones of each row. A trade moves units between the docked
// station's stock and the hold, and money at the station's price; nothing
// is ever made from nothing: every unit taken is paid for, no count leaves
// 0..32767, and the free hold moves with the goods.
#include <algorithm>
#include <array>
#include <limits>

#include "shell/sound.h"
#include "state/nearby.h"
#include "state/player_fields.h"
#include "terminal/sections.h"
#include "terminal/terminal.h"
#include "trade/commodity_exchange.h"

namespace qv {

namespace {

constexpr int CountLimit = std::numeric_limits<int16_t>::max();

struct XZone {
    int left, right;  // open bounds
    bool Has(int x) const { return left < x && x < right; }
};
constexpr XZone SellTen{98, 117}, SellOne{125, 139}, BuyOne{494, 508}, BuyTen{516, 535};

// The refusal sounds of the sell zones with nothing to sell: (sound, channel).
struct SellRefusal {
    int sellTen[2];
    int sellOne[2];
};
constexpr std::array<SellRefusal, Commodities> SellRefusals = {{
    {{8, 1}, {8, 2}},  // food
    {{8, 1}, {8, 1}}, {{8, 1}, {8, 1}}, {{8, 1}, {8, 1}}, {{8, 1}, {8, 1}}, {{8, 1}, {8, 1}},
    {{8, 1}, {8, 1}}, {{8, 1}, {8, 1}},
    {{8, 1}, {8, 7}},  // machinery
    {{8, 1}, {8, 1}}, {{8, 1}, {8, 1}},
    {{8, 1}, {4, 1}},  // gems
    {{4, 1}, {8, 1}},  // plastic
    {{8, 1}, {8, 1}},
}};

// One row's trade at the docked station.
struct Trade {
    Game& g;
    int16_t& hold;   // C: units aboard
    int16_t& stock;  // S: units at the station
    double P;        // what the station pays a unit

    GameState& gs() { return g.gs; }
    double Cash() { return gs().Cash.value_or(0); }

    void Completed() { PlaySoundEffect(g, SndClick, 1); }
    void Refused(const int (&sound)[2]) { PlaySoundEffect(g, sound[0], sound[1]); }

    // Moves n units from the station into the hold for `charge` credits.
    void Take(int n, double charge) {
        Completed();
        hold = static_cast<int16_t>(hold + n);
        stock = static_cast<int16_t>(stock - n);
        gs().CargoFree = static_cast<int16_t>(gs().CargoFree - n);
        gs().Cash = Cash() - charge;
    }

    // Sells up to `most` units, as many as are aboard and the station's
    // count can hold.
    void Sell(int most, const int (&refusal)[2]) {
        const int n = std::min({most, static_cast<int>(hold), CountLimit - stock, CountLimit - gs().CargoFree});
        if (n <= 0) return Refused(refusal);
        Completed();
        gs().CargoFree = static_cast<int16_t>(gs().CargoFree + n);
        hold = static_cast<int16_t>(hold - n);
        stock = static_cast<int16_t>(stock + n);
        gs().Cash = Cash() + n * P;
    }

    void RefuseBuy(double charge) {
        if (stock <= 0)
            PlaySoundEffect(g, SndNegative, 1);
        else if (Cash() - charge - 1 < 0)
            PlaySoundEffect(g, SndNoMoney, 7);
        else
            PlaySoundEffect(g, SndHoldFull, 7);
    }

    void BuyOneUnit() {
        const double price = PlayerPrice(P);
        // One credit more than the price shown must be in hand (the price
        // itself below a station price of 10, whose credit is in the price).
        const double needed = IntPart(1.1 * P) + 1;
        if (stock >= 1 && gs().CargoFree > 0 && hold < CountLimit && Cash() - needed >= 0) return Take(1, price);
        RefuseBuy(IntPart(1.1 * P));
    }

    void BuyTenUnits() {
        const int S = stock, F = gs().CargoFree;
        const double cash = Cash();
        const double shown = PlayerPrice(P);
        const bool tenAffordable = cash - 11 * P - 1 >= 0;
        // As many units as the cash pays for at the price shown.
        const int affordable = std::max(0, static_cast<int>(IntPart(cash / shown)));
        int n = 0;
        double charge = 0;
        if (S >= 10 && F >= 10 && tenAffordable) {
            n = 10, charge = 11 * P;  // ten units cost eleven times the station's price
        } else if (S < 10 && F >= 10 && tenAffordable) {
            n = std::min(S, affordable), charge = n * shown;  // what is left at the station
        } else if (S >= 10 && F >= 10) {
            // Money short for ten: the cash is counted in units at a tenth
            // above the station's price, and those are charged at the
            // station's price.
            const double counted = 1.1 * P;
            n = counted > 0 ? std::min(10, std::max(0, static_cast<int>(IntPart(cash / counted)))) : 0;
            charge = n * P;
            // Not even one unit: the exchange clicks as for a trade, and nothing moves.
            if (n == 0 && cash >= 0) return Completed();
        } else if (S >= 10 && F > 0 && F < 10 && tenAffordable) {
            n = F, charge = F * P + 1;  // the hold's last room
        }
        if (n <= 0 || hold > CountLimit - n) return RefuseBuy(std::max(charge, shown));
        Take(n, charge);
    }
};

}  // namespace

void a_CheckMouseDown3(Game& g) {
    GameState& gs = g.gs;
    const int p = DockedPlanet(gs);
    const Point at = ReadCursor(g);

    if (OnSectionExit(at)) BackToLobby(g);

    const int k = CommodityRowAt(at.y);
    if (k == 0) return;
    // Away from any station there is nobody to trade with.
    if (p == 0) {
        if (SellTen.Has(at.x) || SellOne.Has(at.x) || BuyOne.Has(at.x) || BuyTen.Has(at.x))
            PlaySoundEffect(g, SndNegative, 1);
        return;
    }
    Trade t{g, gs.*CargoHold[static_cast<size_t>(k - 1)], gs.StationStock(p).Of(k), gs.StationPrice(p).Of(k)};
    const SellRefusal& refusal = SellRefusals[static_cast<size_t>(k - 1)];
    if (SellTen.Has(at.x)) t.Sell(10, refusal.sellTen);
    else if (SellOne.Has(at.x)) t.Sell(1, refusal.sellOne);
    else if (BuyOne.Has(at.x)) t.BuyOneUnit();
    else if (BuyTen.Has(at.x)) t.BuyTenUnits();
}

}  // namespace qv

#include "state/cash.h"

namespace qv {

double TakeFromCash(GameState& gs, double amount) {
    const double cash = gs.Cash.value_or(0);
    if (cash > amount) {
        gs.Cash = cash - amount;
        return amount;
    }
    if (cash <= 0) return 0;  // a fine never raises the money
    gs.Cash = 0.0;
    return cash;
}

}  // namespace qv

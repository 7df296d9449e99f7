#include "ship/allotment.h"

#include <cmath>

namespace qv {

namespace {
constexpr double PixelsPerUnit = 1.05;
constexpr int BarStart = 385;
}  // namespace

Allotment AllotFromPool(double allot, double pool, double wanted, double cost) {
    const double change = wanted - allot;
    const double price = change * cost;
    if (pool - price > 0) return {wanted, pool - price};
    if (pool >= 0) {
        // Nothing to buy with, or nothing that costs: the row keeps what it has.
        if (cost == 0) return {allot, 0};
        return {allot + pool / cost, 0};
    }
    // The pool is overdrawn: only a lowering goes through, as far as asked.
    if (change >= 0) return {allot, pool};
    return {wanted, pool - price};
}

int BarPercent(int x) { return static_cast<int>(std::floor((x - BarStart) / PixelsPerUnit)); }
int BarPower(int x) { return static_cast<int>(std::floor((x - BarStart) / PixelsPerUnit * 2)); }

}  // namespace qv

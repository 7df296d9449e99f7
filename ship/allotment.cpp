#include "ship/allotment.h"

#include <cmath>

namespace qv {

namespace {
constexpr double PixelsPerUnit = 1.05;
constexpr int BarStart = 385;
}  // namespace

Allotment AllotFromPool(double allot, double pool, double wanted, double cost) {
    const double price = (wanted - allot) * cost;
    if (pool - price > 0) return {wanted, pool - price};
    // Nothing that costs: the row keeps what it has.
    if (cost == 0) return {allot, 0};
    // The row takes what is left; an overdrawn pool is made good from the
    // row, however the click asked.
    return {allot + pool / cost, 0};
}

int BarPercent(int x) { return static_cast<int>(std::floor((x - BarStart) / PixelsPerUnit)); }
int BarPower(int x) { return static_cast<int>(std::floor((x - BarStart) / PixelsPerUnit * 2)); }

}  // namespace qv

#pragma once
// The rule of every allotment bar (repair time, power, treatment time): a
// click asks for a value, and the pool of what is not allotted pays for the
// change at `cost` a unit (lowering pays back into the pool).
namespace qv {

struct Allotment {
    double allot;
    double pool;
};

// What the row and the pool hold after a click asking for `wanted`. A pool
// that can cover the change and keep something gives it; otherwise the row
// takes what is left in the pool and the pool is empty. An overdrawn pool
// (more time allotted than the officer gives) so takes its deficit from the
// clicked row, which can leave that row below 0: such a row shows no bar,
// does no work and counts for the pool until time is allotted to it again.
Allotment AllotFromPool(double allot, double pool, double wanted, double cost);

// The value a click at screen column x asks of a 105-pixel bar of 100 units
// (0 at x 386 up to 99 at x 489), or of 200 units for the power bars.
int BarPercent(int x);
int BarPower(int x);

// Bars take clicks from x 386 to 489.
constexpr bool OnBar(int x) { return x > 385 && x < 490; }

}  // namespace qv

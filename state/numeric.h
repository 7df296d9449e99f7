#pragma once
// Whole numbers as the game keeps them: rounding of fractional values is
// half-to-even, "integer part" rounds down, and a store that would overflow
// the field keeps the field's old value.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

namespace qv {

// A number that may hold no value (an empty variant).
using VarNum = std::optional<double>;

inline double Round(double v) { return std::rint(v); }
inline double IntPart(double v) { return std::floor(v); }

// Stores `v`, rounded half-to-even, into a whole-number field; returns
// false and leaves the field alone when the result does not fit.
template <class I>
bool Store(I& field, double v) {
    static_assert(std::is_integral_v<I>);
    if (std::isnan(v)) return false;
    const double r = std::rint(v);
    if (r < static_cast<double>(std::numeric_limits<I>::min()) ||
        r > static_cast<double>(std::numeric_limits<I>::max()))
        return false;
    field = static_cast<I>(r);
    return true;
}

// Adds to a whole-number field; an overflowing sum leaves it unchanged.
template <class I>
bool Add(I& field, double delta) {
    return Store(field, static_cast<double>(field) + delta);
}

}  // namespace qv

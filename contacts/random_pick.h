#pragma once
// A fair pick among the numbers that qualify, from a single draw: the
// bounded form of "draw again until it fits", which could draw for ever when
// nothing fits.
#include "state/game.h"

namespace qv {

// One of first..last for which `fits` holds, each equally likely; 0 when
// none does.
template <class Fits>
int PickOneOf(Game& g, int first, int last, Fits fits) {
    int count = 0;
    for (int n = first; n <= last; ++n) count += fits(n) ? 1 : 0;
    if (count == 0) return 0;
    int k = static_cast<int>(Rnd(g) * count);
    for (int n = first; n <= last; ++n)
        if (fits(n) && k-- == 0) return n;
    return 0;
}

}  // namespace qv

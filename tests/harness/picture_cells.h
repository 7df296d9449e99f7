#pragma once
// Reading a generated picture cell by cell: the pixels of one sheet cell and
// how many of them are not the transparent black.
#include <cstdint>
#include <vector>

#include "platform/picture.h"

namespace qv::test {

// Pixels of one cell, row by row.
inline std::vector<uint16_t> Cell(const Picture& pic, int x, int y, int w, int h) {
    std::vector<uint16_t> out;
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) out.push_back(pic.At(xx, yy));
    return out;
}

inline int Lit(const std::vector<uint16_t>& cell) {
    int n = 0;
    for (uint16_t p : cell) n += p != 0;
    return n;
}

}  // namespace qv::test

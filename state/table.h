/*
 * Arrays with fixed bounds that are indexed from Lo to Hi in one, two or three dimensions and
 * stored flat in a std::array, with the last index varying fastest. A write with a bad index goes
 * to a per-table scratch value, and a bad const read returns a shared static zero. InBounds lets a
 * caller test an index before using it.
 */
#pragma once
// Checked tables with the game's own bounds. Reading outside the bounds
// gives a zero value and writing there is dropped: silent, as the game's
// failures are, but never undefined behaviour.
#include <array>
#include <cstddef>

namespace qv {

template <class T, int Lo, int Hi>
class Table {
    static_assert(Hi >= Lo);

public:
    static constexpr int Low = Lo;
    static constexpr int High = Hi;
    static constexpr int Size = Hi - Lo + 1;

    // A bad index zeroes scratch_ and returns it. The caller's write lands there and is wiped by
    // the next bad access, so a reference kept across calls can change under it.
    T& operator()(int i) {
        if (i < Lo || i > Hi) {
            scratch_ = T{};
            return scratch_;
        }
        return data_[static_cast<size_t>(i - Lo)];
    }
    const T& operator()(int i) const {
        if (i < Lo || i > Hi) return zero_;
        return data_[static_cast<size_t>(i - Lo)];
    }
    static constexpr bool InBounds(int i) { return i >= Lo && i <= Hi; }

    auto begin() { return data_.begin(); }
    auto end() { return data_.end(); }
    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

private:
    // Element i is stored at i - Lo. For Table<T, 0, 20>, index 20 is the last of 21 slots.
    std::array<T, Size> data_{};
    T scratch_{};
    static inline const T zero_{};
};

template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
class Table2 {
public:
    T& operator()(int i, int j) {
        if (i < Lo1 || i > Hi1 || j < Lo2 || j > Hi2) {
            scratch_ = T{};
            return scratch_;
        }
        return data_[Index(i, j)];
    }
    const T& operator()(int i, int j) const {
        if (i < Lo1 || i > Hi1 || j < Lo2 || j > Hi2) return zero_;
        return data_[Index(i, j)];
    }
    static constexpr bool InBounds(int i, int j) { return i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2; }

    // Only non-const iteration is offered, and it walks the cells row by row.
    auto begin() { return data_.begin(); }
    auto end() { return data_.end(); }

private:
    static constexpr size_t Index(int i, int j) {
        // Row-major layout: in Table2<T, 0, 5, 0, 10>, cell (2, 3) is 2 * 11 + 3 = 25.
        return static_cast<size_t>(i - Lo1) * (Hi2 - Lo2 + 1) + static_cast<size_t>(j - Lo2);
    }
    std::array<T, static_cast<size_t>(Hi1 - Lo1 + 1) * (Hi2 - Lo2 + 1)> data_{};
    T scratch_{};
    static inline const T zero_{};
};

template <class T, int Lo1, int Hi1, int Lo2, int Hi2, int Lo3, int Hi3>
class Table3 {
public:
    T& operator()(int i, int j, int k) {
        if (!InBounds(i, j, k)) {
            scratch_ = T{};
            return scratch_;
        }
        return data_[Index(i, j, k)];
    }
    const T& operator()(int i, int j, int k) const {
        if (!InBounds(i, j, k)) return zero_;
        return data_[Index(i, j, k)];
    }
    static constexpr bool InBounds(int i, int j, int k) {
        return i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2 && k >= Lo3 && k <= Hi3;
    }

private:
    static constexpr size_t Index(int i, int j, int k) {
        // In Table3<T, 0, 19, 0, 16, 0, 2>, cell (1, 2, 1) is (1 * 17 + 2) * 3 + 1 = 58.
        return (static_cast<size_t>(i - Lo1) * (Hi2 - Lo2 + 1) + static_cast<size_t>(j - Lo2)) * (Hi3 - Lo3 + 1) +
               static_cast<size_t>(k - Lo3);
    }
    std::array<T, static_cast<size_t>(Hi1 - Lo1 + 1) * (Hi2 - Lo2 + 1) * (Hi3 - Lo3 + 1)> data_{};
    T scratch_{};
    static inline const T zero_{};
};

}  // namespace qv

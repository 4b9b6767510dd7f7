#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace wl {

// A game table with the fixed bounds 0..Hi, as the game declares them.
//
// Rules compute indexes (a track code from a file, `Gleis + 5`, a slot from a label), so a bad
// index is a real risk. In a debug or test build it stops the program at once; in a release
// build it reads 0 and the write lands in a scratch cell that nobody reads, so a slip never
// corrupts a neighbouring table.
template <class T, int Hi>
class Table {
public:
    static constexpr int lo = 0;
    static constexpr int hi = Hi;
    static constexpr int size = Hi + 1;

    static constexpr bool inRange(int i) { return i >= 0 && i <= Hi; }

    T& operator[](int i) {
        if (inRange(i))
            return cells_[static_cast<std::size_t>(i)];
        badIndex();
        scratch_ = T{};
        return scratch_;
    }
    const T& operator[](int i) const {
        if (inRange(i))
            return cells_[static_cast<std::size_t>(i)];
        badIndex();
        static const T zero{};
        return zero;
    }

    void fill(const T& value) { cells_.fill(value); }
    auto begin() { return cells_.begin(); }
    auto end() { return cells_.end(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }
    friend bool operator==(const Table& a, const Table& b) { return a.cells_ == b.cells_; }

private:
    static void badIndex() { assert(!"game table index out of range"); }

    std::array<T, static_cast<std::size_t>(Hi) + 1> cells_{};
    T scratch_{};
};

}  // namespace wl

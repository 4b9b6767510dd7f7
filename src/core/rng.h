#pragma once

#include <cstdint>

namespace wl {

// The game's random numbers: rnd() is uniform in [0, 1).
//
// Many rules "reseed from the clock" before they draw. Restarting a generator from the clock would
// make two draws in the same instant equal, so the clock reading is mixed into the running state
// instead: with the same seed and the same clock readings a whole shift repeats exactly, and two
// reseeds at the same instant still give different draws.
class Rng {
public:
    explicit Rng(uint64_t seed = 1) : state_(seed) {}

    void seed(uint64_t seed) { state_ = seed; }
    void reseedFromClock(double clockSeconds);
    double rnd() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // floor(n * rnd + 1): a whole number 1..n, the game's usual dice.
    int draw(int n) { return static_cast<int>(n * rnd()) + 1; }
    // Moves on by one draw without working it out: the same as a draw whose number nobody uses.
    // Some steps throw the dice for every train, and most trains have no use for the throw.
    void skip() { state_ += kSchritt; }

private:
    // splitmix64: small, fast, and good enough for a game's dice. Its state only counts up by
    // one step per draw, which is what lets skip() leave out the mixing.
    static constexpr uint64_t kSchritt = 0x9E3779B97F4A7C15ULL;
    uint64_t next() {
        state_ += kSchritt;
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    uint64_t state_;
};

}  // namespace wl

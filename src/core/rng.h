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
    double rnd();
    // floor(n * rnd + 1): a whole number 1..n, the game's usual dice.
    int draw(int n) { return static_cast<int>(n * rnd()) + 1; }

private:
    uint64_t next();
    uint64_t state_;
};

}  // namespace wl

#include "core/rng.h"

#include <bit>
#include <cstring>

namespace wl {

// splitmix64: small, fast, and good enough for a game's dice.
uint64_t Rng::next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

void Rng::reseedFromClock(double clockSeconds) {
    state_ ^= std::bit_cast<uint64_t>(clockSeconds);
    next();
}

double Rng::rnd() {
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

}  // namespace wl

/*
 * Mixes a clock reading's bits into the generator state, then steps it once.
 */
#include "core/rng.h"

#include <bit>
#include <cstring>

namespace wl {

void Rng::reseedFromClock(double clockSeconds) {
    state_ ^= std::bit_cast<uint64_t>(clockSeconds);
    next();
}

}  // namespace wl

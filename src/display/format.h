#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/text.h"

namespace wl {

// Category shown in the details window, found from the train number; nullptr for numbers up to
// 220, which no category claims.
const char* gattungNachNummer(int32_t zugNr);

// A speed in m/s as the lists show it in km/h. Only a damaged save brings a speed beyond any
// train's; it is shown at a bound instead of being converted into a number that cannot hold it.
inline long kmh(float geschw) {
    const float w = std::floor(geschw * 3.6f + 0.5f);
    return std::isnan(w) ? 0 : static_cast<long>(std::clamp(w, -1e9f, 1e9f));
}

// A cell text built on the stack, digit by digit: the refresh writes the moving trains' cells
// every few passes, and printf-style formatting would cost more than the move itself. Texts
// longer than the buffer are cut (no cell comes near it).
class Kurzzeile {
public:
    Kurzzeile& zeichen(char c) {
        if (n_ < sizeof buf_)
            buf_[n_++] = c;
        return *this;
    }
    Kurzzeile& text(const char* t) {
        while (*t != 0)
            zeichen(*t++);
        return *this;
    }
    // The number with at least `stellen` digits, zeros in front.
    Kurzzeile& zahl(long v, int stellen = 1) {
        if (v < 0) {
            zeichen('-');
            v = -v;
        }
        char ziffern[24];
        const auto [ende, ec] = std::to_chars(ziffern, ziffern + sizeof ziffern, v);
        (void)ec;
        for (long k = ende - ziffern; k < stellen; ++k)
            zeichen('0');
        for (const char* c = ziffern; c != ende; ++c)
            zeichen(*c);
        return *this;
    }
    const char* daten() const { return buf_; }
    std::size_t laenge() const { return n_; }

private:
    char buf_[48];
    std::size_t n_ = 0;
};

}  // namespace wl

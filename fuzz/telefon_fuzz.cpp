// The phone's number prompt over any typed text: what the player types either names a train slot
// of the timetable (only plain digits, with spaces around them at most) or no train.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/state.h"
#include "operations/operations.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<int> z = wl::zugAusNummer(text);
    if (!z)
        return 0;
    if (*z < 1 || *z > wl::kMessZug)
        std::abort();
    // Only plain digits with spaces around them name a train.
    const auto a = text.find_first_not_of(" \t");
    const auto e = text.find_last_not_of(" \t");
    if (a == std::string_view::npos ||
        text.substr(a, e - a + 1).find_first_not_of("0123456789") != std::string_view::npos)
        std::abort();
    return 0;
}

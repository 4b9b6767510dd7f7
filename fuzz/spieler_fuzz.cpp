// The player name file over any text. The name is the first field of the first line; a name the
// game writes back (it never holds a double quote: a typed one becomes a single quote) must read
// back as the same name at the next start.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/spieler_datei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string name = wl::spielerAusText(text);
    if (name.find('\n') != std::string::npos)
        std::abort();
    if (name.find('"') == std::string::npos &&
        wl::spielerAusText(wl::spielerDateiText(name)) != name)
        std::abort();
    return 0;
}

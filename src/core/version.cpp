#include "core/version.h"

// The build passes the project's version to this one file only, so that a new release rebuilds
// one file and not the whole game.
#ifndef WENDLINIE_VERSION
#error "WENDLINIE_VERSION comes from CMakeLists.txt"
#endif

namespace wl {

const char* programmVersion() {
    return WENDLINIE_VERSION;
}

std::string kurzeVersion() {
    const std::string voll = WENDLINIE_VERSION;
    const auto erster = voll.find('.');
    const auto zweiter = erster == std::string::npos ? erster : voll.find('.', erster + 1);
    return voll.substr(0, zweiter);
}

}  // namespace wl

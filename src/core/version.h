#pragma once

#include <string>

namespace wl {

// The release, set once in CMakeLists.txt (project VERSION) and shown by every program: the
// about window, `--version` of the game and of the tools, the package.
const char* programmVersion();  // "1.3.0"
// Major and minor only, as the about window's caption carries it ("1.3").
std::string kurzeVersion();

}  // namespace wl

#pragma once

#include <string>

namespace wl {

struct State;
struct Screen;

// The whole game state as one JSON object, every table and scalar by its game name; tables are
// arrays from index 0. A dump in the debugger's sense: any run can be inspected from outside.
std::string zustandAlsJson(const State& s);

// Every control of the screen model by its name, with caption/text, colour as "#RRGGBB",
// enabled, visible and tag where it has them.
std::string screenAlsJson(const Screen& ui);

}  // namespace wl

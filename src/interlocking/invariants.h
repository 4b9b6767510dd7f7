#pragma once

#include <string>
#include <vector>

namespace wl {

struct State;

// What must hold after every pass, whatever the player does: checked by the headless runner and
// usable from tests. Returns one text per violation, empty when all is well.
std::vector<std::string> invariantenPruefen(const State& s);

}  // namespace wl

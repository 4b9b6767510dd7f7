#pragma once

namespace wl {

struct State;

// The dispatcher's total: delay points, bonuses and substitutes, less the penalties.
int punkteSumme(const State& s);

}  // namespace wl

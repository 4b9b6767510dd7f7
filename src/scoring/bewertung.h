#pragma once

namespace wl {

struct Game;
struct State;

// The delay and scoring step for one train; ZugBewertung walks the trains in slot order.
void zugBewerten(Game& g, int slot);

// Whether zugBewerten would leave the train as it is: most of the day's trains wait outside the
// line or have left it, with no delay to follow and no remark to change.
bool bewertungRuht(const State& s, int slot);

// The pass's delay and scoring step, run before and after the trains move.
void ZugBewertung(Game& g);

}  // namespace wl

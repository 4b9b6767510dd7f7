#pragma once

namespace wl {

struct Game;

// The display refresh at the end of every pass: what the main window shows of the state, ending
// with the statistics.
void Anzeige(Game& g);
void Statistik(Game& g);

}  // namespace wl

#pragma once

#include <string_view>

namespace wl {

struct Game;

// Player input by name, as a script or a test gives it: the same core handlers the window calls.
// Each returns false when the input cannot be carried out now (no such label, the window with
// that button is not open, ...), and then changes nothing.

bool klickeLabel(Game& g, std::string_view name);      // "lblUhr", "Gleis02", "Gleis_Vorm_Li3"
bool drueckeKnopf(Game& g, std::string_view caption);  // a button of an open window
bool waehleMenue(Game& g, std::string_view caption);   // a menu entry
bool setzeHaken(Game& g, std::string_view seite, int zeile);  // announcement box "Li"/"Re", 1..5
// Option n of the open dialog: the entry dialog (1..4), else the phone (0..8), else the fault
// help (0..2).
bool waehleOption(Game& g, int n);

}  // namespace wl

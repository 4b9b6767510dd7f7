#pragma once

#include <string>
#include <string_view>

namespace wl {

struct Game;

// Player input by name, as a script or a test gives it, carried out through the command table:
//   click NAME          a label, picture or check box ("Gleis02", "lblUhr", "Gleis_Vorm_Li3")
//   press CAPTION|NAME  a button of an open window or a picture button, by caption or by name
//   menu CAPTION        an entry of the menu bar
//   check Li|Re ROW     an announcement box, row 1..5
//   option N [WINDOW]   option button N of the open window (of WINDOW, where several are open)
//   speed N             the speed bar, 1..5
// Both return "" when all is well, else the reason in a short English sentence.

// Whether the input names something that exists; checked before a script runs.
std::string eingabePruefen(std::string_view verb, std::string_view args);

// Carries the input out now; when it cannot be done (no such control, its window is closed, it
// is disabled) nothing changes.
std::string eingabeAusfuehren(Game& g, std::string_view verb, std::string_view args);

// The same, one verb each, for tests: true when it was carried out.
bool klickeLabel(Game& g, std::string_view name);
bool drueckeKnopf(Game& g, std::string_view caption);
bool waehleMenue(Game& g, std::string_view caption);
bool setzeHaken(Game& g, std::string_view seite, int zeile);
bool waehleOption(Game& g, int n);

}  // namespace wl

#pragma once

#include <string>

namespace wl {

struct Game;

// The two shared windows that rules of every subsystem open: the notice window `frmHinweis` and
// the yes/no window `frmFrage`. Heights are window heights in twips.

void zeigeHinweis(Game& g, int hoehe, std::string text);
void zeigeFrage(Game& g, int hoehe, int labelHoehe, int knopfTop, std::string frage,
                std::string tag);

}  // namespace wl

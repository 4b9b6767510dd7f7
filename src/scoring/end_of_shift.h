#pragma once

#include <string>

namespace wl {

struct Game;
struct Screen;

// Captions of the evaluation window, the best-list window and the helper options; called once
// when the program starts.
void auswertungsFensterAnlegen(Screen& ui);

// Menu "Bestenliste" (Ctrl+B): the five best dispatchers, as the file holds them.
void Bestenliste(Game& g);
void onBestenliste(Game& g);
// "Danke und Tschüß!" and the evaluation window's close box: the program ends.
void onEndeOk(Game& g);
// "Das kann ich aber noch viel besser!"
void onBestlistOk(Game& g);

// A percentage of the grid: one decimal with a comma and " %" ("85,3 %", "90,0 %").
std::string prozentText(float prozent);
// Points per train in the grid: two decimals with a comma ("3,57", "0,00").
std::string schnittZelle(double schnitt);

}  // namespace wl

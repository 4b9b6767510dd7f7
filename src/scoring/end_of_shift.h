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

// Points per train in the grid: two decimals with a comma ("3,57", "0,00").
std::string schnittZelle(double schnitt);

// The end-of-shift evaluation and the best list.
void EndAuswertung(Game& g);

}  // namespace wl

#pragma once

#include <string>
#include <string_view>

namespace wl {

struct Game;

// The save game: savegame.dat with the two earlier saves savegame.old and savegame.olt, in the
// dispatcher's data folder.

// Menu "Spiel speichern" (F5). Before the first game has begun there is nothing to save.
void onSpielSpeichern(Game& g);
// Menu "Spiel laden" (F8): the following ticks ask whether the running game may be given up.
void onSpielLaden(Game& g);
// The save at every 20th game minute: as the menu's, without the success notice.
void SpielAutomatischSpeichern(Game& g);

// Whether a shift is under way that a save would keep: set up, and not yet at its evaluation.
bool schichtLaeuft(const Game& g);
// The save when the player quits during a shift: as the automatic one; false, with the notice
// that says so, when the file could not be written.
bool SpielBeimBeendenSpeichern(Game& g);

// One value per line, CR LF after each.
inline constexpr int kSpielstandZeilen = 6429;

// The save file's text for the running game.
std::string spielstandText(const Game& g);

// Why a save file was refused: the first line that does not fit, and what is wrong with it. Values
// each fit for their line but impossible together are named by the line of the value that does
// not fit the rest; a contradiction of the whole state (two trains in one track) has line 0.
struct Ladefehler {
    int zeile = 0;
    std::string grund;
};

// Takes over the game saved in `text` when the whole text is a valid save, with the repairs a
// loaded game needs; otherwise `g` stays exactly as it was and `fehler` names the line.
bool spielstandUebernehmen(Game& g, std::string_view text, Ladefehler& fehler);

void SpielSpeichern(Game& g);
// The load's question and its answers; true once the saved game has replaced the running one
// (the caller then refreshes the display).
bool SpielLaden(Game& g);

}  // namespace wl

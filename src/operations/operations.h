#pragma once

#include <optional>
#include <string_view>

namespace wl {

struct Game;
struct State;

// The dispatcher's tools against faults: the driver phone with its written orders, the fault help
// and the emergency stop. What their buttons, menu entries and windows do; the pass and the tick
// carry the requests out (`Telefon_6`, `TelefonAusfuehren`, `StoerHilfe`, the emergency-stop
// states in the dynamics step).

// --- driver phone ---------------------------------------------------------------------------

// The train slot of a typed train number, or nothing. The player types free text: surrounding
// spaces are what he means, anything else but plain digits (a sign, a fraction, letters, a
// number too large for any train) names no train.
std::optional<int> zugAusNummer(std::string_view eingabe);

// Picture button `cmdTelefon` and menu "Verbindung mit Lokführer": asks for the train number.
void onTelefon(Game& g);
void TelefonAnruf(Game& g);
// What the prompt does with the number typed: looks the train up and opens the window, or says
// why not. The automatic dispatcher "types" here, since it has no input box of its own.
void TelefonVerbinden(Game& g, std::string_view eingabe);
void TelefonPruefen(Game& g);
void TelefonVorbereiten(Game& g);
// Whether instruction 0..8 of the phone fits train z as it is now.
bool anweisungPasst(const State& s, int z, int anweisung);

void onTeleFdlOption(Game& g, int n);  // optZugAusw(n), 0..8
void onTeleFdlOk(Game& g);             // "Übermitteln"
void onTeleFdlAbbrechen(Game& g);      // "Abbrechen" and the window's frame

// --- written orders ----------------------------------------------------------------------------

void BefehlErteilen(Game& g);
void onTeleBefOk(Game& g);  // "Befehl übermitteln!"

// --- fault help --------------------------------------------------------------------------------

void onStoerung(Game& g);                 // picture button `cmdStörung` and menu "Entstörung"
void onStoerHilfeOption(Game& g, int n);  // optAuswahl(n), 0..2
void onStoerHilfeOk(Game& g);             // "Bitte hilf mir!"
void onStoerHilfeNein(Game& g);           // "Ist nicht nötig!" and the window's frame

// --- emergency stop -----------------------------------------------------------------------------

void onNothalt(Game& g);  // picture button `cmdNothalt` and "Nothalt (alle Züge anhalten)"

// --- the tick's and the pass's steps -----------------------------------------------------------

void StoerHilfe(Game& g);
// A new game and a load end a running fault help, a phone instruction still to be carried out
// and an emergency stop that waits for its answer.
void HilfenBeenden(Game& g);
void Telefon_6(Game& g);
void TelefonAusfuehren(Game& g);

}  // namespace wl

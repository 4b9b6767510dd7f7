#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

struct Game;
struct State;

// The log of the running game ("Protokoll"): every notice shown, every booking of points with its
// account, train and reason, every major disturbance that strikes or ends, each with the game
// time. A player who sees a penalty point in the summary finds out here why. It belongs to the
// running game: a new game and a loaded game start it empty, and it is not saved.

enum class Eintragsart : uint8_t {
    Hinweis,       // a notice in the notice window
    Punkte,        // points booked on an account
    Stoerung,      // a fault or disturbance announced in the fault window
    StoerungEnde,  // a major disturbance ended
};

// The point accounts, in the order of the end-of-shift evaluation.
enum class Konto : uint8_t {
    RzVersp,    // PktRzVersp
    GzVersp,    // PktGzVersp
    StrBue,     // PktStrBü
    StrGl,      // PktStrGl
    StrPass,    // PktStrPass
    StrAnnehm,  // PktStrAnnehm
    BonVerfr,   // PktBonVerfr
    BonLangs,   // PktBonLangs
    ErsStoer,   // PktErsStör
    ErsVersp,   // PktErsVersp
    ErsAusf,    // PktErsAusf
    StrCheat,   // PktStrCheat
};

struct Protokolleintrag {
    int32_t zeit = 0;  // game seconds (ZeitWert)
    Eintragsart art = Eintragsart::Hinweis;
    Konto konto = Konto::RzVersp;
    int punkte = 0;
    int32_t zug = 0;   // the train's number, 0 when no train is concerned
    std::string text;  // the notice, or why the points were booked
};

struct Protokoll {
    std::vector<Protokolleintrag> eintraege;
};

// Appends a notice, a fault announcement or the end of a disturbance.
void protokollieren(Game& g, Eintragsart art, std::string text);

// Books n points on an account for the train in slot `slot` (0: none) and logs the booking; a
// booking of 0 points is logged only for a finished run (its delay accounts), as it settles it.
void punkteBuchen(Game& g, Konto konto, int n, int slot, std::string_view grund);

int16_t& kontoFeld(State& s, Konto konto);

// The account as the evaluation names it ("Strafpunkte für unnötige Gleiswechsel").
std::string_view kontoName(Konto konto);
std::string_view artName(Eintragsart art);

// One entry as the log window shows it: "05:12:30  Strafpunkte für …: +1 (Zug 3051) – why".
std::string protokollZeile(const Protokolleintrag& e);

}  // namespace wl

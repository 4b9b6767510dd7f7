#pragma once

#include <bit>
#include <cstdint>

#include "core/state.h"

// Pieces of the dynamics and occupancy steps that live in their own files.

namespace wl {

struct Game;

// Run completion for one slot: the states after the run, the settlement on arrival at the next
// crossing station and the reset of marks. Runs inside the dynamics loop, after the speed
// integration.
void Zuglaufabschluss(Game& g, int zug);

// Timetable minute at the end of the line: Langenberg for direction 1, Röppisch for direction 2.
inline int endMinute(const State& s, int zug) {
    return s.ZugRicht[zug] == 1 ? s.ZugBf4[zug] : s.ZugBf0[zug];
}

// Cancelled by the player's refusal or a backlog, not by the draws at the start of the day.
inline bool ausfallDurchSpieler(const State& s, int zug) {
    return s.ZugAusfall[zug] > 9 || s.ZugAusfall[zug] < 5;
}

// Past midnight (minute 1460 = 00:20 of the next day) a settled train is kept as "after
// midnight"; the last two RBs of the day always are.
inline bool nachMitternacht(const State& s, int zug) {
    return endMinute(s, zug) > 1460 || zug == 83 || zug == 84;
}

// Whether the run completion would leave the train as it is: no state after the run to move on
// (a settled train already counts as handled and stays settled before midnight), no mark to
// settle or clear. Each condition is the reason one of its rules does nothing.
inline bool zuglaufabschlussRuht(const State& s, int zug) {
    const int st = s.ZugStatus[zug];
    if (st == 10 || st == 11 || st == 14)
        return false;
    if (st == 15 && (s.ZugErledigt[zug] != 1 || nachMitternacht(s, zug)))
        return false;
    if (st == 16 &&
        ((ausfallDurchSpieler(s, zug) && s.ZugErledigt[zug] != 1) || nachMitternacht(s, zug)))
        return false;
    return s.ZugMerker[zug] <= 0;
}

// The total score after the run completions (their last part).
void Gesamtpunkte(State& s);

// The dynamics that only concern trains in an emergency stop or a special move.
void Sonderfaelle(Game& g);

// The dynamics step for one train, run completion included. `streckenStoerung`: a line track has
// a fault that holds trains up (codes 1..13).
void fahrdynamikZug(Game& g, int zug, bool streckenStoerung);

// Whether fahrdynamikZug would leave the train as it is: most of the day's trains wait outside
// the line or have left it, with no order, no slope and no fault near them.
bool fahrdynamikRuht(const State& s, int zug, bool streckenStoerung);

// Emergency deceleration by category (m/s per game second).
inline float nothaltVerzoegerung(int zug) {
    if (zug <= 20)
        return -1.5f;
    if (zug <= 40)
        return -1.25f;
    if (zug <= 90)
        return -1.0f;
    return -0.6f;
}

// Strictly between two positions: a train exactly on a boundary lies in neither stretch.
inline bool zwischen(double pos, double von, double bis) {
    return von < pos && pos < bis;
}

// The pass's movement steps: target speed (both directions), dynamics with run completion,
// occupancy.
void Sollgeschwindigkeit(Game& g);
void Fahrdynamik(Game& g);
void Belegung(Game& g);

}  // namespace wl

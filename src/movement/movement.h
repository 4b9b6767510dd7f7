#pragma once

// Pieces of the dynamics and occupancy steps that live in their own files.

namespace wl {

struct Game;
struct State;

// Run completion for one slot: the states after the run, the settlement on arrival at the next
// crossing station and the reset of marks. Runs inside the dynamics loop, after the speed
// integration.
void Zuglaufabschluss(Game& g, int zug);

// The total score after the run completions (their last part).
void Gesamtpunkte(State& s);

// The dynamics that only concern trains in an emergency stop or a special move.
void Sonderfaelle(Game& g);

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

}  // namespace wl

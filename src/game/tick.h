#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wl {

struct Game;
struct State;

// The simulation pass: every rule once, in the game's order.
void Programm(Game& g);

// The new-game setup that the tick runs when a new game was asked for.
void NeuesSpiel(Game& g);

// One firing of the 1000 ms timer: the clock, the fault lifting and scheduling, one pass while a
// game runs, the program's state machine and the fault help.
void tick(Game& g);

// Takes the computer's clock as the start of the next counted second (new game, loaded game).
void uhrSynchronisieren(Game& g);

// Whether this tick reached a 20-minute mark at which the game saves itself.
bool automatischSpeichernFaellig(const State& s, int32_t zeitZeitVorher);

// Derives ZeitZeit, ZeitStd, ZeitMin and ZeitSek from ZeitWert.
void uhrAbleiten(Game& g);

}  // namespace wl

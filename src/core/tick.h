#pragma once

namespace wl {

struct Game;

// One firing of the 1000 ms timer: the clock, the fault lifting and scheduling, one pass while a
// game runs, the program's state machine and the fault help.
void tick(Game& g);

// Takes the computer's clock as the start of the next counted second (new game, loaded game).
void uhrSynchronisieren(Game& g);

// Derives ZeitZeit, ZeitStd, ZeitMin and ZeitSek from ZeitWert.
void uhrAbleiten(Game& g);

}  // namespace wl

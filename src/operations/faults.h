#pragma once

// What the fault and disturbance steps share: the fault table's helpers, the fault notice window
// and the end of a disturbance.

#include <string>
#include <utility>
#include <vector>

#include "core/state.h"

namespace wl {

struct Game;

// Cell of `Stoer` that remembers the station track the catenary damage (kind 8) closed: a code 3
// left there from the night or by the measuring train is not the disturbance's.
inline constexpr int kOberleitungsGleis = 33;

// A code on track `gleis` that is the trace of the current major disturbance.
bool istStoerungsSpur(const State& s, int gleis);

// A station-track fault of code 3..7 on `gleis` (closures block the track, code 5 also fails one
// of its points, the first of its pair with `ersteWeiche`). False when nothing was placed.
bool bahnhofsstoerungSetzen(State& s, int gleis, int code, bool ersteWeiche);

// Whether code `code` can stand on track `gleis` at the start of a day: a station fault 3..7 on the
// tracks the draw can pick (12, 13, 21..24, 31, 32), or a slow zone 12..14 where the line has one.
bool tagesstoerungMoeglich(int gleis, int code);

// Puts the given start-of-day faults (track, code) in place of the drawn ones and shows the list
// again: for practice and for tests that need a day with known faults. Code 5 fails the first
// points of its track.
void tagesstoerungenErsetzen(Game& g, const std::vector<std::pair<int, int>>& stoerungen);

// The fault notice window in its single-message layout.
void stoerungsMeldung(Game& g, std::string text);

// "Die Beeinträchtigung im Gleis … ist soeben aufgehoben wurden …" for track text `gleis` ("12",
// "03").
std::string aufgehobenText(const std::string& gleis);

// Arms kind `art` (1..9, 11) as the fault generator does, while nothing else is armed: a signal
// failure (11) of station track `gleis` towards side `seite` (1 Langenberg, 2 Röppisch) on a track
// without a code. False when nothing was armed.
bool stoerungScharfMachen(Game& g, int art, int gleis = 0, int seite = 0);

// Whether the current disturbance has struck (it is only armed before). A train fault (kind 6)
// keeps its arming minute in `Stoer`(40) and has struck only once a train has it.
bool stoerungPlatziert(const State& s);

// Ends the current major disturbance, armed or placed: removes every trace it left (track codes,
// closed and order-only tracks, the failed crossing and signals, the train fault) and clears its
// bookkeeping (`Stoer` 30, 37..40, and the counts 44, 45). Orders that trains hold are left alone.
void stoerungBeenden(Game& g);

// The major disturbance of kind `art` (Stoer(30)) as the log names it.
std::string stoerungsName(int art);

}  // namespace wl

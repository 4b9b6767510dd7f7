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

// The restriction list `StoerListe` rebuilt from the fault codes, as every pass begins.
void StoerListeAufbauen(State& s);

// The day's faults: drawn at the start (1, 2, 3, 5), the major disturbance striking (4), and
// the faults of a station set once more after a reset (6).
void Baustellen_1(Game& g);
void Baustellen_2(Game& g);
void Baustellen_3(Game& g);
void Baustellen_4(Game& g);
void Baustellen_5(Game& g);
void Baustellen_6(Game& g);

// The tick's fault steps, in the order the tick runs them. `b` is the tick's draw 1..60 that both
// line faults and train faults wait on.
void BahnhofsgleiseFreigeben(Game& g);         // station-track restrictions end by time
void StreckengleiseFreigeben(Game& g, int b);  // line-track disturbances end by time
void ZugstoerungenBeheben(Game& g, int b);     // train faults end by time
void MesszugAuswerten(Game& g);                // the measuring train's findings
void GrosseStoerungen(Game& g);                // Baustellen_4, or the generator arms one

// The major disturbance that is armed strikes where a passing train finds it. The occupancy walk
// calls these at their places; `d` is the train's fault draw of this pass (a multiple of 10 lets
// the disturbance strike; 0 where no draw is tested).
void AuslöserBahnübergang(Game& g, int zug, int bahnübergang, int d);  // 1 Lusan, 3 Wintergarten
void AuslöserOberleitung(Game& g, int zug, int gleis, int d);          // line track 2, 4, 5, 7
// The vacancy detection of line tracks `gleis` and `gleis2` (0: track 7 alone); the points are
// the substitute points at night, in twilight and by day; at the two line ends an order that is
// settled becomes 3.
void AuslöserGleisfreimeldung(Game& g, int zug, int gleis, int gleis2, int pktNacht,
                              int pktDämmerung, int pktTag, bool streckenende, int d);
void AuslöserBahnhofsgleis(Game& g, int gleis);  // station track 12, 13, 22, 24, 32 released

}  // namespace wl

#pragma once

// The walk of one train over the stretches of the line after it has moved: the actions that the
// rows of both directions share.

#include "core/game.h"
#include "core/screen.h"

namespace wl {

struct Lauf {
    Game& g;
    State& s;
    int zug;
    int richt;    // 1 towards Langenberg, 2 towards Röppisch
    double pos;   // head
    double ende;  // tail: behind the head, against the direction of travel
    int d;        // fault draw of this pass

    // The whole train has passed position x.
    bool hinter(double x) const { return richt == 1 ? ende > x : ende < x; }
    bool belegt(int gleis) const { return s.GleisZug[gleis] == zug; }
};

// GleisZug(t) := the train.
void belegen(Lauf& l, int gleis);

// A station track the tail has left: free again, its exit signal back to stop (unless failed),
// or kept for orders while the signal failure lasts; an armed catenary damage of a station track
// may strike there. True when the train held it.
bool bahnhofsgleisFrei(Lauf& l, int gleis);

// Level crossing: red → yellow as the train approaches, green 12 s later; red once it is past.
void bahnuebergangSchliessen(Lauf& l, Line& bue);
void bahnuebergangOeffnen(Lauf& l, Line& bue);

// The head passes the entry signal into station track `gleis` over throat element `kehle`, coming
// from line track `linie`, when the entry route is set for its direction.
void einfahrt(Lauf& l, int gleis, int kehle, int linie);

// The tail has passed the entry signal of the next station: the pair of line tracks is free (kept
// for orders while a fault that needs one stands), and the entry signal `signal` drops to stop.
void blockFrei(Lauf& l, int gleis, int gleis2, bool befehlNoetig, int signal);

// The entry route behind the train is released: the throat element of the station track it
// occupies (throat elements kehleVon..kehleBis, `versatz` from the element to its track) and with
// it line element `linie`. With the length test only if the train fits.
void einfahrstrasseFrei(Lauf& l, int linie, int kehleVon, int kehleBis, int versatz,
                        bool laengenTest);

// An order to pass a failed signal has been carried out.
void befehlVorbei(Lauf& l);

void lauf1(Lauf& l);  // towards Langenberg
void lauf2(Lauf& l);  // towards Röppisch

}  // namespace wl

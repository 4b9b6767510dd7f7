#include "core/game.h"
#include "operations/faults.h"

namespace wl {

namespace {

// The armed disturbance strikes a passing train only while nothing has struck yet, and a train
// towards Röppisch only on one draw in ten (a train towards Langenberg brings a draw of 0).
bool trifft(const State& s, int d) {
    return s.Stoer[40] == 0 && d % 10 == 0;
}

void zuschlagen(State& s) {
    s.Stoer[39] = static_cast<int16_t>(s.ZeitZeit);
    s.Stoer[40] = static_cast<int16_t>(s.ZeitZeit);
}

}  // namespace

void AuslöserBahnübergang(Game& g, int, int bahnübergang, int d) {
    State& s = g.s;
    if (s.Stoer[30] != bahnübergang || !trifft(s, d))
        return;
    zuschlagen(s);
    s.BueStoer[bahnübergang] = 1;
}

void AuslöserOberleitung(Game& g, int zug, int gleis, int d) {
    State& s = g.s;
    if (s.Stoer[30] != gleis)
        return;
    // The order to run with lowered pantograph is used up once the train has left the damaged
    // section; this needs no draw.
    if (s.Stoer[40] > 0) {
        if (s.ZugBefehl[zug] > 0)
            s.ZugBefehl[zug] = 0;
        return;
    }
    if (!trifft(s, d))
        return;
    s.Stoer[gleis] = 15;
    zuschlagen(s);
}

void AuslöserGleisfreimeldung(Game& g, int zug, int gleis, int gleis2, int pktNacht,
                              int pktDämmerung, int pktTag, bool streckenende, int d) {
    State& s = g.s;
    if (s.Stoer[30] != 9)
        return;
    if (s.Stoer[40] > 0) {
        // A train with an order has run on sight through the failed section and found it clear.
        // Only the section that failed: a train with an order elsewhere explores nothing.
        if (s.ZugBefehl[zug] <= 0 || s.Stoer[gleis] != 16)
            return;
        s.Stoer[gleis] = 0;
        if (gleis2 > 0)
            s.Stoer[gleis2] = 0;
        s.ZugBefehl[zug] = static_cast<int16_t>(streckenende ? 3 : 0);
        const float zeit = static_cast<float>(s.ZeitZeit);
        int punkte = pktNacht;
        if (s.Sonne1 + 15 < zeit && zeit < s.Sonne2 - 15)
            punkte = pktTag;
        else if (s.Sonne1 - 15 < zeit && zeit < s.Sonne2 + 15)
            punkte = pktDämmerung;
        punkteBuchen(g, Konto::ErsStoer, punkte, zug,
                     "gestörte Gleisfreimeldung auf Sicht erkundet");
        stoerungBeenden(g);
        return;
    }
    if (s.ZugBefehl[zug] != 0 || !trifft(s, d))
        return;
    s.Stoer[gleis] = 16;
    if (gleis2 > 0)
        s.Stoer[gleis2] = 16;
    zuschlagen(s);
}

void AuslöserBahnhofsgleis(Game& g, int gleis) {
    State& s = g.s;
    if (gleis != 12 && gleis != 13 && gleis != 22 && gleis != 24 && gleis != 32)
        return;
    if (s.Stoer[30] != 8 || s.Stoer[40] != 0)
        return;
    s.GleisZug[gleis] = kGesperrt;
    s.Stoer[gleis] = 3;
    s.Stoer[kOberleitungsGleis] = static_cast<int16_t>(gleis);
    zuschlagen(s);
}

}  // namespace wl

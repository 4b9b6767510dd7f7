#include "core/game.h"
#include "core/steps.h"
#include "game/tick.h"

namespace wl {

// The restriction list shows the tracks that carry a fault code, in ascending order; only line
// and station tracks count, and ten rows are all the list has.
void StoerListeAufbauen(State& s) {
    s.StoerListe.fill(0);
    int zeile = 0;
    for (int t = 1; t <= kTracks && zeile < kStoerListe; ++t) {
        if ((t >= 8 && t <= 10) || (t >= 14 && t <= 20) || (t >= 25 && t <= 30))
            continue;
        if (s.Stoer[t] > 0)
            s.StoerListe[++zeile] = static_cast<int16_t>(t);
    }
}

// One simulation pass. The target speed is computed before the trains move, the interlocking
// reacts after they have moved, and the display shows the state after the pass.
void Programm(Game& g) {
    // Slot 0 stands for "no train" in every list and must never hold a value.
    g.s.ZugStatus[0] = 0;
    g.s.ZugBem[0] = 0;
    StoerListeAufbauen(g.s);

    ZugBewertung(g);
    Vormeldung(g);
    Sollgeschwindigkeit(g);
    Fahrdynamik(g);
    Belegung(g);
    ZugBewertung(g);
    Fahrstrassenanforderung(g);
    Weichen(g);
    Signale(g);
    Anzeige(g);
    Telefon_6(g);
    TelefonAusfuehren(g);
}

}  // namespace wl

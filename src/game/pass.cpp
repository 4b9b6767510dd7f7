#include "core/game.h"
#include "display/refresh.h"
#include "game/tick.h"
#include "interlocking/interlocking.h"
#include "movement/movement.h"
#include "operations/faults.h"
#include "operations/operations.h"
#include "scoring/bewertung.h"
#include "traffic/vormeldung.h"

namespace wl {

// The restriction list shows the tracks that carry a fault code, in ascending order; only line
// and station tracks count, and ten rows are all the list has.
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

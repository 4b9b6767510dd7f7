#include "core/game.h"
#include "core/steps.h"
#include "core/tick.h"

namespace wl {

// Not built yet beyond the clock: the day's timetable, queues and draws come with the timetable
// reader.
void NeuesSpiel(Game& g) {
    State& s = g.s;
    s.ZeitStd = 4;
    s.ZeitWert = 14400;
    s.ZeitEnde = 93600;
    s.ZeitAlt = 14400;
    uhrSynchronisieren(g);
    s.SpeedNeu = 1;
    g.ui.frmHinweis.tag = "0";
    g.ui.lblSpeed.caption = "1fache Geschwindigkeit";
    uhrAbleiten(g);
}

}  // namespace wl

#include "core/game.h"
#include "core/steps.h"
#include "core/text.h"

namespace wl {

void Anzeige(Game& g) {
    const State& s = g.s;
    g.ui.lblUhr.caption = uhrText(s.ZeitStd, s.ZeitMin, s.ZeitSek);
    Statistik(g);
}

}  // namespace wl

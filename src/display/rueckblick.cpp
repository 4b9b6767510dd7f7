#include "display/rueckblick.h"

#include "core/game.h"

namespace wl {

void onBildfahrplan(Game& g) {
    vorholen(g.ui.frmBildfahrplan);
}

void onBildfahrplanZu(Game& g) {
    g.ui.frmBildfahrplan.visible = false;
}

void onProtokoll(Game& g) {
    vorholen(g.ui.frmProtokoll);
}

void onProtokollZu(Game& g) {
    g.ui.frmProtokoll.visible = false;
}

void onSchichtbericht(Game& g) {
    vorholen(g.ui.frmSchichtbericht);
}

void onSchichtberichtZu(Game& g) {
    g.ui.frmSchichtbericht.visible = false;
}

// The shift is over when the evaluation may run: after 01:05 with every train handled.
void schichtberichtAmSchichtende(Game& g) {
    const State& s = g.s;
    if (s.Spiel != 1)
        return;
    Window& w = g.ui.frmSchichtbericht;
    bool ende = s.ZeitZeit > 1505 && s.ZuegeFertig == s.ZuegeGesamt;
    if (!ende) {
        w.tag.clear();  // a new day
    } else if (w.tag != "1") {
        w.tag = "1";
        w.visible = true;
    }
}

}  // namespace wl

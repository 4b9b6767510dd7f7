#include <cmath>

#include "core/game.h"
#include "core/text.h"
#include "display/format.h"
#include "display/refresh.h"
#include "display/train_list.h"
#include "traffic/timetable.h"

namespace wl {

namespace {

// Exit notice: shown for two passes while an exit route is being set, unless the player has
// switched it off.
void ausfahrtHinweis(Game& g) {
    State& s = g.s;
    if (s.Ausfahrt > 0) {
        if (!g.ui.frmAusfahrt.abgeschaltet)
            g.ui.frmAusfahrt.visible = true;
        s.Ausfahrt += 1;
    }
    if (s.Ausfahrt > 2) {
        g.ui.frmAusfahrt.visible = false;
        s.Ausfahrt = 0;
    }
}

// Announcement notice: three passes after a new announcement, never while paused, never again
// once the player has ticked "not again".
void vormeldungHinweis(Game& g) {
    State& s = g.s;
    FrmVormeldung& w = g.ui.frmVormeldung;
    if (w.chkNichtMehr.checked)
        s.Vormeld = 5;
    if (s.Vormeld > 0 && !w.chkNichtMehr.checked && s.Pause == 0) {
        w.visible = true;
        s.Vormeld += 1;
    }
    if (s.Vormeld > 3) {
        w.visible = false;
        s.Vormeld = 0;
    }
}

// The number on a track label follows the train that holds the track.
void gleisZugNummern(State& s) {
    for (int t = 1; t <= kTracks; ++t) {
        if (istZug(s.GleisZug[t]))
            s.GleisZugNr[t] = zugNummer(s.GleisZug[t]);
    }
}

}  // namespace

void Anzeige(Game& g) {
    State& s = g.s;

    // The plain refresh keeps no record: should the fast one take over, it starts afresh.
    AnzeigeStand& stand = g.ui.anzeigeStand;
    if (stand.alleZellen) {
        stand = AnzeigeStand{};
        stand.alleZellen = true;
    }

    // Clock
    g.ui.lblUhr.caption = uhrText(s.ZeitStd, s.ZeitMin, s.ZeitSek);

    ausfahrtHinweis(g);
    vormeldungHinweis(g);
    gleisZugNummern(s);
    gleisTafeln(g);

    // The written-order remarks blink with the computer's clock, not the game's.
    const bool geradeSekunde = static_cast<long>(std::floor(g.platform.clockSeconds())) % 2 == 0;
    zuglisteFuellen(g, geradeSekunde);

    Statistik(g);
}

}  // namespace wl

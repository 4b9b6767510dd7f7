#include "game/tick.h"

#include <cmath>

#include "core/game.h"
#include "display/refresh.h"
#include "game/aufzeichnung.h"
#include "game/windows.h"
#include "operations/faults.h"
#include "operations/operations.h"
#include "scoring/end_of_shift.h"
#include "scoring/helper_options.h"
#include "scoring/savegame.h"

namespace wl {

namespace {

// A timer that is late by less than this many seconds is caught up one second per tick; a longer
// stall (the window was dragged, the computer slept) counts as one second only.
constexpr double kStall = 3.0;

// Counts the real seconds of this tick: 1 when a whole second has passed since the last counted
// one, else 0. Returns false when the tick must do nothing (the clock has not moved on).
bool echtzeitZaehlen(Game& g) {
    State& s = g.s;
    double now = g.platform.clockSeconds();
    if (g.echtzeit < 0 || now < g.echtzeit - 1.0) {
        // First tick of the program, or the computer's clock passed midnight: start counting
        // afresh from here, one second per tick as ever.
        g.echtzeit = now - 1.0;
    }
    if (!(now > g.echtzeit))
        return false;

    Cheats(g);

    double elapsed = now - g.echtzeit;
    if (elapsed >= kStall) {
        s.ZeitDiff = 1;
        g.echtzeit = now;
    } else if (elapsed >= 1.0) {
        s.ZeitDiff = 1;
        g.echtzeit += 1.0;
    } else {
        s.ZeitDiff = 0;
    }
    s.ZeitHilfe = static_cast<int32_t>(std::floor(g.echtzeit));
    return true;
}

// A train running towards a stop keeps the doubled clock away: its driver must brake in time.
bool zugFaehrtAufHaltZu(const State& s) {
    for (int z = 1; z <= kMessZug; ++z) {
        if (z == 89 || z == 90 || (z >= 105 && z <= 110))
            continue;
        int st = s.ZugStatus[z];
        if (st < 5 || st > 7)
            continue;
        if (s.ZugRicht[z] == 1 && s.ZugPos[z] > s.ZugZiel[z] - 2)
            return true;
        if (s.ZugRicht[z] == 2 && s.ZugPos[z] < s.ZugZiel[z] + 2)
            return true;
    }
    return false;
}

void uhrVorstellen(Game& g) {
    State& s = g.s;
    int sekunden = s.ZeitDiff - s.ZeitPaus;
    if (s.Helfer[0] == 0) {
        s.ZeitWert += sekunden * s.SpeedNeu;
        if (s.SpeedNeu > 1 && s.Helfer[9] != 0 && !zugFaehrtAufHaltZu(s)) {
            s.ZeitWert += sekunden * s.SpeedNeu;
        }
    } else {
        s.ZeitWert += sekunden * 60;  // time lapse: a game minute per real second
    }
}

void neustartFrage(Game& g) {
    const std::string& tag = g.ui.frmFrage.cmdJa.tag;
    if (tag == "3") {
        zeigeFrage(g, 2055, 375, 840,
                   "Bist du dir sicher, daß du ein neues Spiel beginnen willst, auch wenn der "
                   "aktuelle Spielstand dabei verloren geht?",
                   "3");
    } else if (tag == "5") {
        // Asked at the start screen there is no game to go back to: the start screen stays.
        g.s.Spiel = g.ui.frmVamo.tag == "2" ? 0 : 1;
    } else if (tag == "4") {
        g.s.Spiel = 2;
        onSpeedChanged(g, 1);
        // The new game replaces the start screen, whose button would start another one.
        if (g.ui.frmVamo.tag == "2")
            onAboutOk(g);
    }
}

}  // namespace

// The game is saved once at every 20th game minute after 04:00, on the first tick that reaches the
// mark. (Testing the first five seconds of the minute instead would save up to five times in a
// row at 1x, rotating both backups away, and could miss the mark at doubled speed.) Only a running
// game is saved: while the load question is open the clock runs on, and a save then would push
// the very save the player wants to load into the backup.
bool automatischSpeichernFaellig(const State& s, int32_t zeitZeitVorher) {
    bool markeErreicht = zeitZeitVorher / 20 < s.ZeitZeit / 20;
    return markeErreicht && s.Spiel == 1 && s.ZeitZeit > 240 && s.Pause == 0 && s.Helfer[7] == 0;
}

void uhrSynchronisieren(Game& g) {
    g.echtzeit = g.platform.clockSeconds();
    g.s.ZeitHilfe = static_cast<int32_t>(std::lround(g.echtzeit));
}

void uhrAbleiten(Game& g) {
    State& s = g.s;
    s.ZeitZeit = s.ZeitWert / 60;
    s.ZeitStd = s.ZeitZeit / 60;
    if (s.ZeitStd > 23)
        s.ZeitStd -= 24;
    s.ZeitMin = s.ZeitZeit - s.ZeitStd * 60;
    if (s.ZeitMin > 1439)
        s.ZeitMin -= 1440;
    s.ZeitSek = s.ZeitWert - s.ZeitZeit * 60;
}

namespace {

// One tick's work; `tick` keeps it from running inside itself.
void takt(Game& g) {
    State& s = g.s;
    if (!echtzeitZaehlen(g))
        return;

    if (s.Pause == 1)
        s.ZeitPaus = s.ZeitDiff;
    if (s.Nothalt > 2) {
        ++s.Nothalt;
        if (s.Nothalt > 4)
            s.Nothalt = 0;
    }

    const int32_t zeitZeitVorher = s.ZeitZeit;
    uhrVorstellen(g);
    uhrAbleiten(g);
    if (automatischSpeichernFaellig(s, zeitZeitVorher))
        SpielAutomatischSpeichern(g);

    if (g.ui.frmHinweis.tag == "1")
        g.ui.frmHinweis.tag = "0";

    BahnhofsgleiseFreigeben(g);
    int b = static_cast<int>(60 * g.rndFromClock()) + 1;
    StreckengleiseFreigeben(g, b);
    ZugstoerungenBeheben(g, b);

    if (s.Spiel == 1)
        MesszugAuswerten(g);
    if (s.Spiel == 1)
        GrosseStoerungen(g);
    if (s.Spiel == 1) {
        if (s.ZeitZeit > 1505 && s.ZuegeFertig == s.ZuegeGesamt)
            EndAuswertung(g);
        Programm(g);
    } else {
        // The trains move by the seconds since the last pass. While no pass runs (the restart
        // question is open) the clock goes on; on the answer "no" the trains must not make up
        // those minutes in one jump, past their signals and beyond the end of the line.
        s.ZeitAlt = s.ZeitWert;
    }
    if (s.Spiel == 2) {
        s.Spiel = 1;
        NeuesSpiel(g);
    }
    // The loaded game shows at once, before the dispatcher or the player sees the screen.
    if (s.Spiel == 3 && SpielLaden(g))
        Anzeige(g);
    if (s.Spiel == 4)
        neustartFrage(g);
    StoerHilfe(g);
}

}  // namespace

void tick(Game& g) {
    if (g.imTakt)
        return;
    g.imTakt = true;
    Aufnahme aufnahme(g);
    takt(g);
    // The automatic dispatcher acts after the tick, as a player reacts to what he sees; not
    // while the game is paused.
    if (g.automatik != nullptr && g.s.Automatik != 0 && g.s.Spiel == 1 && g.s.Pause == 0)
        g.automatik(g);
    g.imTakt = false;
}

}  // namespace wl

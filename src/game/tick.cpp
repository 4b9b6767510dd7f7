#include "game/tick.h"

#include <cmath>

#include "core/game.h"
#include "core/steps.h"
#include "game/windows.h"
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

std::string aufgehobenText(const std::string& gleis) {
    return "Die Beeinträchtigung im Gleis " + gleis +
           " ist soeben aufgehoben wurden und somit kannst du dieses Gleis ab sofort ohne "
           "Einschränkungen wieder voll nutzen. Vielleicht kannst du jetzt ja deine "
           "Verspätungsstatistik etwas aufbessern?";
}

// Station-track restrictions of the morning (codes 3..7) end at a random minute of one hour, once
// the track is empty: 05:31..06:30, or 17:11..18:10 when a train kept the track until after 08:20.
void bahnhofsgleiseFreigeben(Game& g) {
    State& s = g.s;
    static constexpr int kGleise[] = {12, 13, 21, 22, 23, 24, 31};  // track 32 stays closed
    for (int t : kGleise) {
        if (s.Stoer[t] < 3 || s.Stoer[t] > 7)
            continue;
        int d = static_cast<int>(60 * g.rndFromClock()) + 1;
        int c = s.ZeitZeit > 500 ? 940 : 240;
        bool zeit = s.ZeitZeit > c + 90 && (s.ZeitZeit == c + 90 + d || s.ZeitZeit > c + 150);
        bool leer = s.GleisZug[t] == 0 || s.GleisZug[t] == kGesperrt;
        if (!zeit || !leer)
            continue;
        if (t == 31) {
            // Bieblach 31 lies between 32's platform and the station building: passengers of a
            // train in 32 would cross it, and its routes must be idle.
            int z32 = s.GleisZug[32];
            if (z32 >= 21 && z32 <= 90)
                continue;
            if (s.FahrStr[6] != 0 || s.FahrStr[7] != 0)
                continue;
        }
        if (s.Stoer[t] < 6)
            s.Stoer[43] = 0;
        if (s.Stoer[t] > 5)
            s.Stoer[42] = 0;
        s.Stoer[t] = 0;
        if (s.GleisZug[t] == kGesperrt)
            s.GleisZug[t] = 0;
        for (int w = 1; w <= kPoints; ++w) {
            if (s.WeicheLage[w] >= 31 && s.WeicheLage[w] <= 39) {
                s.WeicheLage[w] = 0;
            } else if (s.WeicheLage[w] > 40) {
                s.WeicheLage[w] = static_cast<int16_t>(s.WeicheLage[w] - 30);
            }
        }
        Weichen(g);
        zeigeHinweis(g, hinweis::Mittel, aufgehobenText(std::to_string(t)));
    }
}

void stoerungGemeinsamAufheben(State& s) {
    s.Stoer[30] = 0;
    s.Stoer[40] = 0;
    s.Stoer[44] = 0;
    for (int z = 1; z <= kMessZug; ++z)
        s.ZugBefehl[z] = 0;
}

// Line-track faults end 91..150 minutes after they began, once the closed tracks are only held
// for written orders (148).
void streckengleiseFreigeben(Game& g, int b) {
    State& s = g.s;
    if (!(s.Stoer[30] > 0 && s.Stoer[40] > 0 && s.ZeitZeit > s.Stoer[40] + 90 + b))
        return;
    for (int a : {2, 4, 5, 7}) {
        int art = s.Stoer[30];
        if ((art == 1 || art == 3) && s.Stoer[a - 1] == 11 && s.GleisZug[a] == kNurMitBefehl &&
            s.GleisZug[a - 1] == kNurMitBefehl) {
            s.BueStoer[a - 1] = 0;
            s.GleisZug[a] = 0;
            s.GleisZug[a - 1] = 0;
            s.Stoer[a - 1] = 0;
            stoerungGemeinsamAufheben(s);
            if (a == 2)
                g.ui.LineBü01.colour = farbe::Rot;
            if (a == 4)
                g.ui.LineBü03.colour = farbe::Rot;
            zeigeHinweis(g, hinweis::Mittel, aufgehobenText("0" + std::to_string(a - 1)));
        }
        art = s.Stoer[30];
        if ((art == 2 || art == 4) && s.Stoer[a] == 15 && s.GleisZug[a] == kNurMitBefehl &&
            s.GleisZug[a - 1] == kNurMitBefehl) {
            s.GleisZug[a] = 0;
            s.GleisZug[a - 1] = 0;
            s.Stoer[a] = 0;
            stoerungGemeinsamAufheben(s);
            zeigeHinweis(g, hinweis::Mittel, aufgehobenText("0" + std::to_string(a)));
        }
        art = s.Stoer[30];
        if (art == 5 && s.Stoer[a] == 15 && s.GleisZug[a] == kNurMitBefehl &&
            s.GleisZug[a + 1] == kNurMitBefehl) {
            s.GleisZug[a] = 0;
            s.GleisZug[a + 1] = 0;
            s.Stoer[a] = 0;
            stoerungGemeinsamAufheben(s);
            zeigeHinweis(g, hinweis::Mittel, aufgehobenText("0" + std::to_string(a)));
        }
        art = s.Stoer[30];
        if (art == 7 && s.GleisZug[a] == kNurMitBefehl) {
            s.GleisZug[a] = 0;
            s.Stoer[a] = 0;
            stoerungGemeinsamAufheben(s);
            zeigeHinweis(g, hinweis::Mittel, aufgehobenText("0" + std::to_string(a)));
        }
    }
}

// A fault that the train brought in costs the dispatcher nothing: the substitute points make up
// for the delay it caused.
void ersatzpunkteFuerStoerung(State& s, int z) {
    if ((z < 110 && s.ZugVersp[z] > 4) || (z > 110 && s.ZugVersp[z] > 5)) {
        s.PktErsStör = static_cast<int16_t>(s.PktErsStör + 2);
    }
}

void zugstoerungBeenden(State& s, int z) {
    s.ZugStatus[z] = 4;
    s.ZugBem[z] = 0;
    s.Stoer[30] = 0;
    s.Stoer[38] = 0;
    s.Stoer[39] = 0;
    s.Stoer[45] = 0;
}

void zugtrennungBeheben(Game& g, int gleis, int nachbar, int b) {
    State& s = g.s;
    if (s.Stoer[30] != 6)
        return;
    int z = s.GleisZug[gleis];
    if (!istZug(z) || s.ZugBem[z] != 15)
        return;
    if (s.GleisZug[nachbar] == kGesperrt) {
        s.GleisZug[nachbar] = 0;
        s.Stoer[nachbar] = 0;
        s.Stoer[45] = 0;
        zeigeHinweis(g, hinweis::Mittel,
                     "Der Lokführer des " + std::to_string(s.ZugNr[z]) +
                         " meldet dir soeben, daß nun keine Gefahr mehr für das Nachbargleis "
                         "besteht. Somit wird die Sperrung mit sofortiger Wirkung wieder "
                         "aufgehoben und du kannst dieses Gleis wieder uneingeschränkt nutzen.");
    }
    if (s.ZeitZeit > s.Stoer[39] + 45 + b || s.ZeitZeit > s.Stoer[39] + 75) {
        zugstoerungBeenden(s, z);
        zeigeHinweis(g, hinweis::Klein,
                     "Der Lokführer des " + std::to_string(s.ZugNr[z]) +
                         " meldet Dir soeben, daß er die Zugtrennung nun erfolgreich beseitigt "
                         "hat und nach den erforderlichen betrieblichen Handlungen wieder "
                         "fahrbereit ist.");
        ersatzpunkteFuerStoerung(s, z);
    }
}

// Train faults (kind 6) end 16..45 minutes after they began: a locomotive failure, or a train
// separation in Debschwitz 13 or Zwötzen 24 that closed the neighbouring track.
void zugstoerungenBeheben(Game& g, int b) {
    State& s = g.s;
    if (!(s.Stoer[30] > 0 && s.Stoer[39] > 0 &&
          (s.ZeitZeit > s.Stoer[39] + 15 + b || s.ZeitZeit > s.Stoer[39] + 45))) {
        return;
    }
    for (int z = 21; z <= 146; ++z) {
        if (s.Stoer[30] == 6 && s.ZugStatus[z] == 9 && s.ZugBem[z] == 8) {
            zugstoerungBeenden(s, z);
            zeigeHinweis(g, hinweis::Klein,
                         "Der Lokführer des " + std::to_string(s.ZugNr[z]) +
                             " meldet Dir soeben, daß er die Störung an seinem Treibfahrzeug "
                             "behoben hat und nun wieder fahrbereit ist.");
            ersatzpunkteFuerStoerung(s, z);
        }
    }
    zugtrennungBeheben(g, 13, 12, b);
    zugtrennungBeheben(g, 24, 23, b);
}

// After the measuring train 88996 has run, its findings become the evening's slow zones and
// faults.
void messzugAuswerten(Game& g) {
    State& s = g.s;
    if (!(s.ZugStatus[kMessZug] == 10 &&
          s.ZeitZeit > s.ZugBf4[kMessZug] + s.ZugVersp[kMessZug] + 2 && s.Stoer[20] == 0)) {
        return;
    }
    s.Stoer[20] = 1;
    if (s.Stoer[9] < 3)
        Baustellen_3(g);
    if (s.Stoer[10] < 2)
        Baustellen_2(g);
    bool irgendeine = false;
    for (int t : {1, 2, 3, 4, 5, 6, 7, 12, 13, 21, 22, 23, 24, 31, 32}) {
        if (s.Stoer[t] > 0)
            irgendeine = true;
    }
    if (irgendeine)
        Baustellen_6(g);
}

// The kind of major fault that b selects; 0 for none. The evening window knows fewer kinds.
int stoerungsArt(int b, bool abends) {
    if (b < 10 || b > 89)
        return 0;
    int art = b / 10;
    if (abends && art != 1 && art != 3 && art != 6 && art != 8)
        return 0;
    return art;
}

// Station track of a signal fault, chosen by the first draw.
int signalstoerungGleis(int a) {
    static constexpr int kGrenzen[] = {14, 24, 34, 44, 54, 64, 74, 84, 94};
    static constexpr int kGleise[] = {11, 12, 13, 21, 22, 23, 24, 31, 32};
    if (a < 5)
        return 0;
    for (int i = 0; i < 9; ++i) {
        if (a <= kGrenzen[i])
            return kGleise[i];
    }
    return 0;
}

void grosseStoerungen(Game& g) {
    State& s = g.s;
    if (s.Stoer[30] != 0) {
        Baustellen_4(g);
        // Barriers of the Bieblach crossing that are not open while nothing runs over it: the
        // crossing has failed, and with it the signals of the station.
        if (g.ui.LineBü05.colour != farbe::Rot && s.FahrStr[6] == 0) {
            s.Stoer[6] = 8;
            s.Stoer[31] = 8;
            s.Stoer[32] = 8;
            s.Stoer[30] = 11;
            s.Stoer[37] = 2;
            s.Stoer[39] = static_cast<int16_t>(s.ZeitZeit);
            s.Stoer[49] = 1;
        }
        return;
    }
    int a = static_cast<int>(99 * g.rndFromClock()) + 1;
    int b = static_cast<int>(109 * g.rndFromClock()) + 1;
    int c = static_cast<int>(79 * g.rndFromClock()) + 1;
    int d = static_cast<int>(59 * g.rndFromClock()) + 1;
    if (a % 20 != 0 || c % 15 != 0)
        return;

    const int zeit = s.ZeitZeit;
    auto setze = [&](int art, int flagge) {
        if (art == 0)
            return;
        s.Stoer[30] = static_cast<int16_t>(art);
        s.Stoer[flagge] = 1;
    };
    if (s.Stoer[46] == 0 && 600 + d < zeit && zeit < 780)
        setze(stoerungsArt(b, false), 46);
    if (s.Stoer[47] == 0 && 960 + d < zeit && zeit < 1140)
        setze(stoerungsArt(b, false), 47);
    if (s.Stoer[48] == 0 && 1320 + d < zeit && zeit < 1500)
        setze(stoerungsArt(b, true), 48);
    if (s.Stoer[49] == 0 && b >= 90 && b <= 94)
        setze(9, 49);
    if (s.Stoer[49] == 0 && b >= 95 && b <= 99) {
        int gleis = signalstoerungGleis(a);
        if (gleis != 0) {
            s.Stoer[gleis] = 8;
            s.Stoer[39] = static_cast<int16_t>(zeit);
            s.Stoer[37] = c < 40 ? 1 : 2;
        }
        setze(11, 49);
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

    bahnhofsgleiseFreigeben(g);
    int b = static_cast<int>(60 * g.rndFromClock()) + 1;
    streckengleiseFreigeben(g, b);
    zugstoerungenBeheben(g, b);

    if (s.Spiel == 1)
        messzugAuswerten(g);
    if (s.Spiel == 1)
        grosseStoerungen(g);
    if (s.Spiel == 1) {
        if (s.ZeitZeit > 1505 && s.ZuegeFertig == s.ZuegeGesamt)
            EndAuswertung(g);
        Programm(g);
    }
    if (s.Spiel == 2) {
        s.Spiel = 1;
        NeuesSpiel(g);
    }
    if (s.Spiel == 3)
        SpielLaden(g);
    if (s.Spiel == 4)
        neustartFrage(g);
    StoerHilfe(g);
}

}  // namespace

void tick(Game& g) {
    if (g.imTakt)
        return;
    g.imTakt = true;
    takt(g);
    g.imTakt = false;
}

}  // namespace wl

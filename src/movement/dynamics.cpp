#include <bit>
#include <cmath>
#include <cstdint>

#include "core/game.h"
#include "core/notices.h"
#include "movement/movement.h"

namespace wl {

namespace {

int gleisVon(const State& s, int zug) {
    return static_cast<int>(s.ZugGleis[zug]);
}

void hoechstens(float& a, double grenze) {
    if (a > grenze)
        a = static_cast<float>(grenze);
}
void mindestens(float& a, double grenze) {
    if (a < grenze)
        a = static_cast<float>(grenze);
}

// The tracks a train runs down: towards Langenberg only the drop from Debschwitz to Zwötzen,
// towards Röppisch everything else.
bool imGefaelle(int richt, int gleis) {
    if (richt == 1)
        return gleis == 3 || gleis == 4;
    return gleis == 1 || gleis == 2 || gleis == 5 || gleis == 6 || gleis == 7;
}

// The pull of the slope: heavier trains feel it more. The angle is taken at the train's middle.
void neigung(State& s, int i) {
    s.ZugNeigung[i] = 0;
    // Most trains wait outside the line or have left it: a rough middle, well outside the
    // sloping stretches (0.8 .. 24.0), spares them the exact one and its division.
    const double grob = s.ZugPos[i] - s.ZugLaenge[i] * 0.0005;
    if (grob < 0.79 || grob > 24.01)
        return;
    const double mitte = s.ZugPos[i] - s.ZugLaenge[i] / 1000.0 / 2;
    double winkel = 0;
    if (zwischen(mitte, 0.8, 3.4))
        winkel = -0.11;  // track 1
    if (zwischen(mitte, 3.6, 6.5))
        winkel = -0.198;  // track 2
    if (zwischen(mitte, 8.0, 11.7))
        winkel = 0.542;  // tracks 3, 4: down to Zwötzen
    if (zwischen(mitte, 13.3, 20.1))
        winkel = -0.126;  // tracks 5, 6
    if (zwischen(mitte, 21.5, 24.0))
        winkel = -0.573;  // track 7: up to Langenberg
    if (winkel == 0)
        return;
    if (s.ZugRicht[i] != 1)
        winkel = -winkel;
    s.ZugNeigung[i] = static_cast<float>(std::floor(std::sin(winkel) * s.ZugGew[i]) / 5000);
}

// A train stands at least 20 s at a platform. At a halt it then may go; in a station it waits
// also for its exit signal and for its timetable minute, so a punctual train keeps its time.
void haltEnde(State& s, int i) {
    if (s.ZugStatus[i] != 3 || s.ZugHaltZeit[i] + 19 >= s.ZeitWert)
        return;
    const int gleis = gleisVon(s, i);
    const double ziel = s.ZugZiel[i];
    const bool lusan = s.ZugGleis[i] < 3 && zwischen(ziel, 3.3, 3.7);
    const bool leumnitz = gleis == 6 && zwischen(ziel, 18.0, 18.4);
    if (lusan || leumnitz)
        s.ZugStatus[i] = 4;

    int plan = -1;
    if (gleis >= 11 && gleis <= 13)
        plan = s.ZugBf1[i];
    if (gleis >= 21 && gleis <= 24)
        plan = s.ZugBf2[i];
    if (gleis == 31 || gleis == 32)
        plan = s.ZugBf3[i];
    if (plan >= 0) {
        const int signal = s.ZugRicht[i] == 1 ? gleis : gleis + 5;
        if (s.SigFahrt[signal] > 0 && plan - 1 < s.ZeitZeit)
            s.ZugStatus[i] = 4;
    }
    if (s.ZugStatus[i] > 3)
        s.ZugHaltZeit[i] = 1;  // stop served
}

// With the helper on, punctual passenger trains ease off where they would only wait anyway.
void zufallsLangsamfahrt(State& s, int i) {
    if (s.Helfer[8] == 0 || i < 21 || i > 84 || s.ZugVersp[i] >= 1 || s.ZugBem[i] != 0)
        return;
    const double pos = s.ZugPos[i];
    bool langsam = false;
    if (s.ZugRicht[i] == 1) {
        langsam = zwischen(pos, 4.1, 4.4) || zwischen(pos, 7.6, 7.9) || zwischen(pos, 17.7, 18.0);
    } else {
        langsam = zwischen(pos, 23.7, 24.0) || (i <= 40 && zwischen(pos, 20.2, 20.5)) ||
                  (i >= 41 && i <= 82 && zwischen(pos, 15.3, 15.7)) || zwischen(pos, 10.5, 10.8);
    }
    if (langsam) {
        s.ZugBem[i] = 1;
        s.ZugMerker[i] = s.ZugPos[i];
    }
}

// A train in the stretch of a line fault is marked "in Problemen" and remembers where it began;
// a disturbed crossing only holds up a train that carries the order for it.
void stoerungsVerspaetung(State& s, int i, bool streckenStoerung) {
    if (s.ZugBem[i] != 0 || !streckenStoerung)
        return;
    const double pos = s.ZugPos[i];
    const bool r1 = s.ZugRicht[i] == 1;
    for (int k = 1; k <= 7; ++k) {
        const int code = s.Stoer[k];
        if (code < 1 || code > 13)
            continue;
        bool drin = false;
        if (k <= 2)
            drin = r1 ? zwischen(pos, 0.4, 6.5) : zwischen(pos, 0.8, 6.9);
        if (k == 3 || k == 4)
            drin = r1 ? zwischen(pos, 7.6, 11.7) : zwischen(pos, 8.0, 12.2);
        if (k == 5 || k == 6)
            drin = r1 ? zwischen(pos, 12.9, 20.1) : zwischen(pos, 13.3, 20.5);
        if (k == 7)
            drin = r1 ? zwischen(pos, 21.2, 24.0) : zwischen(pos, 21.5, 24.5);
        if (!drin)
            continue;
        if (code != 11 || s.ZugBefehl[i] > 0)
            s.ZugBem[i] = 3;
        if (s.ZugMerker[i] < 40)
            s.ZugMerker[i] = s.ZugPos[i];
    }
}

// Slow running: 90 km/h for passenger trains, 60 km/h for the specials and freight.
void langsamfahrtGrenze(State& s, int i) {
    if (s.ZugBem[i] != 1)
        return;
    if (i <= 84 && s.ZugSoll[i] > 25)
        s.ZugSoll[i] = 25.01f;
    if (i >= 85 && s.ZugSoll[i] > 16.66)
        s.ZugSoll[i] = 16.67f;
}

// With the vacancy detection failed the driver explores on sight; how fast depends on daylight.
// The speed only caps his target: the entry signal at the end of the section still stops him.
void fahrtAufSicht(State& s, int i) {
    if (s.ZugBefehl[i] != 1 || s.Stoer[gleisVon(s, i)] != 16)
        return;
    const double zeit = s.ZeitZeit;
    const float soll = s.ZugSoll[i];
    s.ZugSoll[i] = 4.17f;
    int rand = 0;
    if (s.Sonne3 != 0) {
        if (s.Sonne1 - 20 < zeit && zeit < s.Sonne2 + 20)
            s.ZugSoll[i] = 6.95f;
        rand = 0;
    } else {
        if (s.Sonne1 - 10 < zeit && zeit < s.Sonne2 + 10)
            s.ZugSoll[i] = 6.95f;
        rand = 10;
    }
    if (s.Sonne1 + rand < zeit && zeit < s.Sonne2 - rand)
        s.ZugSoll[i] = 11.12f;
    if (soll < s.ZugSoll[i])
        s.ZugSoll[i] = soll;
}

// The driver closes the gap to the permitted speed as far as his train lets him, and the status
// follows what the train is doing.
void beschleunigung(State& s, int i) {
    const int status = s.ZugStatus[i];
    if (status < 4 || status > 7 || s.ZugBem[i] >= 4)
        return;
    const float v = s.ZugGeschw[i];
    const float soll = s.ZugSoll[i];
    const double g = s.ZugNeigung[i];
    float a = (soll - v) / s.SpeedNeu;

    // passenger trains pull gently unless they are making up time
    if (i <= 90) {
        hoechstens(a, 1);
        if (s.ZugBem[i] < 2)
            hoechstens(a, 0.75);
    }
    // service brakes by category
    if (i <= 20)
        mindestens(a, -1.25);
    if (i >= 21 && i <= 40)
        mindestens(a, -1);
    if (i >= 41 && i <= 84)
        mindestens(a, -0.75);
    if (i >= 85 && i <= 88)
        mindestens(a, -0.5);
    // steam specials: the pull falls off with speed
    if (i >= 85 && i <= 88) {
        if (v < 16.67)
            hoechstens(a, 0.27 - 0.0032 * v + g);
        if (v > 16.66)
            hoechstens(a, 2 - 0.02 * v + g);
        hoechstens(a, 0.21);
    }
    // freight and the service train: the heavier, the slower
    if (i >= 91) {
        hoechstens(a, (1600 - s.ZugGew[i]) / 3500.0 + 0.15 + g);
        if (s.ZugBem[i] > 1 && v < soll - 2.78)
            a = a + 0.1f;
        mindestens(a, -0.4);
    }

    // status changes, each on the status left by the one before
    if (i < kMessZug && s.ZugStatus[i] >= 5 && s.ZugStatus[i] <= 7 && v == 0) {
        s.ZugStatus[i] = 4;
        if (i > 90)
            s.ZugHaltZeit[i] = s.ZeitZeit;
    }
    if (i == kMessZug && s.ZugStatus[i] >= 5 && s.ZugStatus[i] <= 7 && v == 0 &&
        s.ZugGleis[i] > 10) {
        s.ZugStatus[i] = 13;  // parked for the workers
        s.ZugBem[i] = 11;
    }
    if (s.ZugStatus[i] == 4 && a > 0)
        s.ZugStatus[i] = 5;
    if (s.ZugStatus[i] == 5 && v > soll - 0.1)
        s.ZugStatus[i] = 6;
    if (s.ZugStatus[i] == 7 && v < soll + 0.1)
        s.ZugStatus[i] = 6;
    if (s.ZugStatus[i] == 6) {
        const double pos = s.ZugPos[i];
        const double ziel = s.ZugZiel[i];
        const bool r1 = s.ZugRicht[i] == 1;
        const bool weitWeg = r1 ? pos < ziel - 2 : pos > ziel + 2;
        const bool nahe = r1 ? pos > ziel - 1 : pos < ziel + 1;
        if (v < soll - 0.1 && weitWeg) {
            s.ZugStatus[i] = 5;
        } else if (v > soll + 0.1 || nahe) {
            s.ZugStatus[i] = 7;
        }
    }
    s.ZugBeschl[i] = a;
}

// A fast freight train on a falling stretch needs no traction: it rolls.
void gueterzugRollt(State& s, int i) {
    if (i < 91 || s.ZugBem[i] != 0)
        return;
    const float v = s.ZugGeschw[i];
    if (v > s.ZugSoll[i] - 1.5 && s.ZugSoll[i] > 17 && s.ZugBeschl[i] > 0 &&
        imGefaelle(s.ZugRicht[i], gleisVon(s, i))) {
        s.ZugBeschl[i] = s.ZugNeigung[i];
    }
}

// A slow-running driver saves energy on the falling stretches too.
void langsamfahrtRollt(State& s, int i) {
    if (s.ZugBem[i] != 1 || !imGefaelle(s.ZugRicht[i], gleisVon(s, i)))
        return;
    const float v = s.ZugGeschw[i];
    if (v > s.ZugSoll[i] - 1.5 && s.ZugSoll[i] > 17 && s.ZugBeschl[i] > 0) {
        s.ZugBeschl[i] = s.ZugNeigung[i];
    }
    if (v < s.ZugSoll[i] && s.ZugBeschl[i] > 0.1)
        s.ZugBeschl[i] = s.ZugBeschl[i] - 0.1f;
}

// Seeing the next signal at stop (no route set), the driver shuts off and lets the train coast.
void ausrollenVorHalt(State& s, int i) {
    const int status = s.ZugStatus[i];
    if (s.ZugBem[i] >= 2 || (status != 5 && status != 6))
        return;
    if (s.ZugBeschl[i] <= s.ZugNeigung[i] || s.ZugGeschw[i] <= 17)
        return;
    const double pos = s.ZugPos[i];
    const int gleis = gleisVon(s, i);
    const auto& fs = s.FahrStr;
    bool rollen = false;
    if (s.ZugRicht[i] == 1) {
        if (gleis == 2 && fs[2] != 1 && pos > 4.5)
            rollen = true;  // Debschwitz entry signal 2
        if (gleis == 2 && fs[3] != 1 && pos > 5.6)
            rollen = true;  // Debschwitz exit
        if (gleis == 4 && fs[4] != 1 && pos > 9.7)
            rollen = true;  // Zwötzen entry signal 4
        if (gleis == 4 && fs[5] != 1 && pos > 10.9)
            rollen = true;
        if (gleis == 6 && fs[6] != 1 && pos > 18.1)
            rollen = true;  // Bieblach entry signal 6
        if (gleis == 6 && fs[7] != 1 && pos > 19.2)
            rollen = true;
        if (gleis == 7 && pos > 22.0)
            rollen = true;  // into Langenberg
    } else {
        if (gleis == 1 && pos < 2.8)
            rollen = true;  // into Röppisch
        if (gleis == 3 && fs[2] != 2 && pos < 8.9)
            rollen = true;
        if (gleis == 3 && fs[3] != 2 && pos < 10.0)
            rollen = true;  // Debschwitz entry signal 3
        if (gleis == 5 && fs[4] != 2 && pos < 14.2)
            rollen = true;
        if (gleis == 5 && fs[5] != 2 && pos < 15.3)
            rollen = true;  // Zwötzen entry signal 5
        if (gleis == 7 && fs[6] != 2 && pos < 22.5)
            rollen = true;
        if (gleis == 7 && fs[7] != 2 && pos > 23.5)
            rollen = true;  // Bieblach entry signal 7
    }
    if (rollen)
        s.ZugBeschl[i] = s.ZugNeigung[i];
}

// Under damaged overhead wire a train with its order lowers the pantograph and coasts through;
// the steam specials need no wire.
void stromabnehmerGesenkt(State& s, int i) {
    if ((i >= 85 && i <= 88) || s.ZugBefehl[i] <= 0 || s.Stoer[gleisVon(s, i)] != 15)
        return;
    if (s.ZugBeschl[i] <= s.ZugNeigung[i])
        return;
    const double pos = s.ZugPos[i];
    if (zwischen(pos, 4.3, 4.7) || zwischen(pos, 11.0, 11.4) || zwischen(pos, 16.6, 17.0) ||
        zwischen(pos, 21.7, 22.1)) {
        s.ZugBeschl[i] = s.ZugNeigung[i];
    }
}

// The speed follows the acceleration over the game seconds of this pass. Only a train that is
// gaining speed is held at its target; a coarse step may carry a running or braking train past
// it, and a negative result means it stands.
void integration(State& s, int i) {
    if (!zwischen(s.ZugPos[i], 0, 24.9))
        return;
    const int dt = s.ZeitWert - s.ZeitAlt;
    s.ZugGeschw[i] = s.ZugGeschw[i] + s.ZugBeschl[i] * static_cast<float>(dt);
    if (s.ZugGeschw[i] > s.ZugSoll[i] && s.ZugStatus[i] == 5)
        s.ZugGeschw[i] = s.ZugSoll[i];
    if (s.ZugGeschw[i] < 0.15)
        s.ZugGeschw[i] = 0;
}

// The measuring train stands while the workers check the station; it may go some minutes after
// its timetable minute (longer when it is late), give or take a few minutes.
void messzugAbgestellt(Game& g) {
    State& s = g.s;
    const int i = kMessZug;
    if (s.ZugStatus[i] != 13)
        return;
    const int d = static_cast<int>(5 * g.rng.rnd());
    const int gleis = gleisVon(s, i);
    const double extra = s.ZugVersp[i] > 0 ? s.ZugMerker[i] + 20.0 : 0.0;

    auto bahnhof = [&](double freigabe, uint8_t& hinweisGezeigt) {
        if (s.ZeitZeit > freigabe - 1) {
            s.ZugStatus[i] = 4;
            s.ZugBem[i] = 0;
            zeigeHinweis(g, hinweis::Klein,
                         "Alle notwendigen Überprüfungen und Arbeiten wurden von den Arbeitern "
                         "ausgeführt und der Messzug 88996 ist jetzt wieder abfahrbereit.");
        }
        if (s.SigFahrt[gleis] > 0 && s.ZeitZeit < freigabe && hinweisGezeigt == 0) {
            hinweisGezeigt = 1;
            zeigeHinweis(
                g, hinweis::Klein,
                "Ich hoffe, Du bist Dir bewußt, daß der Messzug noch eine Weile in diesem "
                "Gleis stehen bleibt, weil die Arbeiter die notwendigen Überprüfungen noch "
                "nicht beendet haben.");
        }
    };
    if (gleis >= 11 && gleis <= 13)
        bahnhof(s.ZugBf1[i] + s.ZugMerker[i] - d, s.ZugHinwDeb[i]);
    if (gleis >= 21 && gleis <= 24)
        bahnhof(s.ZugBf2[i] + extra - d, s.ZugHinwZwoe[i]);
    if (gleis == 31 || gleis == 32)
        bahnhof(s.ZugBf3[i] + extra - d, s.ZugHinwBie[i]);
}

// The bits of +0: a cell that holds exactly what a rule would write as 0.
bool nullBits(float v) {
    return std::bit_cast<uint32_t>(v) == 0;
}

}  // namespace

void fahrdynamikZug(Game& g, int i, bool streckenStoerung) {
    State& s = g.s;
    neigung(s, i);
    haltEnde(s, i);
    zufallsLangsamfahrt(s, i);
    stoerungsVerspaetung(s, i, streckenStoerung);
    langsamfahrtGrenze(s, i);
    fahrtAufSicht(s, i);
    beschleunigung(s, i);
    gueterzugRollt(s, i);
    langsamfahrtRollt(s, i);
    ausrollenVorHalt(s, i);
    stromabnehmerGesenkt(s, i);
    integration(s, i);
    Zuglaufabschluss(g, i);
    if (i == kMessZug)
        messzugAbgestellt(g);
}

// Each condition is the reason one of the rules above returns at once for the train.
bool fahrdynamikRuht(const State& s, int i, bool streckenStoerung) {
    // the measuring train's stand throws the dice
    if (i == kMessZug)
        return false;
    // dwell, traction and braking, coasting
    const int status = s.ZugStatus[i];
    if (status >= 3 && status <= 7)
        return false;
    // slow running, written orders, the helper's and the faults' remarks
    const int bem = s.ZugBem[i];
    if (bem == 1 || s.ZugBefehl[i] > 0 || (bem == 0 && (s.Helfer[8] != 0 || streckenStoerung)))
        return false;
    // a freight train rolling downhill; the slope, which is written as 0 off the sloping stretches
    if (s.ZugBeschl[i] > 0 || !nullBits(s.ZugNeigung[i]))
        return false;
    const double grob = s.ZugPos[i] - s.ZugLaenge[i] * 0.0005;
    if (!(grob < 0.79 || grob > 24.01))
        return false;
    // on the line the speed integrates: unchanged without acceleration, unless it is a crawl
    // that the integration stops
    const float v = s.ZugGeschw[i];
    if (zwischen(s.ZugPos[i], 0, 24.9) && !(nullBits(s.ZugBeschl[i]) && (v >= 0.15 || nullBits(v))))
        return false;
    return zuglaufabschlussRuht(s, i);
}

// Turns the target speed into motion, train by train; the occupancy step then moves them.
void Fahrdynamik(Game& g) {
    State& s = g.s;
    // Whether a line track has a fault that holds trains up (codes 1..13). Nothing in this step
    // changes the fault codes, so one look serves every train.
    bool streckenStoerung = false;
    for (int k = 1; k <= 7; ++k)
        streckenStoerung = streckenStoerung || (s.Stoer[k] >= 1 && s.Stoer[k] <= 13);
    // Most trains wait outside the line or have left it; the rules would leave them as they are.
    for (int i = 1; i <= kMessZug; ++i) {
        if (!fahrdynamikRuht(s, i, streckenStoerung))
            fahrdynamikZug(g, i, streckenStoerung);
    }
    // Every run completion ends with the total score. In this loop only the completions book
    // points and nothing reads the total, so one sum after the last train gives the same total
    // as one after each train.
    Gesamtpunkte(s);
    Sonderfaelle(g);
}

}  // namespace wl

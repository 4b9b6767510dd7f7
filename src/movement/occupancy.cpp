#include <string>

#include "core/game.h"
#include "core/notices.h"
#include "movement/movement.h"
#include "movement/occupancy_walk.h"
#include "movement/target_speed.h"
#include "traffic/vormeldung.h"

namespace wl {

namespace {

// One side of the line where accepted trains come in: Röppisch (direction 1, block tracks 1 and 2,
// entry stretch 9) or Langenberg (direction 2, block track 7, entry stretch 8).
struct Zulauf {
    int richt;
    Table<int16_t, kQueue>& warteschlange;
    Table<int16_t, kPanelRows>& tafel;
    Seite seite;
    int gleis;    // first line track
    int gleis2;   // second track of the block, 0 for track 7 alone
    int strecke;  // entry stretch cell of GleisZug
};

bool blockReserviert(const State& s, const Zulauf& z) {
    return s.GleisZug[z.gleis] == kReserviert &&
           (z.gleis2 == 0 || s.GleisZug[z.gleis2] == kReserviert);
}

// Timetable minute at the border where the train comes in, with its delay.
int grenzMinute(const State& s, const Zulauf& z, int t) {
    return (z.richt == 1 ? s.ZugBf0[t] : s.ZugBf4[t]) + s.ZugVersp[t];
}

// A pending exit request (cell 0 holds the throat element) from the station at the far end of the
// block, towards the border: Debschwitz west throats for the Röppisch side, Bieblach east throats
// for the Langenberg side.
bool gegenAusfahrtAngefordert(const State& s, const Zulauf& z) {
    const int anforderung = s.FahrStr[0];
    if (z.richt == 1)
        return anforderung >= 11 && anforderung <= 13;
    return anforderung == 36 || anforderung == 37;
}

// The block is held for an announced train only while some train in the panel is accepted: if
// none is, the reservation is withdrawn.
bool keinAndererAngenommen(const State& s, const Zulauf& z, int t) {
    bool inTafel = false;
    bool andererAngenommen = false;
    for (int r = 1; r <= kPanelRows; ++r) {
        const int zeile = z.tafel[r];
        if (zeile == t) {
            inTafel = true;
        } else if (s.ZugStatus[zeile] >= 2) {
            andererAngenommen = true;
        }
    }
    return inTafel && !andererAngenommen;
}

void zulauf(Game& g, const Zulauf& z) {
    State& s = g.s;
    const int einfahrend = z.richt == 1 ? 9 : 8;
    const int elementEinfahrt = z.richt == 1 ? 2 : 7;
    for (int a = 1; a <= kQueue; ++a) {
        const int t = z.warteschlange[a];
        if (!istZug(t))
            continue;

        // announced again while already waiting on the entry stretch: back behind the border
        if (s.ZugStatus[t] == 1 && s.ZugGleis[t] == einfahrend) {
            s.ZugSoll[t] = 0;
            s.ZugGleis[t] = z.richt == 1 ? 0.0f : 40.0f;
            s.ZugPos[t] = z.richt == 1 ? 0.0f : 24.5f;
            s.GleisZug[z.strecke] = 0;
        }

        // the block is withdrawn when no train in the panel is accepted any more
        if (s.ZugStatus[t] == 1 && blockReserviert(s, z) && s.GleisRicht[z.gleis] == z.richt &&
            s.FahrStr[elementEinfahrt] != z.richt && s.GleisZug[z.strecke] == 0 &&
            keinAndererAngenommen(s, z, t)) {
            const auto& st = s.Stoer;
            const bool befehl = z.richt == 1 ? (st[1] == 11 || st[2] == 15 || st[1] == 16)
                                             : (st[7] == 15 || st[7] == 16);
            s.GleisRicht[z.gleis] = 0;
            s.GleisZug[z.gleis] = befehl ? kNurMitBefehl : 0;
            if (z.gleis2 > 0) {
                s.GleisRicht[z.gleis2] = 0;
                s.GleisZug[z.gleis2] = s.GleisZug[z.gleis];
            }
        }

        if (s.ZugStatus[t] != 2)
            continue;

        // six minutes before its time the block is reserved for the accepted train, unless the
        // player has just asked for an exit onto the same block from the other end: that request
        // is served later in this pass and would send a train head-on into this one
        const int frei = s.GleisZug[z.gleis];
        if (grenzMinute(s, z, t) - 6 < s.ZeitZeit &&
            (frei == 0 || (frei == kNurMitBefehl && s.ZugBefehl[t] == 1)) &&
            !gegenAusfahrtAngefordert(s, z)) {
            s.GleisZug[z.gleis] = kReserviert;
            s.GleisRicht[z.gleis] = static_cast<int16_t>(z.richt);
            if (z.gleis2 > 0) {
                s.GleisZug[z.gleis2] = kReserviert;
                s.GleisRicht[z.gleis2] = static_cast<int16_t>(z.richt);
            }
        }

        // in its minute it enters the line, if the entry stretch is empty
        if (grenzMinute(s, z, t) - 1 < s.ZeitZeit && s.GleisRicht[z.gleis] == z.richt &&
            blockReserviert(s, z) && s.GleisZug[z.strecke] == 0) {
            const bool gueter = t > 90;
            const bool schnell = t <= 20;
            s.ZugGleis[t] = static_cast<float>(einfahrend);
            s.GleisZug[z.strecke] = static_cast<int16_t>(t);
            if (z.richt == 1) {
                s.ZugPos[t] = gueter ? 0.4f : 0.1f;
            } else {
                s.ZugPos[t] = gueter ? 24.5f : 24.8f;
            }
            const float reise = z.richt == 1 ? 27.7f : 30.5f;
            s.ZugStatus[t] = static_cast<int16_t>(schnell ? 6 : 5);
            s.ZugGeschw[t] = schnell ? reise : 0.0f;
            s.ZugSoll[t] = gueter ? 11.12f : reise;
            const bool aufSicht =
                z.richt == 1 ? (s.Stoer[1] == 16 || s.Stoer[2] == 16) : s.Stoer[7] == 16;
            if (aufSicht)
                s.ZugSoll[t] = sichtGeschwindigkeit(s);
            zugVonTafelNehmen(g, z.seite, t);
        }
    }
}

// A train that has run past its stopping point: unless that point is a halt, a crossing or a
// platform, it has overrun a signal at stop.
bool signalUeberfahren(const State& s, int i) {
    const int status = s.ZugStatus[i];
    const float pos = s.ZugPos[i];
    const float ziel = s.ZugZiel[i];
    if (status < 5 || status > 7 || !zwischen(pos, 0, 24.9) || ziel <= 0)
        return false;
    const bool bahnsteig = (ziel >= 7.0f && ziel <= 7.5f) || (ziel >= 12.3f && ziel <= 12.8f) ||
                           (ziel >= 20.6f && ziel <= 21.1f);
    if (bahnsteig)
        return false;
    if (s.ZugRicht[i] == 1) {
        return pos > ziel && ziel != 3.6f && ziel != 10.1f && ziel != 18.3f;
    }
    return pos < ziel && ziel != 3.4f && ziel != 3.6f && ziel != 10.1f && ziel != 18.1f;
}

// The station around an overrunning train: the opposing entry is shut and opposing trains near it
// are stopped, so nothing runs into the train that now stands in their way.
struct Sperrbereich {
    int richt;                        // of the overrunning train
    float von, bis;                   // its position
    int signal;                       // opposing entry signal
    int kehleVon, kehleBis, versatz;  // opposing throat elements and their tracks
    float gegenVon, gegenBis;         // opposing trains stopped there
    int gleisVon, gleisBis;           // the station tracks
};

constexpr Sperrbereich kSperrbereiche[] = {
    {1, 6.9f, 8.001f, 3, 16, 18, 5, 6.9f, 9.1f, 11, 13},
    {1, 12.2f, 13.301f, 5, 26, 29, 5, 12.2f, 14.4f, 21, 24},
    {1, 20.5f, 21.501f, 7, 36, 37, 5, 20.5f, 22.6f, 31, 32},
    {2, 6.499f, 7.6f, 2, 11, 13, 0, 5.4f, 7.6f, 11, 13},
    {2, 11.699f, 12.9f, 4, 21, 24, 0, 10.6f, 12.9f, 21, 24},
    {2, 20.099f, 21.2f, 6, 31, 32, 0, 19.0f, 21.2f, 31, 32},
};

void ueberfahren(Game& g, int i) {
    State& s = g.s;
    zeigeHinweis(g, hinweis::Klein,
                 "Der Zug " + std::to_string(s.ZugNr[i]) +
                     " ist über das Signal gerutscht! Alle Züge in diesem Bereich wurden per "
                     "Nothalt gestoppt. Du mußt den betroffenen Zug hinter das Signal "
                     "zurückdrücken lassen!");
    g.platform.beep();
    s.ZugStatus[i] = 9;
    s.ZugBem[i] = 7;
    s.ZugSoll[i] = 0;

    const double pos = s.ZugPos[i];
    for (const Sperrbereich& b : kSperrbereiche) {
        if (b.richt != s.ZugRicht[i] || !zwischen(pos, b.von, b.bis))
            continue;
        s.SigFahrt[b.signal] = 0;
        for (int e = b.kehleVon; e <= b.kehleBis; ++e) {
            s.FahrStr[e] = s.GleisZug[e - b.versatz] == i ? 3 : 0;
        }
        for (int j = 1; j <= kMessZug; ++j) {
            if (s.ZugRicht[j] == b.richt || s.ZugRicht[j] == 0)
                continue;
            if (!zwischen(s.ZugPos[j], b.gegenVon, b.gegenBis))
                continue;
            s.ZugStatus[j] = 8;
            s.ZugBem[j] = 4;
            s.ZugSoll[j] = 0;
        }
        for (int t = b.gleisVon; t <= b.gleisBis; ++t) {
            if (s.GleisZug[t] == kReserviert) {
                s.GleisZug[t] = 0;
                s.GleisRicht[t] = 0;
            }
        }
    }
}

}  // namespace

// Trains come in, move, occupy and release the tracks and routes they pass, and are stopped when
// they overrun a signal.
void Belegung(Game& g) {
    State& s = g.s;

    // entry from Röppisch, then from Langenberg
    zulauf(g, {1, s.EinLi, s.VormLi, Seite::Links, 1, 2, 9});
    zulauf(g, {2, s.EinRe, s.VormRe, Seite::Rechts, 7, 0, 8});

    const int dt = s.ZeitWert - s.ZeitAlt;
    for (int i = 1; i <= kMessZug; ++i) {
        // Every train throws the dice for its walk; only a train on the line has a use for them.
        const int status = s.ZugStatus[i];
        if (status < 3 || status > 9) {
            g.rng.skip();
            continue;
        }
        const int d = g.rng.draw(99);

        // moving
        const int richt = s.ZugRicht[i];
        const double weg = static_cast<double>(dt) * s.ZugGeschw[i] / 1000;
        s.ZugPos[i] = static_cast<float>(richt == 1 ? s.ZugPos[i] + weg : s.ZugPos[i] - weg);

        // the walk over the stretches at the new position
        const double pos = s.ZugPos[i];
        const double laenge = s.ZugLaenge[i] / 1000.0;
        Lauf l{g, s, i, richt, pos, richt == 1 ? pos - laenge : pos + laenge, d};
        if (richt == 1)
            lauf1(l);
        if (richt == 2)
            lauf2(l);

        if (signalUeberfahren(s, i))
            ueberfahren(g, i);
    }

    s.ZeitAlt = s.ZeitWert;
}

}  // namespace wl

#include "dispatcher/ausweg.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/state.h"
#include "interlocking/layout.h"

namespace wl::ausweg {

namespace {

constexpr int kKeiner = 0;     // a free track
constexpr int kGesperrt = -1;  // a track no train of ours will use: closed, failed, parked in

// The line as the look ahead sees it: the three stations' tracks, and each train either in a
// station track or on its way to a station (in the line section before it).
struct Zug {
    int slot = 0;
    int richt = 0;
    int bahnhof = 0;         // 0 Debschwitz, 1 Zwötzen, 2 Bieblach: where it stands or runs to
    bool unterwegs = false;  // in the section before `bahnhof`
    bool fertig = false;     // has left the line, or ends its day where it stands
    // Of the trains on their way to one station in one direction, the one ahead arrives first:
    // the smaller the nearer (accepted trains not yet on the line come after those on it).
    double reihe = 0;
};

struct Lage {
    std::array<std::array<int, 4>, 3> belegt{};  // per station and track: train slot, 0 or -1
    std::vector<Zug> zuege;
};

int frage(int bahnhof) {
    return (bahnhof + 1) * 10;
}

// The line section a train of direction d crosses to reach station `bahnhof`: 0 from Röppisch,
// 1 Debschwitz-Zwötzen, 2 Zwötzen-Bieblach, 3 from Langenberg.
int abschnittVor(int bahnhof, int d) {
    return d == 1 ? bahnhof : bahnhof + 1;
}

bool regionalzug(int z) {
    return z >= 21 && z <= 90;
}

bool passtIn(const State& s, int z, int bahnhof, int t) {
    if (!passtHinein(s.ZugLaenge[z], s.GleisLaenge[t]) || s.Stoer[t] == 8)
        return false;
    if (haeltIn(z, frage(bahnhof)) && istReisezug(z) && !hatBahnsteig(t))
        return false;
    // The passengers of Debschwitz 12 walk across 13's neighbour: regional trains keep out of 13.
    return !(bahnhof == 0 && t == 13 && regionalzug(z));
}

// Passengers of Debschwitz 12 and 13 walk across track 11 (and those of 13 across 12): a regional
// train takes 12 only while 11 and 13 are empty, and nothing enters a track that such passengers
// cross. The dispatcher's own rule for track choice, so the look ahead must keep it too.
bool debschwitzSicher(const Lage& l, int z, int t) {
    const auto& d = l.belegt[0];  // tracks 11, 12, 13
    auto regional = [](int belegt) { return belegt > 0 && regionalzug(belegt); };
    if (regionalzug(z)) {
        // a second regional train into 12 beside a passenger train standing in 11
        if (t == 12)
            return d[0] == kKeiner || (d[0] > 0 && istReisezug(d[0]));
        return t == 11 && !regional(d[1]) && !regional(d[2]);
    }
    if (t == 11)
        return !regional(d[1]) && !regional(d[2]);
    if (t == 12)
        return !regional(d[2]);
    return true;
}

// The free track of the station that fits train z and that others need least: one without a
// platform for a train that needs none, and the shortest.
int freiesGleis(const State& s, const Lage& l, int z, int bahnhof) {
    const BahnhofDaten& b = kBahnhoefe[static_cast<size_t>(bahnhof)];
    const bool brauchtBahnsteig = haeltIn(z, frage(bahnhof)) && istReisezug(z);
    int beste = -1, besteKosten = 0;
    for (size_t i = 0; i < 4; ++i) {
        const int t = b.gleise[i];
        if (t == 0 || l.belegt[static_cast<size_t>(bahnhof)][i] != kKeiner ||
            !passtIn(s, z, bahnhof, t) || (bahnhof == 0 && !debschwitzSicher(l, z, t)))
            continue;
        const int kosten = (hatBahnsteig(t) && !brauchtBahnsteig ? 10000 : 0) + s.GleisLaenge[t];
        if (beste < 0 || kosten < besteKosten) {
            beste = static_cast<int>(i);
            besteKosten = kosten;
        }
    }
    return beste;
}

void freigeben(Lage& l, int bahnhof, int slot) {
    for (int& b : l.belegt[static_cast<size_t>(bahnhof)]) {
        if (b == slot)
            b = kKeiner;
    }
}

// The station after m's own in its direction; -1 or 3 beyond the ends of the line.
int weiterBahnhof(const Zug& m) {
    return m.richt == 1 ? m.bahnhof + 1 : m.bahnhof - 1;
}

// Train m leaves its station track into the section towards the next station, or off the line.
void abfahren(Lage& l, Zug& m) {
    freigeben(l, m.bahnhof, m.slot);
    m.bahnhof = weiterBahnhof(m);
    m.unterwegs = true;
    m.fertig = m.bahnhof < 0 || m.bahnhof > 2;
}

// Train m takes track i of station b, where it ends its day if it runs no further.
void einfahren(const State& s, Lage& l, Zug& m, int b, size_t i) {
    l.belegt[static_cast<size_t>(b)][i] = m.slot;
    m.bahnhof = b;
    m.unterwegs = false;
    m.fertig = !faehrtWeiter(s, m.slot, frage(b), m.richt);
}

// The station a train on line track `gleis` runs to in direction d; -1 once it is leaving.
int zielVonStrecke(int gleis, int d) {
    // The approach stretches: 9 from Röppisch, 8 from Langenberg.
    const int abschnitt = gleis == 9   ? 0
                          : gleis == 8 ? 3
                          : gleis <= 2 ? 0
                          : gleis <= 4 ? 1
                          : gleis <= 6 ? 2
                                       : 3;
    const int ziel = d == 1 ? abschnitt : abschnitt - 1;
    return ziel >= 0 && ziel <= 2 ? ziel : -1;
}

int bahnhofVon(int gleis) {
    return gleis >= 11 && gleis <= 13   ? 0
           : gleis >= 21 && gleis <= 24 ? 1
           : gleis >= 31 && gleis <= 32 ? 2
                                        : -1;
}

// The train of direction d standing in station p whose exit route towards the next station is
// set, held there (one free to go is on its way already, see aufnehmen): it runs through into the
// track reserved there. Not `bleibt`, seen without its route.
Zug* ausfahrtGestellt(const State& s, Lage& l, int p, int d, int bleibt) {
    if (p < 0 || p > 2)
        return nullptr;
    const BahnhofDaten& b = kBahnhoefe[static_cast<size_t>(p)];
    for (size_t i = 0; i < 4; ++i) {
        const int t = b.gleise[i];
        const int z = l.belegt[static_cast<size_t>(p)][i];
        if (t == 0 || z <= 0 || !ausfahrtGesetzt(s, t, d))
            continue;
        for (Zug& m : l.zuege) {
            if (m.slot == z && m.slot != bleibt && m.richt == d && !m.unterwegs && !m.fertig)
                return &m;
        }
    }
    return nullptr;
}

// An entry route already set decides the track: the first train of its direction on the way to
// that station runs into it, whatever the look ahead would have chosen; so does a train whose exit
// route from the station before is set through to it. Counted as free, the reserved track went to
// another train in the look ahead, and the line locked (a freight train routed into Debschwitz 11
// while a regional train was accepted towards it; a train given a through route from Debschwitz
// into the last free Zwötzen track while a train from Langenberg was accepted). Where two tracks
// of a station are reserved in one direction the route is not plain, and the look ahead chooses.
// The stations are taken in the direction of travel, so that a train placed in one can be found
// there as the one that runs through to the next.
void gestellteEinfahrten(const State& s, Lage& l, int bleibt) {
    for (int d : {1, 2}) {
        for (int k = 0; k < 3; ++k) {
            const int b = d == 1 ? k : 2 - k;
            const auto bi = static_cast<size_t>(b);
            int gleis = -1, reserviert = 0;
            for (size_t i = 0; i < 4; ++i) {
                const int t = kBahnhoefe[bi].gleise[i];
                if (t != 0 && l.belegt[bi][i] == kKeiner && s.GleisZug[t] == kReserviert &&
                    s.GleisRicht[t] == d) {
                    gleis = static_cast<int>(i);
                    ++reserviert;
                }
            }
            if (reserviert != 1)
                continue;
            Zug* erster = nullptr;
            for (Zug& m : l.zuege) {
                if (!m.fertig && m.unterwegs && m.richt == d && m.bahnhof == b &&
                    (!erster || m.reihe < erster->reihe))
                    erster = &m;
            }
            if (erster != nullptr && erster->slot == bleibt)
                continue;  // seen without its entry route: it may take any track
            if (erster == nullptr) {
                erster = ausfahrtGestellt(s, l, d == 1 ? b - 1 : b + 1, d, bleibt);
                if (erster == nullptr)
                    continue;
                abfahren(l, *erster);
            }
            einfahren(s, l, *erster, b, static_cast<size_t>(gleis));
            // A through route: it runs on towards the next station without a stop.
            const int t = kBahnhoefe[bi].gleise[static_cast<size_t>(gleis)];
            if (!erster->fertig && ausfahrtGesetzt(s, t, d)) {
                abfahren(l, *erster);
                erster->reihe = 500.0;
            }
        }
    }
}

// `bleibt`: a train seen without the route set for it (0 for none): standing in its station track
// even with its exit route set, or on its way into a station free to take any track.
Lage aufnehmen(const State& s, Sicht sicht, int bleibt = 0) {
    Lage l;
    for (size_t b = 0; b < 3; ++b) {
        for (size_t i = 0; i < 4; ++i) {
            const int t = kBahnhoefe[b].gleise[i];
            int g = t == 0 ? kGesperrt : s.GleisZug[t];
            // Bieblach 32 stays closed for the day: only a helper option lifts its closure.
            if (t != 0 && t != 32 && g == wl::kGesperrt && sicht == Sicht::NachBehebung)
                g = 0;
            l.belegt[b][i] = g == 0 || g == kReserviert ? kKeiner : istZug(g) ? g : kGesperrt;
        }
    }
    for (int z = 1; z <= kMessZug; ++z) {
        const int d = s.ZugRicht[z];
        if ((d != 1 && d != 2) || s.ZugStatus[z] < 2 || s.ZugStatus[z] > 9)
            continue;
        Zug m{z, d};
        bool imGleis = false;
        for (size_t b = 0; b < 3 && !imGleis; ++b) {
            for (int belegt : l.belegt[b]) {
                if (belegt == z) {
                    m.bahnhof = static_cast<int>(b);
                    imGleis = true;
                }
            }
        }
        const int gleis = static_cast<int>(s.ZugGleis[z]);
        // Head out on the line, tail still in its station track: it is on its way to the next
        // station, and the track behind it will be free without anyone moving.
        if (imGleis && gleis >= 1 && gleis <= 9) {
            freigeben(l, m.bahnhof, z);
            imGleis = false;
        }
        // Its exit route set, it is as good as on its way: seen standing, its track went to no
        // one, but the line ahead was judged as if it would never come (a train accepted from the
        // other end towards the one free track it was about to take).
        if (imGleis && z != bleibt && faehrtAus(s, z, gleis)) {
            abfahren(l, m);
            m.reihe = 500.0;  // behind the trains already in the section
            l.zuege.push_back(m);
            continue;
        }
        if (!imGleis) {
            int ziel = -1;
            if (s.ZugStatus[z] == 2 || gleis == 0)
                ziel = d == 1 ? 0 : 2;
            else if (bahnhofVon(gleis) >= 0)
                ziel = bahnhofVon(gleis);
            else
                ziel = zielVonStrecke(gleis, d);
            if (ziel < 0)
                continue;  // leaving the line
            m.bahnhof = ziel;
            m.unterwegs = true;
            const bool aufDerStrecke = s.ZugStatus[z] != 2 && gleis != 0;
            m.reihe = !aufDerStrecke ? 1000.0 + zeitAmEinstieg(s, z) / 10000.0
                      : d == 1       ? -s.ZugPos[z]
                                     : s.ZugPos[z];
        }
        if (!m.unterwegs && !faehrtWeiter(s, z, frage(m.bahnhof), d))
            m.fertig = true;  // it ends its day here: its track stays taken
        l.zuege.push_back(m);
    }
    // Trains standing in a track that are not ours to move (finished, parked) keep it.
    for (auto& b : l.belegt) {
        for (int& belegt : b) {
            if (belegt > 0 && (s.ZugStatus[belegt] < 2 || s.ZugStatus[belegt] > 9))
                belegt = kGesperrt;
        }
    }
    gestellteEinfahrten(s, l, bleibt);
    return l;
}

// Nothing in Debschwitz 11 moves while a regional train stands in 12: its passengers walk across.
bool festgehalten(const Lage& l, const Zug& m) {
    return m.bahnhof == 0 && l.belegt[0][0] == m.slot && l.belegt[0][1] > 0 &&
           regionalzug(l.belegt[0][1]);
}

// Whether a train of the same direction on its way to the same station is ahead of m.
bool hatVordermann(const Lage& l, const Zug& m) {
    for (const Zug& n : l.zuege) {
        if (&n != &m && !n.fertig && n.unterwegs && n.richt == m.richt && n.bahnhof == m.bahnhof &&
            n.reihe < m.reihe)
            return true;
    }
    return false;
}

bool gegenverkehr(const Lage& l, int abschnitt, int d) {
    for (const Zug& m : l.zuege) {
        if (!m.fertig && m.unterwegs && m.richt != d &&
            abschnittVor(m.bahnhof, m.richt) == abschnitt)
            return true;
    }
    return false;
}

// The moves that cannot hurt, done while any is possible: a train in a line section takes a free
// track of the station ahead (the section is then free for the other direction), a train leaves
// the line at an outer station.
void sichereZuege(const State& s, Lage& l) {
    bool bewegt = true;
    while (bewegt) {
        bewegt = false;
        for (Zug& m : l.zuege) {
            if (m.fertig)
                continue;
            if (m.unterwegs) {
                if (hatVordermann(l, m))
                    continue;
                const int i = freiesGleis(s, l, m.slot, m.bahnhof);
                if (i < 0)
                    continue;
                einfahren(s, l, m, m.bahnhof, static_cast<size_t>(i));
                bewegt = true;
                continue;
            }
            const int weiter = weiterBahnhof(m);
            const int abschnitt = m.richt == 1 ? m.bahnhof + 1 : m.bahnhof;
            if ((weiter < 0 || weiter > 2) && !gegenverkehr(l, abschnitt, m.richt) &&
                !festgehalten(l, m)) {
                abfahren(l, m);
                bewegt = true;
            }
        }
    }
}

// Whether every train can reach its end from here. Moving a train from station to station can
// take a track another train needed, so each such move is tried in turn, within a budget of
// positions looked at; out of budget counts as no way out.
bool loesbar(const State& s, Lage l, int& budget) {
    sichereZuege(s, l);
    if (std::all_of(l.zuege.begin(), l.zuege.end(), [](const Zug& m) { return m.fertig; }))
        return true;
    for (size_t k = 0; k < l.zuege.size(); ++k) {
        const Zug& m = l.zuege[k];
        if (m.fertig || m.unterwegs)
            continue;
        const int weiter = weiterBahnhof(m);
        const int abschnitt = m.richt == 1 ? m.bahnhof + 1 : m.bahnhof;
        if (weiter < 0 || weiter > 2 || gegenverkehr(l, abschnitt, m.richt) || festgehalten(l, m))
            continue;
        const int i = freiesGleis(s, l, m.slot, weiter);
        if (i < 0)
            continue;
        if (--budget < 0)
            return false;
        Lage n = l;
        Zug& z = n.zuege[k];
        abfahren(n, z);
        einfahren(s, n, z, weiter, static_cast<size_t>(i));
        if (loesbar(s, std::move(n), budget))
            return true;
    }
    return false;
}

bool aufloesen(const State& s, Lage l) {
    int budget = 400;
    return loesbar(s, std::move(l), budget);
}

}  // namespace

bool haeltIn(int z, int bahnhof) {
    if (z >= 21 && z <= 90)
        return true;
    if (z == kMessZug)
        return true;
    return bahnhof == 20 && z >= 1 && z <= 18;
}

bool faehrtWeiter(const State& s, int z, int bahnhof, int d) {
    const int16_t minuten[] = {s.ZugBf0[z], s.ZugBf1[z], s.ZugBf2[z], s.ZugBf3[z], s.ZugBf4[z]};
    const int hier = bahnhof / 10;
    if (d == 1) {
        for (int i = hier + 1; i <= 4; ++i) {
            if (minuten[i] != 0)
                return true;
        }
        return false;
    }
    for (int i = hier - 1; i >= 0; --i) {
        if (minuten[i] != 0)
            return true;
    }
    return false;
}

bool ausfahrtGesetzt(const State& s, int t, int d) {
    const BahnhofDaten* b = bahnhofDaten(t);
    if (b == nullptr)
        return false;
    const int linie = d == 1 ? b->ostGleis : b->westGleis;
    const int kehle = d == 1 ? t + 5 : t;
    return s.FahrStr[linie] == d && s.FahrStr[kehle] == d;
}

bool faehrtAus(const State& s, int z, int t) {
    return s.ZugStatus[z] >= 3 && s.ZugStatus[z] <= 7 && ausfahrtGesetzt(s, t, s.ZugRicht[z]);
}

bool auswegDa(const State& s, Sicht sicht) {
    return aufloesen(s, aufnehmen(s, sicht));
}

bool auswegBleibt(const State& s, int z, Schritt schritt, Sicht sicht) {
    Lage l = aufnehmen(s, sicht);
    const int d = s.ZugRicht[z];
    if (schritt == Schritt::Annahme) {
        Zug neu{z, d, d == 1 ? 0 : 2, true, false};
        neu.reihe = 1000.0 + zeitAmEinstieg(s, z) / 10000.0;
        l.zuege.push_back(neu);
        return aufloesen(s, l);
    }
    // A train standing in a station whose route runs through into a track reserved at the next
    // one is already there in the look ahead (see gestellteEinfahrten): it leaves the station it
    // stands in, not that one. (A train still on its way in leaves the track it is placed in.)
    const int steht = bahnhofVon(static_cast<int>(s.ZugGleis[z]));
    for (Zug& m : l.zuege) {
        if (m.slot != z || m.unterwegs || (steht >= 0 && m.bahnhof != steht))
            continue;
        abfahren(l, m);
        m.reihe = 500.0;  // behind the trains already in the section
    }
    return aufloesen(s, l);
}

bool auswegOhneFahrstrasse(const State& s, int z, Sicht sicht) {
    return aufloesen(s, aufnehmen(s, sicht, z));
}

bool auswegBleibtImGleis(const State& s, int z, int t, Sicht sicht) {
    Lage l = aufnehmen(s, sicht);
    const int bahnhof = bahnhofVon(t);
    if (bahnhof < 0)
        return false;
    const auto& gleise = kBahnhoefe[static_cast<size_t>(bahnhof)].gleise;
    const auto i = static_cast<size_t>(std::find(gleise.begin(), gleise.end(), t) - gleise.begin());
    for (Zug& m : l.zuege) {
        if (m.slot != z)
            continue;
        // Its exit route set, it may still stand in the station before: it leaves that track.
        if (!m.unterwegs && !m.fertig && weiterBahnhof(m) == bahnhof)
            abfahren(l, m);
        if (!m.unterwegs || m.bahnhof != bahnhof)
            continue;
        if (l.belegt[static_cast<size_t>(bahnhof)][i] != kKeiner)
            return false;
        einfahren(s, l, m, bahnhof, i);
    }
    return aufloesen(s, l);
}

}  // namespace wl::ausweg

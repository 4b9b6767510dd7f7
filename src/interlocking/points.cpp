#include "core/game.h"
#include "interlocking/interlocking.h"
#include "interlocking/layout.h"
#include "interlocking/stations.h"

namespace wl {

namespace {

// What one throat element asks of the points of its throat: up to two points in a position, and
// the one points of the throat that the route does not cross (0 = none).
struct Stellung {
    int weiche;
    int lage;
};
struct KehlenWeg {
    int element;
    Stellung stellen[2];
    int frei;
};

constexpr KehlenWeg kWege[] = {
    // Debschwitz west: 11 at the line, 12 between the platform tracks.
    {11, {{11, 1}, {12, 2}}, 0},
    {12, {{11, 1}, {12, 1}}, 0},
    {13, {{11, 2}, {0, 0}}, 12},
    // Debschwitz east: 14 at the line, 13 between the platform tracks.
    {16, {{13, 2}, {14, 1}}, 0},
    {17, {{13, 1}, {14, 1}}, 0},
    {18, {{14, 2}, {0, 0}}, 13},
    // Zwötzen west: 21 at the line splits to 22 (tracks 21, 22) and 23 (tracks 23, 24).
    {21, {{21, 1}, {22, 2}}, 23},
    {22, {{21, 1}, {22, 1}}, 23},
    {23, {{21, 2}, {23, 2}}, 22},
    {24, {{21, 2}, {23, 1}}, 22},
    // Zwötzen east: 26 at the line splits to 25 (tracks 21, 22) and 24 (tracks 23, 24).
    {26, {{25, 2}, {26, 1}}, 24},
    {27, {{25, 1}, {26, 1}}, 24},
    {28, {{24, 2}, {26, 2}}, 25},
    {29, {{24, 1}, {26, 2}}, 25},
    // Bieblach: one points at each end.
    {31, {{31, 2}, {0, 0}}, 0},
    {32, {{31, 1}, {0, 0}}, 0},
    {36, {{32, 2}, {0, 0}}, 0},
    {37, {{32, 1}, {0, 0}}, 0},
};

const KehlenWeg* wegVon(int element) {
    for (const KehlenWeg& w : kWege) {
        if (w.element == element)
            return &w;
    }
    return nullptr;
}

}  // namespace

bool kehleBefaehrtWeiche(int element, int weiche) {
    const KehlenWeg* w = wegVon(element);
    if (w == nullptr || weiche == 0)
        return false;
    return w->stellen[0].weiche == weiche || w->stellen[1].weiche == weiche;
}

namespace {

// The six throats in the order the points step handles them: their rows of kWege (throat elements
// in rising order) and their points.
struct Kehle {
    int erster;  // first row in kWege
    int anzahl;
    int weichen[3];
};
constexpr Kehle kKehlen[] = {
    {0, 3, {11, 12, 0}},   {3, 3, {13, 14, 0}}, {6, 4, {21, 22, 23}},
    {10, 4, {24, 25, 26}}, {14, 2, {31, 0, 0}}, {16, 2, {32, 0, 0}},
};

using Strich = Line Screen::*;

void malen(Screen& ui, Strich strich, Rgb farbe) {
    if (strich)
        (ui.*strich).colour = farbe;
}

// Green: a route is set over the points; red: its train is on the way; cyan: the first line of a
// branch that a failure has put out of use. Everything else is black.
void weicheMalen(Screen& ui, const WeicheDaten& b, int lage) {
    malen(ui, b.gemeinsam, farbe::Schwarz);
    for (Strich s : b.lage1.linien)
        malen(ui, s, farbe::Schwarz);
    for (Strich s : b.lage2.linien)
        malen(ui, s, farbe::Schwarz);

    int zehner = lage / 10;
    int stellung = lage % 10;
    if (stellung != 1 && stellung != 2)
        return;
    const auto& zweig = stellung == 1 ? b.lage1.linien : b.lage2.linien;
    const auto& anderer = stellung == 1 ? b.lage2.linien : b.lage1.linien;

    if (zehner == 3) {
        // 31 and 32 name the branch that is out of use, not a position.
        malen(ui, zweig[0], farbe::Cyan);
        return;
    }
    Rgb farbe;
    if (zehner == 1 || zehner == 4) {
        farbe = farbe::Gruen;
    } else if (zehner == 2 || zehner == 5) {
        farbe = farbe::Rot;
    } else {
        return;
    }
    malen(ui, b.gemeinsam, farbe);
    malen(ui, zweig[0], farbe);
    malen(ui, zweig[1], farbe);
    if (zehner >= 4)
        malen(ui, anderer[0], farbe::Cyan);
}

void reservieren(State& s, int gleis, int richtung) {
    s.GleisZug[gleis] = kReserviert;
    s.GleisRicht[gleis] = static_cast<int16_t>(richtung);
}

}  // namespace

// --- the five points operations -------------------------------------------------------------

// A failed points ignores the position asked for: it can only go where its good branch leads.
void weicheAnfordern(State& s, int weiche, int lage) {
    int16_t& w = s.WeicheLage[weiche];
    if (w == 0) {
        w = static_cast<int16_t>(10 + lage);
    } else if (w == 31) {
        w = 42;
    } else if (w == 32) {
        w = 41;
    }
}

void weicheVerschliessen(State& s, int weiche, int lage) {
    int16_t& w = s.WeicheLage[weiche];
    if (w == 10 + lage) {
        w = static_cast<int16_t>(20 + lage);
    } else if (w == 41) {
        w = 51;
    } else if (w == 42) {
        w = 52;
    }
}

// A failure mark (30 and more) outlives every release: the failed branch stays out of use.
void weicheFahrtAufloesen(State& s, int weiche) {
    int16_t& w = s.WeicheLage[weiche];
    if (w < 30) {
        w = 0;
    } else if (w == 51) {
        w = 32;
    } else if (w == 52) {
        w = 31;
    }
}

void weicheRuecknahmeAufloesen(State& s, int weiche) {
    int16_t& w = s.WeicheLage[weiche];
    if (w < 30) {
        w = 0;
    } else if (w == 41) {
        w = 32;
    } else if (w == 42) {
        w = 31;
    }
}

void weicheFreigeben(State& s, int weiche) {
    int16_t& w = s.WeicheLage[weiche];
    if (w < 30)
        w = 0;
}

void kehleRuecknehmen(State& s, int element) {
    const KehlenWeg* weg = wegVon(element);
    if (!weg)
        return;
    for (const Stellung& st : weg->stellen) {
        if (st.weiche != 0)
            weicheRuecknahmeAufloesen(s, st.weiche);
    }
}

void endeRuecknehmen(State& s, int element) {
    if (element < 2 || element > 7)
        return;
    for (int w : kKehlen[element - 2].weichen) {
        if (w != 0)
            weicheRuecknahmeAufloesen(s, w);
    }
}

// --- track reservation ----------------------------------------------------------------------

// A route that is set keeps its tracks reserved: the entry route its station track, the exit
// route the line up to the next station. Written every pass while the route is set, so a track
// that was only held for a written order (148) is taken over as well.
void Gleisreservierung(Game& g) {
    State& s = g.s;
    for (int element = 2; element <= 7; ++element) {
        const int dEin = einfahrRichtung(element);
        const int dAus = 3 - dEin;
        const int n = element;  // the line track that carries the element's number
        const StreckenGleise strecke = streckengleise(element);

        // 1. A line track left without a route or a train loses its direction. Where the element's
        //    own track still holds something, the direction of the track behind it stays.
        if (s.FahrStr[element] == 0) {
            bool erlaubt = element == 3 || element == 5 || s.GleisZug[n] == 0;
            if (erlaubt) {
                for (int t : strecke.gleise) {
                    if (t != 0 && s.GleisZug[t] == 0)
                        s.GleisRicht[t] = 0;
                }
            }
        }

        // 2. Entry reservation: the station track of a set entry route.
        if (s.FahrStr[element] == dEin) {
            const int b = bahnhof(element);
            for (int k = ersterGleis(b); k <= letzterGleis(b); ++k) {
                if (s.FahrStr[kehle(element, k)] == dEin)
                    reservieren(s, k, dEin);
            }
        }

        // 3. Exit reservation: the line up to the next station.
        if (s.FahrStr[element] == dAus) {
            for (int t : strecke.gleise) {
                if (t != 0)
                    reservieren(s, t, dAus);
            }
        }
    }

    // An empty station track without a route at either end has no direction: its label would
    // otherwise go on pointing the way of a train that is long gone.
    for (int b = 1; b <= 3; ++b) {
        for (int k = ersterGleis(b); k <= letzterGleis(b); ++k) {
            if (s.GleisZug[k] == 0 && s.FahrStr[kehle(westElement(b), k)] == 0 &&
                s.FahrStr[kehle(ostElement(b), k)] == 0)
                s.GleisRicht[k] = 0;
        }
    }
}

// --- points step ------------------------------------------------------------------------------

// Where every points lies follows from the throat elements alone: each pass releases the points of
// a throat and asks again for what the routes of that throat need, locking what a train is on.
void Weichen(Game& g) {
    State& s = g.s;
    for (const Kehle& k : kKehlen) {
        const KehlenWeg* wege = &kWege[k.erster];
        bool alleGesetzt = true;
        for (int i = 0; i < k.anzahl; ++i) {
            if (s.FahrStr[wege[i].element] == 0)
                alleGesetzt = false;
        }
        if (!alleGesetzt) {
            for (int w : k.weichen) {
                if (w != 0)
                    weicheFahrtAufloesen(s, w);
            }
        }
        for (int i = 0; i < k.anzahl; ++i) {
            const KehlenWeg& weg = wege[i];
            const int zustand = s.FahrStr[weg.element];
            if (zustand == 0)
                continue;
            for (const Stellung& st : weg.stellen) {
                if (st.weiche == 0)
                    continue;
                weicheAnfordern(s, st.weiche, st.lage);
                if (zustand >= 3)
                    weicheVerschliessen(s, st.weiche, st.lage);
            }
            if (weg.frei != 0)
                weicheFreigeben(s, weg.frei);
        }
    }

    for (const WeicheDaten& w : kWeichen)
        weicheMalen(g.ui, w, s.WeicheLage[w.nr]);
}

}  // namespace wl

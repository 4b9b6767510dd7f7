#include <string>

#include "core/game.h"
#include "core/notices.h"
#include "interlocking/interlocking.h"
#include "interlocking/route_texts.h"
#include "interlocking/stations.h"

namespace wl {

namespace {

int anzahlGleise(int b) {
    return letzterGleis(b) - ersterGleis(b) + 1;
}

// A throat element: 11..13, 16..18, 21..24, 26..29, 31, 32, 36, 37.
bool istKehle(int e) {
    const int b = e / 10;
    const int r = e % 10;
    if (b < 1 || b > 3)
        return false;
    return (r >= 1 && r <= anzahlGleise(b)) || (r >= 6 && r <= 5 + anzahlGleise(b));
}

// The line element at the end that throat element e leads to.
int linienElementVonKehle(int e) {
    const int b = e / 10;
    return e % 10 <= 4 ? westElement(b) : ostElement(b);
}

void gleisFrei(State& s, int gleis) {
    s.GleisZug[gleis] = 0;
    s.GleisRicht[gleis] = 0;
}

// The line tracks that an exit route over `element` had reserved. Between two stations the far
// station's element may hold the other track for its own route.
void streckeFreigeben(State& s, int element) {
    switch (element) {
        case 2:
            gleisFrei(s, 2);
            gleisFrei(s, 1);
            break;
        case 3:
            gleisFrei(s, 3);
            if (s.FahrStr[4] == 0)
                gleisFrei(s, 4);
            break;
        case 4:
            gleisFrei(s, 4);
            if (s.FahrStr[3] == 0)
                gleisFrei(s, 3);
            break;
        case 5:
            gleisFrei(s, 5);
            if (s.FahrStr[6] == 0)
                gleisFrei(s, 6);
            break;
        case 6:
            gleisFrei(s, 6);
            if (s.FahrStr[5] == 0)
                gleisFrei(s, 5);
            break;
        case 7:
            gleisFrei(s, 7);
            break;
        default:
            break;
    }
}

// 1. The entry dialog was answered with "Einfahrt stellen!".
void einfahrtStellen(Game& g) {
    State& s = g.s;
    const int element = s.FahrStr[0];
    if (element < 2 || element > 7)
        return;
    const int d = einfahrRichtung(element);
    const int b = bahnhof(element);
    bool gestellt = false;
    int verworfen = 0;  // the chosen track that was taken meanwhile
    for (int i = 1; i <= anzahlGleise(b); ++i) {
        if (!g.ui.frmEinfahrt.optGleis[i].selected)
            continue;
        const int gleis = ersterGleis(b) + i - 1;
        // The options were tested when the dialog opened; the game ran on meanwhile. A track that
        // has been closed or taken since must not be overwritten with a reservation.
        const int belegung = s.GleisZug[gleis];
        if (belegung == 0 || belegung == kNurMitBefehl) {
            s.FahrStr[kehle(element, gleis)] = static_cast<int16_t>(d);
            gestellt = true;
        } else {
            verworfen = gleis;
        }
    }
    s.FahrStr[0] = 0;
    if (gestellt)
        s.FahrStr[element] = static_cast<int16_t>(d);
    if (verworfen != 0) {
        ablehnen(g, "Gleis" + std::to_string(verworfen),
                 "Gleis " + std::to_string(verworfen) + " ist inzwischen belegt.");
    }
}

// 4a. An entry route is taken back: its station track is no longer reserved, and an exit onwards
//     that was already set goes with it.
void einfahrtZuruecknehmen(Game& g, int element) {
    State& s = g.s;
    const int dEin = einfahrRichtung(element);
    const int b = bahnhof(element);
    const int fern = istWestende(element) ? ostElement(b) : westElement(b);
    for (int k = ersterGleis(b); k <= letzterGleis(b); ++k) {
        if (s.GleisRicht[k] != dEin || s.GleisZug[k] != kReserviert)
            continue;
        s.GleisRicht[k] = 0;
        // Behind a failed exit signal the track may only be left on a written order.
        s.GleisZug[k] = s.SigFahrt[ausfahrSignal(fern, k)] > 4 ? kNurMitBefehl : 0;
        const int fernKehle = kehle(fern, k);
        if (s.FahrStr[fernKehle] != 0) {
            if (s.Nothalt == 0)
                zeigeHinweis(g, hinweis::Mittel, texte::M3);
            s.FahrStr[fern] = 0;
            s.FahrStr[fernKehle] = 0;
            streckeFreigeben(s, fern);
            kehleRuecknehmen(s, fernKehle);
        }
    }
    // The barriers at Bieblach came down for this entry.
    if (element == 6)
        g.ui.LineBü05.colour = farbe::Rot;
}

// 4b. An exit route is taken back: the line beyond is free again.
void ausfahrtZuruecknehmen(Game& g, int element) {
    State& s = g.s;
    streckeFreigeben(s, element);
    // The measuring train's once-only notices may be given again for the next route.
    if (element == 3)
        s.ZugHinwDeb[kMessZug] = 0;
    if (element == 5)
        s.ZugHinwZwoe[kMessZug] = 0;
    if (element == 7)
        s.ZugHinwBie[kMessZug] = 0;
    if (element == 6) {
        g.ui.LineBü05.colour = farbe::Rot;
        for (int t : {7, 31, 32}) {
            if (istZug(s.GleisZug[t]))
                s.ZugBueZeit[s.GleisZug[t]] = 0;
        }
    }
}

// 4. The player confirmed the take-back question of one station end.
void zuruecknehmen(Game& g, int element) {
    State& s = g.s;
    const int b = bahnhof(element);
    const int frage = frageIndex(b);
    const int dEin = einfahrRichtung(element);
    const int dAus = 3 - dEin;

    // A route that went into use while the question stood open belongs to its train now: the
    // question ends without effect, as the refusals would have said.
    if (s.FahrStr[element] != 1 && s.FahrStr[element] != 2) {
        s.FahrStr[frage] = 0;
        return;
    }

    // a. and b.
    if (s.FahrStr[element] == dEin)
        einfahrtZuruecknehmen(g, element);
    if (s.FahrStr[element] == dAus)
        ausfahrtZuruecknehmen(g, element);

    // c. A line track counts as free only with the track behind it; the occupancy step writes a
    //    train back into its track in its next pass.
    if (element == 2 && s.GleisZug[1] == 0)
        s.GleisZug[2] = 0;
    if (element == 3 && s.GleisZug[4] == 0)
        s.GleisZug[3] = 0;
    if (element == 4 && s.GleisZug[3] == 0)
        s.GleisZug[4] = 0;
    if (element == 5 && s.GleisZug[6] == 0)
        s.GleisZug[5] = 0;
    if (element == 6 && s.GleisZug[5] == 0)
        s.GleisZug[6] = 0;

    // d. The end is free.
    s.FahrStr[element] = 0;
    s.FahrStr[frage] = 0;
    for (int k = ersterGleis(b); k <= letzterGleis(b); ++k)
        s.FahrStr[kehle(element, k)] = 0;
    endeRuecknehmen(s, element);
}

bool bahnhofFrei(const State& s, int b) {
    if (s.FahrStr[westElement(b)] != 0 || s.FahrStr[ostElement(b)] != 0)
        return false;
    for (int k = ersterGleis(b); k <= letzterGleis(b); ++k) {
        if (s.FahrStr[kehle(westElement(b), k)] != 0)
            return false;
        if (s.FahrStr[kehle(ostElement(b), k)] != 0)
            return false;
    }
    return true;
}

}  // namespace

// Turns the clicks and dialog answers since the last pass into route element states.
void Fahrstrassenanforderung(Game& g) {
    State& s = g.s;
    std::string& einfahrt = g.ui.frmEinfahrt.cmdOK.tag;
    std::string& frage = g.ui.frmFrage.cmdJa.tag;

    // 1. Entry dialog answered with "Einfahrt stellen!".
    if (einfahrt == "1")
        einfahrtStellen(g);

    // 2. Entry dialog answered with "Nee, doch nicht".
    if (einfahrt == "2" && s.FahrStr[0] >= 2 && s.FahrStr[0] <= 7)
        s.FahrStr[0] = 0;

    // 3. A pending exit request is set as soon as its line element is free.
    if (einfahrt == "0" && istKehle(s.FahrStr[0])) {
        const int t = s.FahrStr[0];
        const int element = linienElementVonKehle(t);
        if (s.FahrStr[element] == 0) {
            const int d = 3 - einfahrRichtung(element);
            s.FahrStr[t] = static_cast<int16_t>(d);
            s.FahrStr[0] = 0;
            s.FahrStr[element] = static_cast<int16_t>(d);
        }
    }

    // 4. Take-back confirmed: the question of a station selects its west (1, 2) or east (3, 4) end.
    if (frage == "1") {
        for (int element = 2; element <= 7; ++element) {
            if (s.FahrStr[element] == 0)
                continue;
            const int code = s.FahrStr[frageIndex(bahnhof(element))];
            const bool gewaehlt =
                istWestende(element) ? code == 1 || code == 2 : code == 3 || code == 4;
            if (gewaehlt)
                zuruecknehmen(g, element);
        }
    }

    // 5. "Natürlich nicht!": the question ends without effect.
    if (frage == "2") {
        s.FahrStr[10] = 0;
        s.FahrStr[20] = 0;
        s.FahrStr[30] = 0;
    }

    // 6. The signals see the new routes with the points of the last pass.
    Signale(g);

    // 7. Both answers are used up.
    einfahrt = "0";
    frage = "0";

    // 8. A station with nothing set has no question open.
    for (int b = 1; b <= 3; ++b) {
        if (bahnhofFrei(s, b))
            s.FahrStr[frageIndex(b)] = 0;
    }

    // 9.
    Gleisreservierung(g);
}

}  // namespace wl

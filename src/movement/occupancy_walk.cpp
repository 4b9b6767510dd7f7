#include "movement/occupancy_walk.h"

#include "operations/faults.h"

namespace wl {

void belegen(Lauf& l, int gleis) {
    l.s.GleisZug[gleis] = static_cast<int16_t>(l.zug);
}

bool bahnhofsgleisFrei(Lauf& l, int gleis) {
    State& s = l.s;
    if (!l.belegt(gleis))
        return false;
    s.GleisZug[gleis] = 0;
    s.GleisRicht[gleis] = 0;
    s.GleisZugNr[gleis] = 0;
    const int signal = l.richt == 1 ? gleis : gleis + 5;
    if (s.SigFahrt[signal] != 5)
        s.SigFahrt[signal] = 0;
    if (s.Stoer[30] == 11 && s.Stoer[gleis] == 8)
        s.GleisZug[gleis] = kNurMitBefehl;
    // Catenary damage found by the train that leaves the track strikes on the release itself,
    // wherever the walk releases it: a short train is out before its head reaches the next row.
    AuslöserBahnhofsgleis(l.g, gleis);
    return true;
}

void bahnuebergangSchliessen(Lauf& l, Line& bue) {
    State& s = l.s;
    if (bue.colour == farbe::Rot)
        bue.colour = farbe::Gelb;
    if (s.ZugBueZeit[l.zug] == 0)
        s.ZugBueZeit[l.zug] = s.ZeitWert;
    if (s.ZugBueZeit[l.zug] + 12 < s.ZeitWert && bue.colour == farbe::Gelb) {
        bue.colour = farbe::Gruen;
    }
}

void bahnuebergangOeffnen(Lauf& l, Line& bue) {
    if (bue.colour == farbe::Gruen)
        bue.colour = farbe::Rot;
    l.s.ZugBueZeit[l.zug] = 0;
}

void einfahrt(Lauf& l, int gleis, int kehle, int linie) {
    State& s = l.s;
    if (s.FahrStr[kehle] != l.richt || !l.belegt(linie))
        return;
    s.FahrStr[kehle] = static_cast<int16_t>(l.richt == 1 ? 3 : 4);
    s.FahrStr[linie] = static_cast<int16_t>(l.richt == 1 ? 5 : 6);
    s.ZugGleis[l.zug] = static_cast<float>(gleis);
    belegen(l, gleis);
}

void blockFrei(Lauf& l, int gleis, int gleis2, bool befehlNoetig, int signal) {
    State& s = l.s;
    const int16_t frei = befehlNoetig ? kNurMitBefehl : 0;
    s.GleisZug[gleis] = frei;
    if (gleis2 > 0)
        s.GleisZug[gleis2] = frei;
    s.SigFahrt[signal] = 0;
}

void einfahrstrasseFrei(Lauf& l, int linie, int kehleVon, int kehleBis, int versatz,
                        bool laengenTest) {
    State& s = l.s;
    if (laengenTest) {
        const int status = s.ZugStatus[l.zug];
        const int gleis = static_cast<int>(s.ZugGleis[l.zug]);
        // A train that is in no track of the table (a loaded picture no day reaches) fits none.
        if (!s.GleisLaenge.inRange(gleis) || s.ZugLaenge[l.zug] >= s.GleisLaenge[gleis] - 5 ||
            status < 3 || status > 9)
            return;
    }
    // Only the train that still runs on its own entry route releases it: one that has long stood
    // in its track must not take the line element from under the next train coming in.
    const int inBenutzung = l.richt == 1 ? 3 : 4;
    bool eigene = false;
    for (int e = kehleVon; e <= kehleBis; ++e) {
        if (l.belegt(e - versatz) && s.FahrStr[e] == inBenutzung) {
            s.FahrStr[e] = 0;
            eigene = true;
        }
    }
    if (eigene && s.FahrStr[linie] == (l.richt == 1 ? 5 : 6))
        s.FahrStr[linie] = 0;
}

void befehlVorbei(Lauf& l) {
    if (l.s.ZugBefehl[l.zug] == 5)
        l.s.ZugBefehl[l.zug] = 6;
}

}  // namespace wl

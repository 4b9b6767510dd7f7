#include "core/game.h"
#include "core/notices.h"
#include "interlocking/interlocking.h"
#include "operations/faults.h"

namespace wl {

std::string aufgehobenText(const std::string& gleis) {
    return "Die Beeinträchtigung im Gleis " + gleis +
           " ist soeben aufgehoben wurden und somit kannst du dieses Gleis ab sofort ohne "
           "Einschränkungen wieder voll nutzen. Vielleicht kannst du jetzt ja deine "
           "Verspätungsstatistik etwas aufbessern?";
}

// Station-track restrictions of the morning (codes 3..7) end at a random minute of one hour, once
// the track is empty: 05:31..06:30, or 17:11..18:10 when a train kept the track until after 08:20.
void BahnhofsgleiseFreigeben(Game& g) {
    State& s = g.s;
    // Track 32 is not lifted by time: a closure there ends with the fault help for Bieblach.
    static constexpr int kGleise[] = {12, 13, 21, 22, 23, 24, 31};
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
        // The catenary damage of a disturbance ends with its closure: nothing else is left of it.
        const bool stoerungsSpur = istStoerungsSpur(s, t);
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
        if (stoerungsSpur)
            stoerungBeenden(g);
        zeigeHinweis(g, hinweis::Mittel, aufgehobenText(std::to_string(t)));
    }
}

// After the measuring train 88996 has run, its findings become the evening's slow zones and
// faults.
void MesszugAuswerten(Game& g) {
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

}  // namespace wl

#include "movement/movement.h"
#include "movement/occupancy_walk.h"
#include "operations/faults.h"
#include "traffic/vormeldung.h"

namespace wl {

// A train running towards Röppisch, stretch by stretch from Langenberg. The rows are applied top
// to bottom wherever the head is; inside a row in the order the line asks for.
void lauf2(Lauf& l) {
    Game& g = l.g;
    State& s = l.s;
    const int z = l.zug;
    const double pos = l.pos;
    auto& fs = s.FahrStr;
    const auto& st = s.Stoer;

    // The head passes a station's exit signal: the entry route goes at the latest now, the exit
    // route is in use. A fast train on a doubled clock can pass the few hundred metres from the
    // exit signal to the end of the station within one pass; the row beyond then does this late,
    // while its exit route is still only set (see lauf1).
    auto ausfahrtBieblach = [&] {
        einfahrstrasseFrei(l, 7, 36, 37, 5, false);
        fs[6] = 6;
        for (int e = 31; e <= 32; ++e) {
            if (fs[e] == 2) {
                fs[e] = 4;
                s.ZugGleis[z] = 6;
            }
        }
    };
    auto ausfahrtZwoetzen = [&] {
        einfahrstrasseFrei(l, 5, 26, 29, 5, false);
        fs[4] = 6;
        for (int e = 21; e <= 24; ++e) {
            if (fs[e] == 2) {
                fs[e] = 4;
                s.ZugGleis[z] = 4;
            }
        }
    };
    auto ausfahrtDebschwitz = [&] {
        einfahrstrasseFrei(l, 3, 16, 18, 5, false);
        fs[2] = 6;
        for (int e = 11; e <= 13; ++e) {
            if (fs[e] == 2) {
                fs[e] = 4;
                s.ZugGleis[z] = 2;
            }
        }
    };
    auto imBahnhof = [&](int von, int bis) { return s.ZugGleis[z] >= von && s.ZugGleis[z] <= bis; };

    // Track 7, Langenberg to Bieblach entry signal 7: the train leaves the entry stretch; a train
    // routed through Bieblach closes the crossing in the station in good time.
    if (zwischen(pos, 21.5, 24.0)) {
        if (s.ZugGleis[z] == 8) {
            zugVonTafelNehmen(g, Seite::Rechts, z);
            s.ZugGleis[z] = 7;
            s.GleisZug[8] = 0;
            belegen(l, 7);
            fs[8] = 0;
        }
        if (fs[6] == 2 && s.ZugZiel[z] < 21.5 && pos < 22.0) {
            bahnuebergangSchliessen(l, g.ui.LineBü05);
        }
    }

    // Bieblach, entry signal 7 to entry signal 6.
    if (zwischen(pos, 20.1, 21.5)) {
        if (fs[6] == 2)
            bahnuebergangSchliessen(l, g.ui.LineBü05);
        einfahrt(l, 31, 36, 7);
        einfahrt(l, 32, 37, 7);
        if (l.hinter(21.5) && l.belegt(7)) {
            AuslöserOberleitung(g, z, 7, l.d);
            AuslöserGleisfreimeldung(g, z, 7, 0, 7, 5, 3, false, l.d);
            s.GleisZug[7] = (st[7] == 15 || st[7] == 16) ? kNurMitBefehl : 0;
            s.SigFahrt[7] = 0;
        }
        if (l.hinter(21.2))
            einfahrstrasseFrei(l, 7, 36, 37, 5, true);
        if (pos < 20.5)
            ausfahrtBieblach();
        if (l.hinter(20.5)) {
            bahnhofsgleisFrei(l, 31);
            bahnhofsgleisFrei(l, 32);
        }
    }

    // Track 6, past Leumnitz: the crossing opens behind the tail.
    if (zwischen(pos, 17.2, 20.1)) {
        if (fs[6] == 2 && imBahnhof(31, 32))
            ausfahrtBieblach();
        belegen(l, 6);
        if (l.hinter(20.5)) {
            bahnhofsgleisFrei(l, 31);
            bahnhofsgleisFrei(l, 32);
        }
        if (l.hinter(20.1)) {
            befehlVorbei(l);
            fs[6] = 0;
            for (int e = 31; e <= 32; ++e) {
                if (fs[e] == 4)
                    fs[e] = 0;
            }
            bahnuebergangOeffnen(l, g.ui.LineBü05);
        }
    }

    // Track 5, to Zwötzen entry signal 5; track 6 goes back to the block reservation.
    if (zwischen(pos, 13.3, 17.2)) {
        s.ZugGleis[z] = 5;
        belegen(l, 5);
        if (l.hinter(17.2))
            s.GleisZug[6] = kReserviert;
    }

    // Zwötzen, entry signal 5 to entry signal 4. The stretch takes in the west throat up to 11.7,
    // as it does towards Langenberg: the exit onto track 4 is taken up there.
    if (zwischen(pos, 11.7, 13.3)) {
        for (int t = 21; t <= 24; ++t)
            einfahrt(l, t, t + 5, 5);
        if (l.hinter(13.3) && l.belegt(5)) {
            AuslöserOberleitung(g, z, 5, l.d);
            AuslöserGleisfreimeldung(g, z, 5, 6, 9, 6, 3, false, l.d);
            blockFrei(l, 5, 6, st[5] == 15 || st[5] == 16 || st[6] == 16, 5);
        }
        if (l.hinter(12.9))
            einfahrstrasseFrei(l, 5, 26, 29, 5, true);
        if (pos < 12.2)
            ausfahrtZwoetzen();
        if (l.hinter(12.2)) {
            for (int t = 21; t <= 24; ++t)
                bahnhofsgleisFrei(l, t);
        }
    }

    // Track 4, to the Wintergarten crossing.
    if (zwischen(pos, 10.1, 11.7)) {
        if (fs[4] == 2 && imBahnhof(21, 24))
            ausfahrtZwoetzen();
        belegen(l, 4);
        bahnuebergangSchliessen(l, g.ui.LineBü03);
        if (l.hinter(12.2)) {
            bahnhofsgleisFrei(l, 21);
            bahnhofsgleisFrei(l, 22);
            bahnhofsgleisFrei(l, 23);
            bahnhofsgleisFrei(l, 24);
        }
        if (l.hinter(11.7)) {
            befehlVorbei(l);
            fs[4] = 0;
            for (int e = 21; e <= 24; ++e) {
                if (fs[e] == 4)
                    fs[e] = 0;
            }
        }
    }

    // Track 3, Wintergarten to Debschwitz entry signal 3.
    if (zwischen(pos, 8.0, 10.1)) {
        s.ZugGleis[z] = 3;
        belegen(l, 3);
        if (l.hinter(10.0)) {
            bahnuebergangOeffnen(l, g.ui.LineBü03);
            AuslöserBahnübergang(g, z, 3, l.d);
        }
        if (l.hinter(10.1))
            s.GleisZug[4] = kReserviert;
    }

    // Debschwitz, entry signal 3 to entry signal 2.
    if (zwischen(pos, 6.5, 8.0)) {
        for (int t = 11; t <= 13; ++t)
            einfahrt(l, t, t + 5, 3);
        if (l.hinter(8.0) && l.belegt(3)) {
            AuslöserOberleitung(g, z, 4, l.d);
            AuslöserGleisfreimeldung(g, z, 3, 4, 7, 5, 3, false, l.d);
            blockFrei(l, 3, 4, st[3] == 11 || st[4] == 15 || st[3] == 16 || st[4] == 16, 3);
        }
        if (l.hinter(7.6))
            einfahrstrasseFrei(l, 3, 16, 18, 5, true);
        if (pos < 6.9)
            ausfahrtDebschwitz();
        if (l.hinter(6.9)) {
            for (int t = 11; t <= 13; ++t)
                bahnhofsgleisFrei(l, t);
        }
    }

    // Track 2, to the Lusan crossing.
    if (zwischen(pos, 3.6, 6.5)) {
        if (fs[2] == 2 && imBahnhof(11, 13))
            ausfahrtDebschwitz();
        belegen(l, 2);
        if (pos < 5.6)
            bahnuebergangSchliessen(l, g.ui.LineBü01);
        if (l.hinter(6.9)) {
            bahnhofsgleisFrei(l, 11);
            bahnhofsgleisFrei(l, 12);
            bahnhofsgleisFrei(l, 13);
        }
        if (l.hinter(6.5)) {
            befehlVorbei(l);
            fs[2] = 0;
            for (int e = 11; e <= 13; ++e) {
                if (fs[e] == 4)
                    fs[e] = 0;
            }
        }
    }

    // Track 1, Lusan to Röppisch: the Lusan crossing failure strikes every train, drawn or not.
    if (zwischen(pos, 0.8, 3.6)) {
        s.ZugGleis[z] = 1;
        belegen(l, 1);
        if (l.hinter(3.5)) {
            bahnuebergangOeffnen(l, g.ui.LineBü01);
            AuslöserBahnübergang(g, z, 1, 0);
        }
        if (l.hinter(3.6))
            s.GleisZug[2] = kReserviert;
    }

    // End of the run: the tail has passed the Röppisch entry signal.
    if (l.hinter(0.8) && l.belegt(1)) {
        AuslöserOberleitung(g, z, 2, l.d);
        AuslöserGleisfreimeldung(g, z, 1, 2, 9, 6, 3, true, l.d);
        const int16_t frei =
            (st[1] == 11 || st[2] == 15 || st[1] == 16 || st[2] == 16) ? kNurMitBefehl : 0;
        s.GleisZug[1] = frei;
        s.GleisZug[2] = frei;
        s.GleisZug[19] = static_cast<int16_t>(z);
        s.ZugStatus[z] = 10;
    }
}

}  // namespace wl

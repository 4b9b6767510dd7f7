#include "movement/movement.h"
#include "movement/occupancy_walk.h"
#include "operations/faults.h"
#include "traffic/vormeldung.h"

namespace wl {

// A train running towards Langenberg, stretch by stretch from Röppisch. The rows are applied top
// to bottom wherever the head is; inside a row in the order the line asks for.
void lauf1(Lauf& l) {
    Game& g = l.g;
    State& s = l.s;
    const int z = l.zug;
    const double pos = l.pos;
    auto& fs = s.FahrStr;
    const auto& st = s.Stoer;

    // The head passes a station's exit signal: the entry route goes at the latest now, the exit
    // route is in use. A fast train on a doubled clock can pass the few hundred metres from the
    // exit signal to the end of the station within one pass; the row beyond then does this late,
    // while its exit route is still only set. Skipped, the route stayed set behind the train and
    // the throat's points were never free again.
    auto ausfahrtDebschwitz = [&] {
        einfahrstrasseFrei(l, 2, 11, 13, 0, false);
        fs[3] = 5;
        for (int t = 11; t <= 13; ++t) {
            if (s.ZugGleis[z] == t) {
                fs[t + 5] = 3;
                s.ZugGleis[z] = 3;
            }
        }
    };
    auto ausfahrtZwoetzen = [&] {
        einfahrstrasseFrei(l, 4, 21, 24, 0, false);
        fs[5] = 5;
        for (int t = 21; t <= 24; ++t) {
            if (s.ZugGleis[z] == t) {
                fs[t + 5] = 3;
                s.ZugGleis[z] = 5;
            }
        }
    };
    auto ausfahrtBieblach = [&] {
        einfahrstrasseFrei(l, 6, 31, 32, 0, false);
        fs[7] = 5;
        for (int e = 36; e <= 37; ++e) {
            if (fs[e] == 1) {
                fs[e] = 3;
                s.ZugGleis[z] = 7;
            }
        }
    };
    auto imBahnhof = [&](int von, int bis) { return s.ZugGleis[z] >= von && s.ZugGleis[z] <= bis; };

    // Track 1, Röppisch to Lusan: the train leaves the entry stretch and closes the crossing.
    if (zwischen(pos, 0.8, 3.6)) {
        if (s.ZugGleis[z] == 9) {
            zugVonTafelNehmen(g, Seite::Links, z);
            s.ZugGleis[z] = 1;
            s.GleisZug[9] = 0;
            belegen(l, 1);
            fs[1] = 0;
        }
        if (pos > 1.6)
            bahnuebergangSchliessen(l, g.ui.LineBü01);
    }

    // Once past Lusan every train finds an armed disturbance at the first place it passes.
    if (l.hinter(3.6))
        l.d = 0;

    // Track 2, Lusan to Debschwitz entry signal 2: the crossing opens behind the tail, and track 1
    // goes back to the block reservation.
    if (zwischen(pos, 3.6, 6.5)) {
        s.ZugGleis[z] = 2;
        belegen(l, 2);
        if (l.hinter(3.7)) {
            bahnuebergangOeffnen(l, g.ui.LineBü01);
            AuslöserBahnübergang(g, z, 1, l.d);
        }
        if (l.hinter(3.6))
            s.GleisZug[1] = kReserviert;
    }

    // Debschwitz, entry signal 2 to entry signal 3.
    if (zwischen(pos, 6.5, 8.0)) {
        for (int t = 11; t <= 13; ++t)
            einfahrt(l, t, t, 2);
        if (l.hinter(6.5) && l.belegt(2)) {
            AuslöserOberleitung(g, z, 2, l.d);
            AuslöserGleisfreimeldung(g, z, 1, 2, 9, 6, 3, false, l.d);
            blockFrei(l, 1, 2, st[1] == 11 || st[2] == 15 || st[1] == 16 || st[2] == 16, 2);
        }
        if (l.hinter(6.9))
            einfahrstrasseFrei(l, 2, 11, 13, 0, true);
        // the head passes the exit signal: the entry route goes at the latest now
        if (pos > 7.6)
            ausfahrtDebschwitz();
        if (l.hinter(7.6)) {
            for (int t = 11; t <= 13; ++t)
                bahnhofsgleisFrei(l, t);
        }
    }

    // Track 3, to the Wintergarten crossing.
    if (zwischen(pos, 8.0, 10.1)) {
        if (fs[3] == 1 && imBahnhof(11, 13))
            ausfahrtDebschwitz();
        belegen(l, 3);
        if (pos > 8.1)
            bahnuebergangSchliessen(l, g.ui.LineBü03);
        if (l.hinter(8.0)) {
            fs[3] = 0;
            for (int e = 16; e <= 18; ++e) {
                if (fs[e] == 3)
                    fs[e] = 0;
            }
        }
        if (l.hinter(7.6)) {
            bahnhofsgleisFrei(l, 11);
            bahnhofsgleisFrei(l, 12);
            bahnhofsgleisFrei(l, 13);
        }
        if (l.hinter(8.0))
            befehlVorbei(l);
    }

    // Track 4, Wintergarten to Zwötzen entry signal 4.
    if (zwischen(pos, 10.1, 11.7)) {
        s.ZugGleis[z] = 4;
        belegen(l, 4);
        if (l.hinter(10.2)) {
            bahnuebergangOeffnen(l, g.ui.LineBü03);
            AuslöserBahnübergang(g, z, 3, l.d);
        }
        if (l.hinter(10.1))
            s.GleisZug[3] = kReserviert;
    }

    // Zwötzen, entry signal 4 to entry signal 5.
    if (zwischen(pos, 11.7, 13.3)) {
        for (int t = 21; t <= 24; ++t)
            einfahrt(l, t, t, 4);
        if (l.hinter(11.7) && l.belegt(4)) {
            AuslöserOberleitung(g, z, 4, l.d);
            AuslöserGleisfreimeldung(g, z, 3, 4, 7, 5, 3, false, l.d);
            blockFrei(l, 3, 4, st[3] == 11 || st[4] == 15 || st[3] == 16 || st[4] == 16, 4);
        }
        if (l.hinter(12.2))
            einfahrstrasseFrei(l, 4, 21, 24, 0, true);
        if (pos > 12.9)
            ausfahrtZwoetzen();
        if (l.hinter(12.9)) {
            for (int t = 21; t <= 24; ++t)
                bahnhofsgleisFrei(l, t);
        }
    }

    // Track 5, Zwötzen to the Leumnitz block.
    if (zwischen(pos, 13.3, 17.2)) {
        if (fs[5] == 1 && imBahnhof(21, 24))
            ausfahrtZwoetzen();
        belegen(l, 5);
        if (l.hinter(13.3)) {
            fs[5] = 0;
            for (int e = 26; e <= 29; ++e) {
                if (fs[e] == 3)
                    fs[e] = 0;
            }
        }
        if (l.hinter(12.9)) {
            if (bahnhofsgleisFrei(l, 21) && s.ZugBefehl[z] == 5)
                s.ZugBefehl[z] = 0;
            bahnhofsgleisFrei(l, 22);
            bahnhofsgleisFrei(l, 23);
            bahnhofsgleisFrei(l, 24);
        }
        if (l.hinter(13.3))
            befehlVorbei(l);
    }

    // Track 6, past Leumnitz to Bieblach entry signal 6. The Bieblach crossing lies inside the
    // station: it closes only for a train with its entry route, halt trains after their stop.
    if (zwischen(pos, 17.2, 20.1)) {
        s.ZugGleis[z] = 6;
        belegen(l, 6);
        if (l.hinter(17.2))
            s.GleisZug[5] = kReserviert;
        const bool haltZug = z >= 41 && z <= 84;
        if (fs[6] == 1 && ((!haltZug && pos > 17.8) || (haltZug && pos > 18.3))) {
            bahnuebergangSchliessen(l, g.ui.LineBü05);
        }
        if (pos > 18.3 && fs[6] == 3)
            bahnuebergangOeffnen(l, g.ui.LineBü05);
    }

    // Bieblach, entry signal 6 to entry signal 7.
    if (zwischen(pos, 20.1, 21.5)) {
        if (fs[6] == 0 && s.ZugBueZeit[z] > 0)
            g.ui.LineBü05.colour = farbe::Gruen;
        if (l.hinter(20.3) && pos < 21.1) {
            if (fs[6] != 2 && fs[6] != 4 && fs[6] != 6 && g.ui.LineBü05.colour == farbe::Gruen) {
                g.ui.LineBü05.colour = farbe::Rot;
                s.ZugBueZeit[z] = 0;
            }
        }
        einfahrt(l, 31, 31, 6);
        einfahrt(l, 32, 32, 6);
        if (l.hinter(20.1) && l.belegt(6)) {
            AuslöserOberleitung(g, z, 5, l.d);
            AuslöserGleisfreimeldung(g, z, 5, 6, 9, 6, 3, false, l.d);
            blockFrei(l, 5, 6, st[5] == 15 || st[5] == 16 || st[6] == 16, 6);
        }
        if (l.hinter(20.5))
            einfahrstrasseFrei(l, 6, 31, 32, 0, true);
        if (pos > 21.2)
            ausfahrtBieblach();
        if (l.hinter(21.2)) {
            bahnhofsgleisFrei(l, 31);
            bahnhofsgleisFrei(l, 32);
        }
    }

    // Track 7, to Langenberg.
    if (zwischen(pos, 21.5, 24.0)) {
        if (fs[7] == 1 && imBahnhof(31, 32))
            ausfahrtBieblach();
        belegen(l, 7);
        if (l.hinter(21.5)) {
            fs[7] = 0;
            for (int e = 36; e <= 37; ++e) {
                if (fs[e] == 3)
                    fs[e] = 0;
            }
        }
        if (l.hinter(21.2)) {
            bahnhofsgleisFrei(l, 31);
            bahnhofsgleisFrei(l, 32);
        }
        if (l.hinter(21.5))
            befehlVorbei(l);
    }

    // End of the run: the tail has passed the Langenberg entry signal.
    if (l.hinter(24.0) && l.belegt(7)) {
        AuslöserOberleitung(g, z, 7, l.d);
        AuslöserGleisfreimeldung(g, z, 7, 0, 7, 5, 3, true, l.d);
        s.GleisZug[7] = (st[7] == 15 || st[7] == 16) ? kNurMitBefehl : 0;
        s.GleisZug[18] = static_cast<int16_t>(z);
        s.ZugStatus[z] = 10;
    }
}

}  // namespace wl

#include "core/game.h"
#include "movement/movement.h"
#include "scoring/punkte.h"

namespace wl {

namespace {

// A train that left the line or was cancelled goes through a few more states until it counts as
// handled; a finished train stays visible for nine minutes after its delayed arrival.
void nachLauf(State& s, int i) {
    if (s.ZugStatus[i] == 10) {
        s.ZugBem[i] = 0;
        s.ZugErledigt[i] = 1;
        s.ZugGleis[i] = s.ZugRicht[i] == 1 ? 10.0f : 40.0f;
        if (s.ZuegeFertig < s.ZuegeGesamt) {
            const int ende = endMinute(s, i);
            if (ende > 0 && ende + s.ZugVersp[i] + 9 < s.ZeitZeit)
                s.ZugStatus[i] = 15;
            // the pair that arrives together within the hour leaves the list together
            if (i == 2 * s.ZeitStd + 34 && s.ZugStatus[i] == 15 && s.ZugStatus[i - 1] == 10 &&
                s.ZugVersp[i] - s.ZugVersp[i - 1] < 2) {
                s.ZugStatus[i - 1] = 15;
            }
            // the last two RBs of the day end their run in Zwötzen, but not while a late 84 is
            // still on its way there (status 2..9): taken off as finished, it stood on the line
            // with its routes set, and the trains waiting for them waited for good
            if (i == 83 && s.ZugBf2[83] + s.ZugVersp[83] + 9 < s.ZeitZeit &&
                s.ZugBf2[84] + s.ZugVersp[84] + 9 < s.ZeitZeit &&
                !(s.ZugStatus[84] >= 2 && s.ZugStatus[84] <= 9)) {
                s.ZugStatus[83] = 20;
                s.ZugStatus[84] = 20;
            }
        }
    }
    if (s.ZugStatus[i] == 11) {
        s.ZugBem[i] = 0;
        s.ZugErledigt[i] = 1;
        if (s.ZugAusfall[i] + 9 < s.ZeitZeit)
            s.ZugStatus[i] = 14;
    }
    if (s.ZugStatus[i] == 14 && endMinute(s, i) + 1 < s.ZeitZeit) {
        s.ZugStatus[i] = 16;
        if (ausfallDurchSpieler(s, i))
            s.ZugErledigt[i] = 1;
    }
    // past midnight a train is only kept as "after midnight"
    if (s.ZugStatus[i] == 15) {
        s.ZugErledigt[i] = 1;
        if (nachMitternacht(s, i))
            s.ZugStatus[i] = 20;
    }
    if (s.ZugStatus[i] == 16) {
        if (ausfallDurchSpieler(s, i))
            s.ZugErledigt[i] = 1;
        if (nachMitternacht(s, i))
            s.ZugStatus[i] = 21;
    }
}

// A line track is blocked ahead when a train runs on it, it is reserved, or an opposing train has
// run onto it from the far end (`gegenFahrt` is the element code of that run).
bool gleisVorausBelegt(const State& s, int gleis, int gegenFahrt) {
    const int belegt = s.GleisZug[gleis];
    return istZug(belegt) || belegt == kReserviert || s.FahrStr[gleis] == gegenFahrt;
}

// Substitute points for a train held up by a fault: one if it is late at all, one more if it
// lost more than its category can make up.
void ersatzpunkte(Game& g, int i) {
    const State& s = g.s;
    if (s.ZugVersp[i] <= 1)
        return;
    punkteBuchen(g, Konto::ErsStoer, 1, i, "mit Befehl an einer Störung vorbei");
    int spielraum = 5;
    if (i <= 20) {
        spielraum = 2;
    } else if (i <= 40) {
        spielraum = 3;
    } else if (i <= 110) {
        spielraum = 4;
    }
    if (s.ZugVersp[i] - s.ZugVerspEin[i] > spielraum)
        punkteBuchen(g, Konto::ErsStoer, 1, i, "dabei mehr Verspätung als aufzuholen");
}

void befehlErledigt(Game& g, int i, bool stoerung, bool mitPunkten) {
    State& s = g.s;
    if (s.ZugBefehl[i] <= 0 || !stoerung)
        return;
    s.ZugBefehl[i] = 3;
    if (mitPunkten)
        ersatzpunkte(g, i);
}

// On arrival at the next crossing station the remark of the line behind is settled: a bonus for
// slow running where the train would have had to wait anyway, the order for a fault it passed,
// and the remark is cleared.
void ankunft(Game& g, int i) {
    State& s = g.s;
    if (s.ZugBem[i] >= 4 || !(s.ZugMerker[i] > 0 && s.ZugMerker[i] < 40))
        return;
    const int gleis = static_cast<int>(s.ZugGleis[i]);
    const double merker = s.ZugMerker[i];
    const auto& st = s.Stoer;
    const bool r1 = s.ZugRicht[i] == 1;
    const int ausfahrSignal = r1 ? gleis : gleis + 5;

    // Row of the table: the arrival station, the window of the remark's start, the bonus limit
    // and the line track ahead.
    bool angekommen = false;
    double bonusGrenze = 0;
    int voraus = 0;
    bool bonusErlaubt = true;
    if (r1) {
        if (gleis >= 11 && gleis <= 13 && merker < 6.9) {
            angekommen = true;
            bonusGrenze = 4.5;
            voraus = 3;
        }
        if (gleis >= 21 && gleis <= 24 && merker < 12.2) {
            angekommen = true;
            bonusGrenze = 9.7;
            voraus = 5;
            bonusErlaubt = i != 83 && i != 84;
        }
        if ((gleis == 31 || gleis == 32) && merker < 20.5) {
            angekommen = true;
            bonusGrenze = 18.1;
            voraus = 7;
        }
    } else {
        if ((gleis == 31 || gleis == 32) && merker > 21.2) {
            angekommen = true;
            bonusGrenze = 23.5;
            voraus = 6;
        }
        if (gleis >= 21 && gleis <= 24 && merker > 12.9) {
            angekommen = true;
            bonusGrenze = 15.3;
            voraus = 4;
            bonusErlaubt = i != 83 && i != 84;
        }
        if (gleis >= 11 && gleis <= 13 && merker > 7.6) {
            angekommen = true;
            bonusGrenze = 10.0;
            voraus = 2;
        }
    }
    if (!angekommen)
        return;

    // bonus for slow running
    const bool frueh = r1 ? merker < bonusGrenze : merker > bonusGrenze;
    if (bonusErlaubt && s.ZugBem[i] == 1 && s.SigFahrt[ausfahrSignal] == 0 && frueh &&
        gleisVorausBelegt(s, voraus, r1 ? 6 : 5)) {
        punkteBuchen(g, Konto::BonLangs, 1, i,
                     "langsam gefahren, wo er ohnehin hätte warten müssen");
    }

    // written orders for the faults passed on the way
    if (r1 && voraus == 3)
        befehlErledigt(g, i, st[1] == 11 || st[2] == 15, true);
    if (r1 && voraus == 5) {
        befehlErledigt(g, i, st[11] == 8 || st[12] == 8 || st[13] == 8, false);
        befehlErledigt(g, i, st[3] == 11 || st[4] == 15, true);
    }
    if (r1 && voraus == 7) {
        const bool signalZwoetzen = st[21] == 8 || st[22] == 8 || st[23] == 8 || st[24] == 8;
        befehlErledigt(g, i, st[5] == 15 && signalZwoetzen, true);
    }
    if (!r1 && voraus == 6) {
        const bool befehl = s.ZugBefehl[i] == 1 || s.ZugBefehl[i] == 2;
        befehlErledigt(g, i, befehl && (st[7] == 15 || st[7] == 16), true);
    }
    if (!r1 && voraus == 4) {
        befehlErledigt(g, i, st[5] == 15 || st[5] == 16 || st[6] == 16, true);
    }
    if (!r1 && voraus == 2) {
        befehlErledigt(g, i, st[3] == 11 || st[3] == 16 || st[4] == 15 || st[4] == 16, true);
    }

    s.ZugBem[i] = 0;
    if (s.ZugMerker[i] < 40)
        s.ZugMerker[i] = 0;
}

// Marks (39 and above) hold only up to the next station exit.
void merkerZuruecksetzen(State& s, int i) {
    if (s.ZugMerker[i] <= 39)
        return;
    const double pos = s.ZugPos[i];
    const bool ausfahrt =
        s.ZugRicht[i] == 1
            ? zwischen(pos, 7.6, 8.0) || zwischen(pos, 12.9, 13.3) || zwischen(pos, 21.2, 21.5)
            : zwischen(pos, 6.5, 6.9) || zwischen(pos, 11.7, 12.2) || zwischen(pos, 20.1, 20.5);
    if (ausfahrt)
        s.ZugMerker[i] = 0;
}

}  // namespace

void Zuglaufabschluss(Game& g, int zug) {
    nachLauf(g.s, zug);
    ankunft(g, zug);
    merkerZuruecksetzen(g.s, zug);
}

void Gesamtpunkte(State& s) {
    s.PktGesamt = static_cast<int16_t>(punkteSumme(s));
}

}  // namespace wl

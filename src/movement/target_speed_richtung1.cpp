// Target speed towards Langenberg: the position grows. Seven sections from Röppisch to
// Langenberg, each a fixed list of rules applied in order; a later rule overwrites an earlier one.

#include "movement/target_speed.h"

namespace wl {

using namespace tempo;

namespace {

// Slow down for a signal at stop: 36 km/h from a, 18 km/h from b, stand from c.
void haltVorSignal(Zug& t, float a, float b, float c) {
    if (t.pos > a)
        t.Soll = Kmh36;
    if (t.pos > b)
        t.Soll = Kmh18;
    if (t.pos > c)
        t.Soll = Halt;
}

enum class Ort { Bahnhof, Haltepunkt };

// A scheduled stop at the platform P: reset in front of a, 54 km/h from b, 36 km/h from c,
// stand from d. At the standstill the train goes to "am Bahnsteig" and the stop is stamped.
void bahnsteigHalt(Zug& t, Ort ort, float P, float a, float b, float c, float d) {
    const bool bahnhof = ort == Ort::Bahnhof;
    // Still in front of the stop: it has not been served yet.
    if (t.pos < a && t.HaltZeit == 1)
        t.HaltZeit = 0;
    // The platform is the stopping point; in a station only until the head reaches it.
    if (!bahnhof || (t.pos < P && t.Bem != kSignalVerfehlt))
        t.Ziel = P;
    if (t.pos > b && t.HaltZeit == 0 && t.Soll > (bahnhof ? Kmh60 : Kmh54))
        t.Soll = Kmh54;
    if (t.pos > c && t.HaltZeit == 0 && t.Soll > 14.0f)
        t.Soll = Kmh36;
    if (t.pos > d && t.HaltZeit == 0) {
        t.Soll = Halt;
        // Standing there with its stop not served starts the stop, also for a train that came
        // to rest with status 4 (held by the fault help or an emergency stop and then let go):
        // at a halt it would otherwise stand for good, its departure waiting for a served stop.
        if (t.Geschw == 0.0f && t.Status > 3) {
            t.Status = 3;
            t.HaltZeit = t.s.ZeitWert;
        }
    }
}

// Stop in front of a disturbed level crossing at P and wait for a written order. Returns true
// in the pass in which the train may go; the caller then writes its departure values.
bool bueWarten(Zug& t, float P, float a, float b, float c, float d) {
    t.Ziel = P;
    if (t.pos < a && t.HaltZeit == 1)
        t.HaltZeit = 0;
    if (t.pos > b && t.HaltZeit == 0)
        t.Soll = Kmh36;
    if (t.pos > c && t.HaltZeit == 0)
        t.Soll = Kmh18;
    if (t.pos > d && t.HaltZeit == 0) {
        t.Soll = Halt;
        if (t.Geschw == 0.0f && t.Status > 4) {
            t.Status = 4;
            t.HaltZeit = t.s.ZeitWert;
        }
    }
    // Once it stands there, it stays: the stop steps are spent with the stamp, and an earlier
    // rule of the section may have raised the target again.
    if (t.pos > d && t.Status == 4 && t.HaltZeit > 1)
        t.Soll = Halt;
    // At least 20 s standing and the order in hand.
    if (t.Status == 4 && t.Befehl == 1 && t.HaltZeit + 19 < t.s.ZeitWert) {
        t.Befehl = 2;
        t.HaltZeit = 1;
        return true;
    }
    return false;
}

// Tracks 1 and 2: Röppisch, the Lusan halt and crossing (3.6), up to entry signal 2 at 6.5.
void abschnitt1(Zug& t) {
    // 1: line speed, unless an order holds the train past 2.5
    if (t.Befehl == 0 || t.pos < 2.5f) {
        t.Ziel = 6.5f;
        t.Soll = t.schnell() ? Kmh100 : Kmh40;
        if (t.schlussHinter(0.8f)) {
            t.Soll = Kmh140;
            if (t.Bem < 2 && t.stoer(1) == stoer::La50)
                t.Soll = Kmh100;
        }
        if (t.schlussHinter(3.0f)) {
            t.Soll = Kmh150;
            if (t.Bem < 2 && (t.stoer(2) == stoer::La70 || t.stoer(2) == stoer::La90)) {
                t.Soll = Kmh140;
            }
        }
    }
    // 2: halt trains stop at Lusan; leaving it also counts as the crossing wait
    if (t.haltZug() && t.Status > 3 && t.pos < 3.7f) {
        bahnsteigHalt(t, Ort::Haltepunkt, 3.6f, 3.5f, 2.5f, 3.3f, 3.5f);
        if (t.abfahrbereit()) {
            if (t.stoer(1) == stoer::BueGestoert)
                t.Befehl = 2;
            t.Ziel = 6.5f;
            t.Soll = Kmh150;
            t.Merker = 1;
            if (t.stoer(2) == stoer::La70)
                t.Soll = Kmh70;
        }
    }
    // 3: the Lusan crossing is disturbed: every other train waits for an order
    if (t.stoer(1) == stoer::BueGestoert && ((t.slot >= 1 && t.slot <= 40) || t.slot >= 85) &&
        t.pos < 3.6f) {
        if (bueWarten(t, 3.6f, 3.5f, 2.5f, 3.3f, 3.55f)) {
            t.Ziel = 6.5f;
            t.Soll = Kmh150;
            t.Merker = 1;
            if (t.stoer(2) == stoer::La70)
                t.Soll = Kmh70;
        }
    }
    // 4: 50 km/h zone on track 1
    if (t.stoer(1) == stoer::La50) {
        if (t.pos > 2.1f)
            t.hoechstens(Kmh50);
        if (t.schlussHinter(3.1f) && t.Soll > Kmh36 && t.slot > 90)
            t.Soll = Kmh150;
        if (t.schlussHinter(3.1f) && t.Soll > Kmh54 && t.slot < 91)
            t.Soll = Kmh150;
    }
    // 5: 70 km/h zone on track 2
    if (t.stoer(2) == stoer::La70) {
        if (t.pos > 4.5f)
            t.hoechstens(Kmh70);
        if (t.schlussHinter(5.7f) && t.Soll > 20.0f)
            t.Soll = Kmh150;
    }
    // 6: 90 km/h zone on track 2
    if (t.stoer(2) == stoer::La90) {
        if (t.pos > 3.1f)
            t.hoechstens(Kmh90);
        if (t.schlussHinter(3.8f) && t.Soll > Kmh90)
            t.Soll = Kmh150;
    }
    // 7: the order for the damaged overhead line is carried out at 4.7
    if (t.stoer(2) == stoer::Oberleitung && t.Befehl == 1 && t.pos > 4.7f)
        t.Befehl = 2;
    // 8: vacancy detection failed on track 1 or 2
    if (t.stoer(1) == stoer::GleisfreimeldeAus || t.stoer(2) == stoer::GleisfreimeldeAus) {
        t.hoechstens(sichtGeschwindigkeit(t.s));
    }
    // 9: entry signal 2 at stop
    if (t.sig(2) == 0)
        haltVorSignal(t, 5.3f, 6.1f, 6.4f);
    // 10: entry signal 2 clear: the speed of the track the route leads into
    if (t.sig(2) == 1) {
        if (t.pos > 5.7f && t.fs(11) == 1)
            t.Soll = Kmh50;
        if (t.pos > 6.1f && t.fs(12) == 1)
            t.Soll = Kmh120;
        if (t.pos > 5.8f && t.fs(13) == 1)
            t.Soll = Kmh60;
    }
    // 11: running on: the next stop is the Debschwitz exit signal
    if (t.pos > 5.4f && t.Soll > Kmh36)
        t.Ziel = 7.6f;
    // 12: Debschwitz stoppers head for the platform
    if (t.pos > 5.4f && t.halterDebBie() && t.sig(2) == 1 && t.Soll > 20.0f) {
        t.Ziel = 7.4f;
        if (t.pos > 6.3f && t.HaltZeit == 0 && t.Soll > Kmh54)
            t.Soll = Kmh54;
    }
    // 13: rail break in track 13
    if (t.stoer(13) == stoer::Schienenbruch && t.pos > 6.2f && t.fs(13) == 1 && t.Soll > Kmh10) {
        t.Soll = Kmh10;
    }
}

// Debschwitz, up to the exit signals 11, 12, 13 at 7.6.
void abschnitt2(Zug& t) {
    const int gleis = t.Gleis;
    // 1: through trains stop only at their exit signal
    if ((t.slot <= 20 || t.slot >= 91) && !t.messZug()) {
        t.zielAusserVerfehlt(7.6f);
        if (t.sig(gleis) == 0 || t.sig(gleis) == 5) {
            if (t.pos > 6.5f)
                t.Soll = Kmh36;
            if (t.pos > 7.3f)
                t.Soll = Kmh18;
            if (t.pos > 7.53f)
                t.Soll = Halt;
        }
        if (t.sig(11) == 1 && gleis == 11)
            t.Soll = Kmh50;
        if (t.sig(12) == 1 && gleis == 12)
            t.Soll = Kmh120;
        if (t.sig(13) == 1 && gleis == 13)
            t.Soll = Kmh60;
        if (t.sig(gleis) == 5 && t.Befehl == 5)
            t.Soll = Kmh40;
        if (t.Soll > Kmh36)
            t.Ziel = 11.7f;
    }
    // 2: the measuring train stops and leaves when its time has come
    if (t.messZug()) {
        t.Ziel = 7.6f;
        haltVorSignal(t, 6.5f, 7.3f, 7.5f);
        if (t.sig(gleis) == 1 && t.s.ZugBf1[t.slot] - 5 < t.s.ZeitZeit && t.Status != 13) {
            if (gleis == 11 && t.Status > 3)
                t.Soll = Kmh50;
            if (gleis == 12 && t.Status > 3)
                t.Soll = Kmh120;
            if (gleis == 13 && t.Status > 3)
                t.Soll = Kmh60;
        }
        if (t.Soll > Kmh36)
            t.Ziel = 11.7f;
    }
    // 3: station stoppers
    if (t.halterDebBie()) {
        bahnsteigHalt(t, Ort::Bahnhof, 7.4f, 7.3f, 6.3f, 7.1f, 7.3f);
        if (t.abfahrbereit() && t.bemErlaubtAbfahrt()) {
            if (gleis == 11 && t.sig(11) == 1)
                t.Soll = Kmh50;
            if (gleis == 11 && t.sig(11) == 5 && t.Befehl == 5)
                t.Soll = Kmh40;
            if (gleis == 12 && t.sig(12) == 1)
                t.Soll = Kmh120;
            if (gleis == 12 && t.sig(12) == 5 && t.Befehl == 5)
                t.Soll = Kmh40;
            if (gleis == 13 && t.sig(13) == 1)
                t.Soll = Kmh60;
            if (gleis == 13 && t.sig(13) == 5 && t.Befehl == 5)
                t.Soll = Kmh40;
        }
        if (t.Status > 3 && t.bemErlaubtAbfahrt() && t.HaltZeit > 0 && t.Soll > Kmh36) {
            t.Ziel = 11.7f;
        }
    }
    // 4: rail break in track 13
    if (t.stoer(13) == stoer::Schienenbruch && gleis == 13 && t.Soll > Kmh10)
        t.Soll = Kmh10;
    // 5: ... lifted once the whole train is past it
    if (t.stoer(13) == stoer::Schienenbruch && gleis == 13 && t.schlussHinter(7.0f) &&
        t.sig(13) == 1) {
        t.Soll = Kmh60;
    }
    // 6: vacancy detection failed on track 3
    if (t.stoer(3) == stoer::GleisfreimeldeAus && t.Befehl == 1) {
        t.hoechstens(sichtGeschwindigkeit(t.s));
    }
}

// Tracks 3 and 4 with the Wintergarten crossing at 10.1, up to entry signal 4 at 11.7.
void abschnitt3(Zug& t) {
    // 1
    t.zielAusserVerfehlt(11.7f);
    // 2: out of track 13 past the rail break
    if (t.stoer(13) == stoer::Schienenbruch && t.schlussHinter(7.0f) && t.fs(18) == 1) {
        t.Soll = Kmh60;
    }
    // 3: line speed once clear of Debschwitz
    if (t.schlussHinter(8.0f) && t.stoer(3) != stoer::BueGestoert) {
        t.Soll = Kmh140;
        if (t.Bem < 2 && t.stoer(3) == stoer::La50)
            t.Soll = Kmh90;
    }
    // 4: the Wintergarten crossing is disturbed: fast and freight trains wait for an order
    if (t.stoer(3) == stoer::BueGestoert && ((t.slot >= 1 && t.slot <= 40) || t.slot >= 91) &&
        t.pos < 10.1f) {
        if (bueWarten(t, 10.1f, 10.0f, 9.0f, 9.8f, 10.05f)) {
            t.Ziel = 11.7f;
            t.Soll = Kmh140;
            t.Merker = 1;
        }
    }
    // 5: 50 km/h zone on track 3
    if (t.stoer(3) == stoer::La50) {
        if (t.pos > 9.4f && t.slot < 91 && t.Soll > Kmh50)
            t.Soll = Kmh50;
        if (t.pos > 9.3f && t.slot > 90 && t.Soll > Kmh50)
            t.Soll = Kmh50;
        if (t.schlussHinter(10.2f) && t.Soll > 20.0f)
            t.Soll = Kmh140;
    }
    // 6: 90 km/h zone on track 3
    if (t.stoer(3) == stoer::La90) {
        t.hoechstens(Kmh90);
        if (t.schlussHinter(7.9f) && t.Soll > 20.0f)
            t.Soll = Kmh140;
    }
    // 7: the order for the damaged overhead line is carried out at 11.4
    if (t.stoer(4) == stoer::Oberleitung && t.Befehl == 1 && t.pos > 11.4f)
        t.Befehl = 2;
    // 8: entry signal 4 at stop
    if (t.sig(4) == 0)
        haltVorSignal(t, 10.5f, 11.3f, 11.6f);
    // 9: entry signal 4 clear
    if (t.sig(4) == 1) {
        if (t.pos > 11.0f && t.fs(21) == 1)
            t.Soll = Kmh60;
        if (t.pos > 11.3f && t.fs(22) == 1)
            t.Soll = Kmh110;
        if (t.pos > 10.8f && t.fs(23) == 1)
            t.Soll = Kmh40;
        if (t.pos > 10.8f && t.fs(24) == 1)
            t.Soll = Kmh40;
    }
    // 10: running on: the next stop is the Zwötzen exit signal
    if (t.pos > 10.6f && t.Soll > Kmh36)
        t.Ziel = 12.9f;
    // 11: passenger trains head for the platform
    if (t.pos > 10.6f && t.slot < 91 && t.sig(4) == 1 && t.Soll > 20.0f) {
        t.Ziel = 12.7f;
        if (t.pos > 11.6f && t.HaltZeit == 0 && t.Soll > Kmh54)
            t.Soll = Kmh54;
    }
    // 12: damaged points on the way into track 24
    if (t.stoer(24) == stoer::Weichenschaden && t.pos > 11.3f && t.fs(24) == 1 && t.Soll > Kmh20) {
        t.Soll = Kmh20;
    }
}

// Zwötzen, up to the exit signals 21 to 24 at 12.9.
void abschnitt4(Zug& t) {
    const int gleis = t.Gleis;
    // 1: through trains (the EC pair and freight) stop only at their exit signal
    if (t.slot == 19 || t.slot == 20 || (t.slot >= 91 && t.slot <= 146)) {
        t.zielAusserVerfehlt(12.9f);
        if (t.sig(gleis) == 0 || t.sig(gleis) == 5) {
            if (t.pos > 11.8f)
                t.Soll = Kmh36;
            if (t.pos > 12.6f)
                t.Soll = Kmh18;
            if (t.pos > 12.83f)
                t.Soll = Halt;
        }
        if (t.pos > 11.8f && t.Status > 3) {
            if (t.sig(21) == 1 && gleis == 21)
                t.Soll = Kmh60;
            if (t.sig(22) == 1 && gleis == 22)
                t.Soll = Kmh140;
            if (t.sig(23) == 1 && gleis == 23)
                t.Soll = Kmh40;
            if (t.sig(24) == 1 && gleis == 24)
                t.Soll = Kmh40;
        }
        if (t.pos > 11.8f && t.sig(gleis) == 5 && t.Befehl == 5)
            t.Soll = Kmh40;
        if (t.pos > 11.8f && t.Soll > Kmh36)
            t.Ziel = 20.1f;
    }
    // 2: the measuring train
    if (t.messZug()) {
        t.Ziel = 12.9f;
        haltVorSignal(t, 11.8f, 12.6f, 12.8f);
        if (t.sig(gleis) == 1 && t.s.ZugBf2[t.slot] - 5 < t.s.ZeitZeit && t.Status != 13 &&
            t.pos > 11.8f && t.Status > 3) {
            if (gleis == 21)
                t.Soll = Kmh60;
            if (gleis == 22)
                t.Soll = Kmh140;
            if (gleis == 23)
                t.Soll = Kmh40;
            if (gleis == 24)
                t.Soll = Kmh40;
        }
        if (t.pos > 11.8f && t.Soll > Kmh36)
            t.Ziel = 20.1f;
    }
    // 3: station stoppers
    if (t.halterZwoe()) {
        bahnsteigHalt(t, Ort::Bahnhof, 12.7f, 12.6f, 11.6f, 12.4f, 12.6f);
        if (t.abfahrbereit() && t.bemErlaubtAbfahrt()) {
            if (gleis == 21 && t.sig(21) == 1)
                t.Soll = Kmh60;
            if (gleis == 22 && t.sig(22) == 1) {
                t.Soll = Kmh140;
                if (t.stoer(5) == stoer::La70)
                    t.Soll = Kmh90;
            }
            if (gleis == 23 && t.sig(23) == 1)
                t.Soll = Kmh40;
            if (gleis == 24 && t.sig(24) == 1)
                t.Soll = Kmh40;
            if (t.sig(gleis) == 5 && t.Befehl == 5)
                t.Soll = Kmh40;
        }
        if (t.Status > 3 && t.bemErlaubtAbfahrt() && t.HaltZeit > 0 && t.Soll > Kmh36) {
            t.Ziel = 20.1f;
        }
    }
    // 4, 5: rail break in track 22 or 24; a train braking for the platform keeps its steps
    if (t.stoer(22) == stoer::Schienenbruch && gleis == 22 && t.Soll > Kmh10 && t.Ziel > 12.7f) {
        t.Soll = Kmh10;
    }
    if (t.stoer(24) == stoer::Schienenbruch && t.pos > 11.8f && gleis == 24 && t.Soll > Kmh10 &&
        t.Ziel > 12.7f) {
        t.Soll = Kmh10;
    }
    // 6: ... lifted in track 24 once the whole train is past it
    if (t.stoer(24) == stoer::Schienenbruch && gleis == 24 && t.schlussHinter(12.3f) &&
        t.sig(24) == 1) {
        t.Soll = Kmh40;
    }
    // 7: damaged points of track 24
    if (t.stoer(24) == stoer::Weichenschaden) {
        if (t.pos > 11.3f && gleis == 24 && t.Soll > Kmh20)
            t.Soll = Kmh20;
        if (gleis == 24 && t.schlussHinter(12.2f) && t.sig(24) == 1)
            t.Soll = Kmh60;
    }
    // 8: vacancy detection failed on track 5
    if (t.stoer(5) == stoer::GleisfreimeldeAus && t.Befehl == 1) {
        t.hoechstens(sichtGeschwindigkeit(t.s));
    }
}

// Tracks 5 and 6 with the Leumnitz halt (18.3), up to entry signal 6 at 20.1.
void abschnitt5(Zug& t) {
    // 1
    t.zielAusserVerfehlt(20.1f);
    // 2: out of the straight track 22
    if (t.schlussHinter(12.2f) && t.pos < 18.0f && t.fs(27) == 1)
        t.Soll = Kmh140;
    // 3: line speed once clear of Zwötzen
    if (t.schlussHinter(13.3f) && t.pos < 18.0f)
        t.Soll = Kmh160;
    // 4: rail break in track 22 behind the train
    if (t.stoer(22) == stoer::Schienenbruch && t.schlussHinter(12.9f) && t.pos < 18.0f &&
        t.fs(27) == 1) {
        t.Soll = Kmh140;
    }
    // 5, 6: rail break or damaged points of track 24 still under the train
    if (t.stoer(24) == stoer::Schienenbruch && t.schlussHinter(12.3f) && t.pos < 18.0f &&
        t.fs(29) == 1) {
        t.Soll = Kmh40;
    }
    if (t.stoer(24) == stoer::Weichenschaden && t.schlussHinter(12.2f) && t.pos < 18.0f &&
        t.fs(29) == 1) {
        t.Soll = Kmh40;
    }
    // 7: halt trains stop at Leumnitz
    if (t.haltZug() && t.Status > 3 && t.pos < 18.4f) {
        bahnsteigHalt(t, Ort::Haltepunkt, 18.3f, 18.2f, 17.2f, 18.0f, 18.2f);
        if (t.abfahrbereit() && t.Bem < 4) {
            t.Ziel = 20.1f;
            t.Soll = Kmh90;
            if ((t.Bem == 2 || t.Bem == 3) && t.stoer(6) < stoer::La90)
                t.Soll = Kmh160;
        }
    }
    // 8: 70 km/h zone on track 5
    if (t.stoer(5) == stoer::La70 && t.pos < 16.2f) {
        if (t.pos > 13.3f && t.Soll > Kmh70)
            t.Soll = Kmh70;
        if (t.schlussHinter(15.4f))
            t.Soll = Kmh160;
    }
    // 9: the order for the damaged overhead line is carried out at 17.0
    if (t.stoer(5) == stoer::Oberleitung && t.Befehl == 1 && t.pos > 17.0f)
        t.Befehl = 2;
    // 10: 50 km/h zone on track 6, in front of Bieblach
    if (t.stoer(6) == stoer::La50 && t.pos > 19.2f)
        t.hoechstens(Kmh50);
    // 11: 90 km/h zone on track 6
    if (t.stoer(6) == stoer::La90) {
        if (t.pos > 17.6f && t.Soll > Kmh90 && ((t.slot >= 1 && t.slot <= 40) || t.slot >= 91)) {
            t.Soll = Kmh90;
        }
        if (t.schlussHinter(18.4f) && t.fs(32) == 1)
            t.Soll = Kmh160;
        if (t.schlussHinter(18.4f) && t.fs(31) == 1 && t.Bem < 2)
            t.Soll = Kmh60;
    }
    // 12: entry signal 6 at stop
    if (t.sig(6) == 0)
        haltVorSignal(t, 18.9f, 19.7f, 20.0f);
    // 13: entry signal 6 clear
    if (t.sig(6) == 1) {
        if (t.pos > 19.4f && t.fs(31) == 1)
            t.Soll = Kmh60;
        if (t.pos > 19.7f && t.fs(32) == 1)
            t.Soll = Kmh140;
    }
    // 14: running on: the next stop is the Bieblach exit signal
    if (t.pos > 19.0f && t.Soll > Kmh36)
        t.Ziel = 21.2f;
    // 15: Bieblach stoppers head for the platform
    if (t.pos > 19.0f && t.halterDebBie() && t.sig(6) == 1 && t.Soll > Kmh54) {
        t.Ziel = 20.9f;
        if (t.pos > 19.8f && t.HaltZeit == 0 && t.Soll > Kmh60)
            t.Soll = Kmh54;
    }
}

// Bieblach, up to the exit signals 31, 32 at 21.2.
void abschnitt6(Zug& t) {
    const int gleis = t.Gleis;
    // 1: through trains stop only at their exit signal
    if ((t.slot <= 20 || t.slot >= 91) && !t.messZug()) {
        t.zielAusserVerfehlt(21.2f);
        if (t.sig(gleis) == 0 || t.sig(gleis) == 5) {
            t.Soll = Kmh36;
            if (t.pos > 20.9f)
                t.Soll = Kmh18;
            if (t.pos > 21.13f)
                t.Soll = Halt;
        }
        if (t.Status > 3) {
            if (t.sig(31) == 1 && gleis == 31)
                t.Soll = Kmh60;
            if (t.sig(32) == 1 && gleis == 32)
                t.Soll = Kmh110;
        }
        // Past a failed exit signal only with the order, and only over a closed crossing.
        if (t.sig(gleis) == 5 && t.Befehl == 5 && t.g.ui.LineBü05.colour == farbe::Gruen) {
            t.Soll = Kmh40;
        }
        if (t.Soll > Kmh36)
            t.Ziel = 25.0f;
    }
    // 2: the measuring train
    if (t.messZug()) {
        t.Ziel = 21.2f;
        t.Soll = Kmh36;
        if (t.pos > 20.9f)
            t.Soll = Kmh18;
        if (t.pos > 21.1f)
            t.Soll = Halt;
        if (t.sig(gleis) == 1 && t.s.ZugBf3[t.slot] - 5 < t.s.ZeitZeit && t.Status != 13 &&
            t.Status > 3) {
            if (gleis == 31)
                t.Soll = Kmh60;
            if (gleis == 32)
                t.Soll = Kmh110;
        }
        if (t.Soll > Kmh36)
            t.Ziel = 25.0f;
    }
    // 3: station stoppers (the train separation does not let a train leave here)
    if (t.halterDebBie()) {
        bahnsteigHalt(t, Ort::Bahnhof, 20.9f, 20.8f, 19.8f, 20.6f, 20.8f);
        if (t.abfahrbereit() && t.Bem < 4) {
            if (gleis == 31 && t.sig(31) == 1)
                t.Soll = Kmh60;
            if (gleis == 32 && t.sig(32) == 1)
                t.Soll = Kmh110;
            if (t.sig(gleis) == 5 && t.Befehl == 5)
                t.Soll = Kmh40;
        }
        if (t.Status > 3 && t.Bem < 4 && t.HaltZeit > 0 && t.Soll > Kmh54)
            t.Ziel = 25.0f;
    }
    // 4: 50 km/h zone on track 6 reaching into the station. Once clear of it a train may speed
    // up again, but not one still braking for its platform: lifted to 110 there, a stopper came
    // in too fast to stop before its exit signal and ran on into the line, against the route set.
    if (t.stoer(6) == stoer::La50) {
        if (t.pos < 20.3f + t.L && t.Soll > Kmh50)
            t.Soll = Kmh50;
        const bool haeltNoch = t.halterDebBie() && t.HaltZeit == 0;
        if (t.schlussHinter(20.3f) && t.Soll > Kmh36 && !haeltNoch)
            t.Soll = Kmh110;
    }
    // 5: rail break in track 31; a train braking for the platform keeps its steps
    if (t.stoer(31) == stoer::Schienenbruch && gleis == 31 && t.Ziel > 20.9f && t.Soll > Kmh10) {
        t.Soll = Kmh10;
    }
    // 6: ... lifted once the whole train is past it
    if (t.stoer(31) == stoer::Schienenbruch && gleis == 31 && t.schlussHinter(21.0f) &&
        t.sig(31) == 1) {
        t.Soll = Kmh60;
    }
    // 7: damaged points of track 31
    if (t.stoer(31) == stoer::Weichenschaden && t.pos > 20.6f && gleis == 31 && t.Ziel > 21.2f &&
        t.Soll > Kmh20) {
        t.Soll = Kmh20;
    }
    // 8: vacancy detection failed on track 7
    if (t.stoer(7) == stoer::GleisfreimeldeAus && t.Befehl == 1) {
        t.hoechstens(sichtGeschwindigkeit(t.s));
    }
}

// Track 7 to Langenberg.
void abschnitt7(Zug& t) {
    // 1
    t.zielAusserVerfehlt(25.0f);
    // 2: line speed once clear of Bieblach
    if (t.schlussHinter(21.5f)) {
        t.Soll = Kmh110;
        if (t.Bem < 2 && t.stoer(7) == stoer::La90)
            t.Soll = Kmh90;
    }
    // 3, 4: rail break or damaged points of track 31 still under the train
    if (t.stoer(31) == stoer::Schienenbruch && t.pos < 21.0f + t.L)
        t.Soll = Kmh60;
    if (t.stoer(31) == stoer::Weichenschaden && t.pos < 21.5f + t.L)
        t.Soll = Kmh60;
    // 5: 70 km/h zone on track 7; only the fast trains are let out of it
    if (t.stoer(7) == stoer::La70) {
        if (t.pos > 21.4f && t.Soll > Kmh70)
            t.Soll = Kmh70;
        if (t.schlussHinter(22.8f) && t.slot < 20)
            t.Soll = Kmh110;
    }
    // 6: 90 km/h zone on track 7
    if (t.stoer(7) == stoer::La90) {
        if (t.pos > 23.0f && t.slot < 91 && t.Soll > Kmh90)
            t.Soll = Kmh90;
        if (t.pos > 23.1f && t.slot > 90 && t.Soll > Kmh90)
            t.Soll = Kmh90;
        if (t.schlussHinter(23.6f) && t.slot < 20)
            t.Soll = Kmh110;
    }
    // 7: the order for the damaged overhead line is carried out at 22.1
    if (t.stoer(7) == stoer::Oberleitung && t.Befehl == 1 && t.pos > 22.1f)
        t.Befehl = 2;
    // 8, 9: freight and the slower passenger trains run into Langenberg at 40 km/h
    if (t.pos > 23.1f && t.slot > 90)
        t.Soll = Kmh40;
    if (t.pos > 23.3f && t.slot >= 41 && t.slot <= 90)
        t.Soll = Kmh40;
}

}  // namespace

// Sections have open ends: a train standing exactly on a boundary gets no rule in this pass.
void sollRichtung1(Zug& t) {
    const float pos = t.pos;
    if (pos > 0.0f && pos < 6.5f) {
        abschnitt1(t);
    } else if (pos > 6.5f && pos < 7.6f) {
        abschnitt2(t);
    } else if (pos > 7.6f && pos < 11.7f) {
        abschnitt3(t);
    } else if (pos > 11.7f && pos < 12.9f) {
        abschnitt4(t);
    } else if (pos > 12.9f && pos < 20.1f) {
        abschnitt5(t);
    } else if (pos > 20.1f && pos < 21.2f) {
        abschnitt6(t);
    } else if (pos > 21.2f) {
        abschnitt7(t);
    }
}

}  // namespace wl

// Target speed towards Röppisch: the position falls. Seven sections from Langenberg to Röppisch,
// each a fixed list of rules applied in order; a later rule overwrites an earlier one. Exit
// signals of this direction carry the track number plus 5, route elements set for it hold 2.

#include "movement/target_speed.h"

namespace wl {

using namespace tempo;

namespace {

// `ZugMerker` from this value on: the train has already waited at a crossing on this stretch.
constexpr float kBueGewartet = 39.0f;

// A halt train whose next stop is Leumnitz: the zones around the halt must not lift its target
// while its stop steps bring it to rest there.
bool leumnitzVoraus(const Zug& t) {
    return t.Ziel == 18.1f;
}

// Slow down for a signal at stop: 36 km/h below a, 18 km/h below b, stand below c.
void haltVorSignal(Zug& t, float a, float b, float c) {
    if (t.pos < a)
        t.Soll = Kmh36;
    if (t.pos < b)
        t.Soll = Kmh18;
    if (t.pos < c)
        t.Soll = Halt;
}

// Approach to the train's own exit signal while it shows stop or has failed.
void haltVorAusfahrsignal(Zug& t, float b, float c) {
    const int sig = t.sig(t.Gleis + 5);
    if (sig == 0 || sig == 5) {
        t.Soll = Kmh36;
        if (t.pos < b)
            t.Soll = Kmh18;
        if (t.pos < c)
            t.Soll = Halt;
    }
}

// A scheduled stop at a station platform P: reset beyond r, 54 km/h at once, 36 km/h below c,
// stand below d. At the standstill the train goes to "am Bahnsteig" and the stop is stamped.
void bahnsteigHalt(Zug& t, float P, float r, float c, float d) {
    if (t.pos > r && t.HaltZeit == 1)
        t.HaltZeit = 0;
    if (t.pos > P && t.Bem != kSignalVerfehlt)
        t.Ziel = P;
    if (t.HaltZeit == 0 && t.Soll > Kmh60)
        t.Soll = Kmh54;
    if (t.pos < c && t.HaltZeit == 0 && t.Soll > 14.0f)
        t.Soll = Kmh36;
    if (t.pos < d && t.HaltZeit == 0) {
        t.Soll = Halt;
        if (t.Geschw == 0.0f && t.Status > 3) {
            t.Status = 3;
            t.HaltZeit = t.s.ZeitWert;
        }
    }
}

// The departure value of a station track: its speed if its exit signal shows proceed.
void abfahrtGleis(Zug& t, int gleis, float v) {
    if (t.Gleis == gleis && t.sig(gleis + 5) == 1)
        t.Soll = v;
}
// Past a failed exit signal only with the order to pass it, and then at 40 km/h.
void amGestoertenSignalVorbei(Zug& t) {
    if (t.sig(t.Gleis + 5) == 5 && t.Befehl == 5)
        t.Soll = Kmh40;
}

// Stop in front of a disturbed level crossing at P and wait for a written order, once per
// crossing. Returns true in the pass in which the train may go; the caller then writes its
// departure values.
bool bueWarten(Zug& t, float P, float r, float b, float c, float d) {
    if (t.Merker >= kBueGewartet)
        return false;
    t.Ziel = P;
    if (t.pos > r && t.HaltZeit == 1)
        t.HaltZeit = 0;
    if (t.pos < b && t.HaltZeit == 0)
        t.Soll = Kmh36;
    if (t.pos < c && t.HaltZeit == 0)
        t.Soll = Kmh18;
    if (t.pos < d && t.HaltZeit == 0) {
        t.Soll = Halt;
        if (t.Geschw == 0.0f && t.Status > 4) {
            t.Status = 4;
            t.HaltZeit = t.s.ZeitWert;
        }
    }
    // Once it stands there, it stays: the stop steps are spent with the stamp, and an earlier
    // rule of the section may have raised the target again.
    if (t.pos < d && t.Status == 4 && t.HaltZeit > 1)
        t.Soll = Halt;
    // At least 20 s standing and the order in hand.
    if (t.Status == 4 && t.Befehl == 1 && t.HaltZeit + 19 < t.s.ZeitWert) {
        t.Befehl = 2;
        t.HaltZeit = 1;
        t.Merker = kBueGewartet;
        return true;
    }
    return false;
}

// Track 7 from Langenberg, up to entry signal 7 at 21.5.
void abschnitt1(Zug& t) {
    // 1: entry speed
    t.Ziel = 21.5f;
    t.Soll = t.schnell() ? Kmh110 : Kmh40;
    // 2: line speed once inside; freight runs slower towards a stop or the track 31 route
    if (t.schlussHinter(24.0f)) {
        t.Soll = Kmh110;
        if (t.slot > 90 && t.Bem < 2 && (t.fs(36) == 2 || t.sig(7) == 0))
            t.Soll = Kmh60;
        if (t.slot > 20 && t.stoer(7) == stoer::La70)
            t.Soll = Kmh70;
    }
    // 3: 70 km/h zone on track 7
    if (t.stoer(7) == stoer::La70) {
        if (t.pos < 23.5f && t.Soll > Kmh70)
            t.Soll = Kmh70;
        if (t.schlussHinter(22.1f))
            t.Soll = Kmh110;
    }
    // 4: 90 km/h zone on track 7
    if (t.stoer(7) == stoer::La90) {
        if (t.pos < 24.2f && t.Soll > Kmh90)
            t.Soll = Kmh90;
        if (t.schlussHinter(23.5f) && t.fs(37) == 2)
            t.Soll = Kmh110;
    }
    // 5: the order for the damaged overhead line is carried out at 21.7
    if (t.stoer(7) == stoer::Oberleitung && t.Befehl == 1 && t.pos < 21.7f)
        t.Befehl = 2;
    // 6: vacancy detection failed on track 7
    if (t.stoer(7) == stoer::GleisfreimeldeAus && t.Befehl == 1) {
        t.hoechstens(sichtGeschwindigkeit(t.s));
    }
    // 7: entry signal 7 at stop
    if (t.sig(7) == 0)
        haltVorSignal(t, 22.7f, 21.9f, 21.6f);
    // 8: entry signal 7 clear: the speed of the track the route leads into
    if (t.sig(7) == 1) {
        if (t.pos < 22.2f && t.fs(36) == 2)
            t.Soll = Kmh60;
        if (t.pos < 21.9f && t.fs(37) == 2)
            t.Soll = Kmh110;
    }
    // 9: running on: the next stop is the Bieblach exit signal
    if (t.pos < 22.6f && t.Soll > Kmh36)
        t.Ziel = 20.5f;
    // 10: stoppers head for the platform; the others slow down while their exit is not set
    if (t.pos < 22.6f && t.sig(7) == 1 && t.Soll > 20.0f) {
        if (t.halterDebBie()) {
            t.Ziel = 20.7f;
            if (t.pos < 21.8f && t.HaltZeit == 0 && t.Soll > Kmh54)
                t.Soll = Kmh54;
        } else {
            t.Ziel = 20.5f;
            if (t.pos < 21.8f && t.fs(6) != 2)
                t.Soll = Kmh36;
        }
    }
    // 11: damaged points on the way into track 31
    if (t.stoer(31) == stoer::Weichenschaden && t.pos < 22.0f && t.fs(36) == 2 && t.Soll > Kmh20) {
        t.Soll = Kmh20;
    }
}

// Bieblach, up to the exit signals 36, 37 at 20.5.
void abschnitt2(Zug& t) {
    const int gleis = t.Gleis;
    // 1: through trains stop only at their exit signal
    if (t.slot <= 20 || t.slot >= 91) {
        t.zielAusserVerfehlt(20.5f);
        t.Soll = Kmh110;
        if (t.schlussHinter(21.5f))
            t.Soll = Kmh140;
        haltVorAusfahrsignal(t, 20.8f, 20.57f);
        if (t.sig(36) == 1 && gleis == 31)
            t.Soll = Kmh60;
        if (t.sig(37) == 1 && gleis == 32)
            t.Soll = Kmh140;
        amGestoertenSignalVorbei(t);
        // The slow zone starts behind the exit: brake for it only while still faster.
        if (t.stoer(6) == stoer::La50 && t.Geschw > Kmh50)
            t.Soll = Kmh50;
        if (t.Soll > Kmh36)
            t.Ziel = 13.3f;
    }
    // 2: station stoppers
    if (t.halterDebBie()) {
        bahnsteigHalt(t, 20.7f, 20.8f, 21.0f, 20.8f);
        if (t.abfahrbereit() && t.Bem < 4) {
            abfahrtGleis(t, 31, Kmh60);
            abfahrtGleis(t, 32, Kmh140);
            amGestoertenSignalVorbei(t);
        }
        if (t.stoer(6) == stoer::La50)
            t.hoechstens(Kmh50);
        if (t.Status > 3 && t.Bem < 4 && t.HaltZeit > 0 && t.Soll > Kmh36)
            t.Ziel = 13.3f;
    }
    // 3: 50 km/h zone on track 6 for a train heading out
    if (t.stoer(6) == stoer::La50 && t.pos < 21.1f && t.Ziel < 20.5f)
        t.hoechstens(Kmh50);
    // 4: rail break in track 31
    if (t.stoer(31) == stoer::Schienenbruch && gleis == 31 && t.Soll > Kmh10)
        t.Soll = Kmh10;
    // 5: ... lifted once the head is within a train length of the exit
    if (t.stoer(31) == stoer::Schienenbruch && gleis == 31 && t.pos < 20.9f + t.L &&
        t.sig(36) == 1) {
        t.Soll = Kmh60;
    }
    // 6: damaged points of track 31
    if (t.stoer(31) == stoer::Weichenschaden) {
        if (gleis == 31 && t.Soll > Kmh20)
            t.Soll = Kmh20;
        if (gleis == 31 && t.schlussHinter(21.2f) && t.sig(36) == 1)
            t.Soll = Kmh60;
    }
    // 7: vacancy detection failed on track 6
    if (t.stoer(6) == stoer::GleisfreimeldeAus && t.Befehl == 1) {
        t.hoechstens(sichtGeschwindigkeit(t.s));
    }
}

// Tracks 6 and 5 with the Leumnitz halt (18.1), up to entry signal 5 at 13.3.
void abschnitt3(Zug& t) {
    // 1
    t.zielAusserVerfehlt(13.3f);
    // 2: line speed once clear of Bieblach
    if (t.schlussHinter(20.1f))
        t.Soll = Kmh160;
    // 3, 4: rail break or damaged points of track 31 while the route out of it is still set
    if (t.stoer(31) == stoer::Schienenbruch && t.schlussHinter(20.9f) && t.fs(31) == 2) {
        t.Soll = Kmh60;
    }
    if (t.stoer(31) == stoer::Weichenschaden && t.schlussHinter(21.2f) && t.fs(31) == 2) {
        t.Soll = Kmh60;
    }
    // 5: halt trains stop at Leumnitz
    if (t.haltZug() && t.Status > 3 && t.pos > 18.0f) {
        t.Ziel = 18.1f;
        if (t.pos > 18.2f && t.HaltZeit == 1)
            t.HaltZeit = 0;
        if (t.Bem < 2)
            t.Soll = Kmh90;
        if (t.pos < 19.2f && t.HaltZeit == 0 && t.Soll > Kmh54)
            t.Soll = Kmh54;
        if (t.pos < 18.4f && t.HaltZeit == 0 && t.Soll > 14.0f)
            t.Soll = Kmh36;
        if (t.pos < 18.2f && t.HaltZeit == 0) {
            t.Soll = Halt;
            // as in the other direction: a train come to rest here with status 4 starts its stop
            if (t.Geschw == 0.0f && t.Status > 3) {
                t.Status = 3;
                t.HaltZeit = t.s.ZeitWert;
            }
        }
        if (t.abfahrbereit() && t.Bem < 4) {
            t.Ziel = 13.3f;
            t.Soll = Kmh160;
        }
    }
    // 6: in front of Zwötzen
    if (t.pos < 13.7f)
        t.Soll = Kmh140;
    // 7: 50 km/h zone on track 6. Past its start every train is let go again, except a halt
    // train that still has Leumnitz ahead: it keeps the steps of its stop, at most 50, and is
    // let go once it has left the halt behind.
    if (t.stoer(6) == stoer::La50) {
        t.hoechstens(Kmh50);
        if (t.schlussHinter(20.1f) && t.Ziel < 18.3f && !leumnitzVoraus(t))
            t.Soll = Kmh160;
    }
    // 8: 90 km/h zone on track 6, which ends just behind the halt
    if (t.stoer(6) == stoer::La90) {
        if (t.pos < 19.0f && t.Soll > Kmh90)
            t.Soll = Kmh90;
        if (t.schlussHinter(18.3f) && !leumnitzVoraus(t))
            t.Soll = Kmh160;
    }
    // 9: 70 km/h zone on track 5
    if (t.stoer(5) == stoer::La70) {
        if (t.pos < 16.1f && t.Soll > Kmh70)
            t.Soll = Kmh70;
        if (t.schlussHinter(14.0f)) {
            t.Soll = Kmh100;
            if (t.Bem > 1 && t.sig(5) == 1)
                t.Soll = Kmh140;
        }
    }
    // 10: the order for the damaged overhead line is carried out at 16.6
    if (t.stoer(5) == stoer::Oberleitung && t.Befehl == 1 && t.pos < 16.6f)
        t.Befehl = 2;
    // 11: entry signal 5 at stop
    if (t.sig(5) == 0)
        haltVorSignal(t, 14.5f, 13.7f, 13.4f);
    // 12: entry signal 5 clear
    if (t.sig(5) == 1) {
        if (t.pos < 14.0f && t.fs(26) == 2)
            t.Soll = Kmh60;
        if (t.pos < 13.7f && t.fs(27) == 2)
            t.Soll = Kmh140;
        if (t.pos < 14.2f && t.fs(28) == 2)
            t.Soll = Kmh40;
        if (t.pos < 14.2f && t.fs(29) == 2)
            t.Soll = Kmh40;
    }
    // 13: running on: the next stop is the Zwötzen exit signal
    if (t.pos < 14.4f && t.Soll > Kmh36)
        t.Ziel = 12.2f;
    // 14: Zwötzen stoppers head for the platform
    if (t.pos < 14.4f && t.halterDebBie() && t.sig(5) == 1 && t.Soll > 20.0f) {
        t.Ziel = 12.4f;
        if (t.pos < 13.5f && t.HaltZeit == 0 && t.Soll > Kmh54)
            t.Soll = Kmh54;
    }
    // 15: rail break in track 22
    if (t.stoer(22) == stoer::Schienenbruch && t.pos < 13.9f && t.fs(27) == 2 && t.Soll > Kmh10) {
        t.Soll = Kmh10;
    }
}

// Zwötzen, up to the exit signals 26 to 29 at 12.2.
void abschnitt4(Zug& t) {
    const int gleis = t.Gleis;
    // 1: through trains (the EC pair, freight, the measuring train)
    if (t.slot == 19 || t.slot == 20 || t.slot >= 91) {
        t.zielAusserVerfehlt(12.2f);
        t.Soll = Kmh110;
        haltVorAusfahrsignal(t, 12.5f, 12.27f);
        if (t.sig(26) == 1 && gleis == 21)
            t.Soll = Kmh60;
        if (t.sig(27) == 1 && gleis == 22) {
            t.Soll = Kmh110;
            // Starting into the slow zone on track 3: 50 km/h only until that speed is reached.
            if (t.stoer(3) == stoer::La50 && t.Geschw < Kmh50)
                t.Soll = Kmh50;
        }
        if (t.sig(28) == 1 && gleis == 23)
            t.Soll = Kmh40;
        if (t.sig(29) == 1 && gleis == 24)
            t.Soll = Kmh40;
        amGestoertenSignalVorbei(t);
        if (t.Soll > Kmh36)
            t.Ziel = 8.0f;
    }
    // 2: station stoppers
    if (t.halterZwoe()) {
        bahnsteigHalt(t, 12.4f, 12.5f, 12.6f, 12.4f);
        if (t.abfahrbereit() && t.bemErlaubtAbfahrt()) {
            abfahrtGleis(t, 21, Kmh60);
            if (gleis == 22 && t.sig(27) == 1) {
                t.Soll = Kmh140;
                if (t.stoer(3) == stoer::La50)
                    t.Soll = Kmh90;
            }
            abfahrtGleis(t, 23, Kmh40);
            abfahrtGleis(t, 24, Kmh40);
            amGestoertenSignalVorbei(t);
        }
        if (t.Status > 3 && t.bemErlaubtAbfahrt() && t.HaltZeit > 0 && t.Soll > Kmh36) {
            t.Ziel = 8.0f;
        }
    }
    // 3: rail break in track 22
    if (t.stoer(22) == stoer::Schienenbruch && gleis == 22 && t.Soll > Kmh10)
        t.Soll = Kmh10;
    // 4: ... lifted once the head is within a train length of the exit
    if (t.stoer(22) == stoer::Schienenbruch && gleis == 22 && t.pos < 12.8f + t.L &&
        t.sig(27) == 1) {
        t.Soll = Kmh140;
    }
    // 5: rail break in track 24, for a train heading for the exit signal
    if (t.stoer(24) == stoer::Schienenbruch && t.pos < 12.7f && gleis == 24 && t.Ziel < 12.3f &&
        t.Soll > Kmh10) {
        t.Soll = Kmh10;
    }
    // 6: ... lifted once the head is within a train length of the exit
    if (t.stoer(24) == stoer::Schienenbruch && gleis == 24 && t.pos < 12.2f + t.L &&
        t.sig(29) == 1) {
        t.Soll = Kmh40;
    }
    // 7: damaged points of track 24
    if (t.stoer(24) == stoer::Weichenschaden) {
        if (t.pos < 12.7f && gleis == 24 && t.Ziel < 12.2f && t.Soll > Kmh20)
            t.Soll = Kmh20;
        if (gleis == 24 && t.pos < 11.7f + t.L && t.sig(29) == 1)
            t.Soll = Kmh40;
    }
    // 8: vacancy detection failed on track 4
    if (t.stoer(4) == stoer::GleisfreimeldeAus && t.Befehl == 1) {
        t.hoechstens(sichtGeschwindigkeit(t.s));
    }
}

// Tracks 4 and 3 with the Wintergarten crossing at 10.1, up to entry signal 3 at 8.0.
void abschnitt5(Zug& t) {
    // 1
    t.zielAusserVerfehlt(8.0f);
    // 2: line speed once clear of Zwötzen
    if (t.schlussHinter(11.7f) && t.stoer(3) != stoer::BueGestoert)
        t.Soll = Kmh140;
    // 3..6: faults in tracks 22 and 24 while the route out of them is still set
    if (t.stoer(22) == stoer::Schienenbruch && t.schlussHinter(12.8f) && t.fs(22) == 2) {
        t.Soll = Kmh140;
    }
    if (t.stoer(24) == stoer::Schienenbruch && t.schlussHinter(12.2f) && t.fs(24) == 2) {
        t.Soll = Kmh40;
    }
    if (t.stoer(24) == stoer::Weichenschaden && t.s.WeicheLage[23] > 30 && t.schlussHinter(11.7f) &&
        t.fs(24) == 2) {
        t.Soll = Kmh40;
    }
    if (t.stoer(24) == stoer::Weichenschaden && t.s.WeicheLage[24] > 30 && t.schlussHinter(12.9f) &&
        t.fs(24) == 2) {
        t.Soll = Kmh40;
    }
    // 7: in front of Debschwitz
    if (t.pos < 8.4f)
        t.Soll = Kmh120;
    // 8: the Wintergarten crossing is disturbed: every train waits for an order
    if (t.stoer(3) == stoer::BueGestoert && t.pos > 10.1f) {
        if (bueWarten(t, 10.1f, 10.1f, 11.2f, 10.4f, 10.15f)) {
            t.Ziel = 8.0f;
            t.Soll = Kmh140;
        }
    }
    // 9: 50 km/h zone on track 3
    if (t.stoer(3) == stoer::La50) {
        if (t.pos < 11.0f && t.Soll > Kmh50)
            t.Soll = Kmh50;
        if (t.schlussHinter(10.0f)) {
            t.Soll = Kmh140;
            if (t.Bem < 2) {
                if (t.fs(16) == 2)
                    t.Soll = Kmh50;
                if (t.fs(17) == 2)
                    t.Soll = Kmh120;
                if (t.fs(18) == 2)
                    t.Soll = Kmh60;
            }
        }
    }
    // 10: 90 km/h zone on track 3
    if (t.stoer(3) == stoer::La90 && t.pos < 8.5f && t.Soll > Kmh90)
        t.Soll = Kmh90;
    // 11: the order for the damaged overhead line is carried out at 11.0
    if (t.stoer(4) == stoer::Oberleitung && t.Befehl == 1 && t.pos < 11.0f)
        t.Befehl = 2;
    // 12: entry signal 3 at stop
    if (t.sig(3) == 0)
        haltVorSignal(t, 9.2f, 8.4f, 8.1f);
    // 13: entry signal 3 clear
    if (t.sig(3) == 1) {
        if (t.pos < 8.8f && t.fs(16) == 2)
            t.Soll = Kmh50;
        if (t.pos < 8.4f && t.fs(17) == 2)
            t.Soll = Kmh120;
        if (t.pos < 8.7f && t.fs(18) == 2)
            t.Soll = Kmh60;
    }
    // 14: running on: the next stop is the Debschwitz exit signal
    if (t.pos < 9.1f && t.Soll > Kmh36)
        t.Ziel = 6.9f;
    // 15: passenger trains head for the platform
    if (t.pos < 9.1f && t.slot < 91 && t.sig(3) == 1 && t.Soll > 20.0f) {
        t.Ziel = 7.2f;
        if (t.pos < 8.1f && t.HaltZeit == 0 && t.Soll > Kmh54)
            t.Soll = Kmh54;
    }
}

// Debschwitz, up to the exit signals 16, 17, 18 at 6.9.
void abschnitt6(Zug& t) {
    const int gleis = t.Gleis;
    // 1: through trains stop only at their exit signal
    if (t.slot <= 20 || t.slot >= 91) {
        t.zielAusserVerfehlt(6.9f);
        t.Soll = Kmh120;
        haltVorAusfahrsignal(t, 7.2f, 6.97f);
        if (t.sig(16) == 1 && gleis == 11)
            t.Soll = Kmh50;
        if (t.sig(17) == 1 && gleis == 12) {
            t.Soll = Kmh120;
            // Starting into the slow zone on track 2: 70 km/h only until that speed is reached.
            if (t.stoer(2) == stoer::La70 && t.Geschw < 19.5f)
                t.Soll = Kmh70;
        }
        if (t.sig(18) == 1 && gleis == 13)
            t.Soll = Kmh60;
        amGestoertenSignalVorbei(t);
        if (t.Soll > Kmh36)
            t.Ziel = 0.0f;
    }
    // 2: station stoppers
    if (t.halterDebBie()) {
        bahnsteigHalt(t, 7.1f, 7.2f, 7.4f, 7.2f);
        if (t.abfahrbereit() && t.bemErlaubtAbfahrt()) {
            abfahrtGleis(t, 11, Kmh50);
            if (gleis == 12 && t.sig(17) == 1) {
                t.Soll = Kmh120;
                if (t.stoer(2) == stoer::La70)
                    t.Soll = Kmh70;
            }
            abfahrtGleis(t, 13, Kmh60);
            amGestoertenSignalVorbei(t);
        }
        if (t.Status > 3 && t.bemErlaubtAbfahrt() && t.HaltZeit > 0 && t.Soll > Kmh36) {
            t.Ziel = 0.8f;
        }
    }
    // 3: rail break in track 13, for a train heading for the exit signal
    if (t.stoer(13) == stoer::Schienenbruch && t.pos < 7.6f && gleis == 13 && t.Ziel < 7.0f &&
        t.Soll > Kmh10) {
        t.Soll = Kmh10;
    }
    // 4: ... lifted once the head is within a train length of the exit
    if (t.stoer(13) == stoer::Schienenbruch && gleis == 13 && t.pos < 6.9f + t.L &&
        t.sig(18) == 1) {
        t.Soll = Kmh60;
    }
    // 5: vacancy detection failed on track 2
    if (t.stoer(2) == stoer::GleisfreimeldeAus && t.Befehl == 1) {
        t.hoechstens(sichtGeschwindigkeit(t.s));
    }
}

// Tracks 2 and 1 with the Lusan crossing (3.6) and halt (3.4), to Röppisch.
void abschnitt7(Zug& t) {
    // 1: line speed, unless an order holds the train between 4.7 and Röppisch
    if (t.Befehl < 1 || t.pos > 4.7f) {
        t.zielAusserVerfehlt(0.0f);
        if (t.schlussHinter(6.9f) && t.fs(13) == 2)
            t.Soll = Kmh60;
        if (t.schlussHinter(6.5f))
            t.Soll = Kmh150;
        if (t.pos < 3.5f)
            t.Soll = Kmh140;
    }
    // 2: halt trains stop at Lusan
    if (t.haltZug() && t.Status > 3 && t.pos > 3.3f) {
        t.Ziel = 3.4f;
        if (t.pos > 3.5f && t.HaltZeit == 1)
            t.HaltZeit = 0;
        if (t.pos < 4.5f && t.HaltZeit == 0 && t.Soll > Kmh90)
            t.Soll = Kmh54;
        if (t.pos < 4.0f && t.HaltZeit == 0 && t.Soll > Kmh54)
            t.Soll = Kmh54;
        if (t.pos < 3.7f && t.HaltZeit == 0 && t.Soll > 14.0f)
            t.Soll = Kmh36;
        if (t.pos < 3.5f && t.HaltZeit == 0) {
            t.Soll = Halt;
            if (t.Geschw == 0.0f && t.Status > 3) {
                t.Status = 3;
                t.HaltZeit = t.s.ZeitWert;
            }
        }
        if (t.abfahrbereit()) {
            t.Ziel = 0.0f;
            if (t.pos < 3.5f)
                t.Soll = Kmh140;
            if (t.Bem < 2)
                t.Soll = Kmh100;
        }
    }
    // 3: the Lusan crossing is disturbed: every train waits for an order; halt trains then
    // go on to the halt behind it
    if (t.stoer(1) == stoer::BueGestoert && t.pos > 3.6f) {
        if (bueWarten(t, 3.6f, 3.7f, 4.7f, 3.9f, 3.65f)) {
            t.Ziel = 0.0f;
            t.Soll = Kmh140;
            if (t.Bem < 2)
                t.Soll = Kmh100;
            if (t.haltZug()) {
                t.Ziel = 3.4f;
                t.Soll = Kmh36;
            }
        }
    }
    // 4: 50 km/h zone on track 1
    if (t.stoer(1) == stoer::La50) {
        if (t.pos < 3.9f && t.Soll > Kmh50)
            t.Soll = Kmh50;
        if (t.schlussHinter(2.9f))
            t.Soll = t.Bem < 2 ? Kmh100 : Kmh140;
    }
    // 5: 70 km/h zone on track 2. Behind it a halt train heading for Lusan runs at 90, until
    // its own stop steps take over at 4.5.
    if (t.stoer(2) == stoer::La70) {
        if (t.pos < 6.4f && t.Soll > Kmh70)
            t.Soll = Kmh70;
        if (t.schlussHinter(5.2f)) {
            if (t.Ziel < 3.4f)
                t.Soll = Kmh140;
            if (t.Ziel == 3.4f && t.Bem < 2 && t.pos >= 4.5f)
                t.Soll = Kmh90;
        }
    }
    // 6: 90 km/h zone on track 2
    if (t.stoer(2) == stoer::La90) {
        if (t.pos < 4.4f && t.Soll > Kmh90)
            t.Soll = Kmh90;
        if (t.schlussHinter(3.7f) && t.Ziel < 3.4f)
            t.Soll = Kmh140;
    }
    // 7: the order for the damaged overhead line is carried out at 4.3
    if (t.stoer(2) == stoer::Oberleitung && t.Befehl == 1 && t.pos < 4.3f)
        t.Befehl = 2;
    // 8..10: into Röppisch: 40 km/h, the fast trains 100
    if (t.pos < 1.7f && t.slot > 90)
        t.Soll = Kmh40;
    if (t.pos < 1.5f && t.slot < 91)
        t.Soll = Kmh40;
    if (t.pos < 1.5f && t.slot < 41)
        t.Soll = Kmh100;
}

}  // namespace

// Sections have open ends: a train standing exactly on a boundary gets no rule in this pass.
void sollRichtung2(Zug& t) {
    const float pos = t.pos;
    if (pos > 21.5f) {
        abschnitt1(t);
    } else if (pos > 20.5f && pos < 21.5f) {
        abschnitt2(t);
    } else if (pos > 13.3f && pos < 20.5f) {
        abschnitt3(t);
    } else if (pos > 12.2f && pos < 13.3f) {
        abschnitt4(t);
    } else if (pos > 8.0f && pos < 12.2f) {
        abschnitt5(t);
    } else if (pos > 6.9f && pos < 8.0f) {
        abschnitt6(t);
    } else if (pos > 0.0f && pos < 6.9f) {
        abschnitt7(t);
    }
}

}  // namespace wl

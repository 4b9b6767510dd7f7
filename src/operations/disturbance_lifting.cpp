/*
 * Ends a major disturbance and lifts it by time. stoerungBeenden removes the traces of the current
 * kind, held in Stoer[30]: fault codes, order-only or closed tracks, crossing state, stopped
 * trains and failed signals. It then clears the shared bookkeeping cells and rebuilds the fault
 * list. StreckengleiseFreigeben lifts line faults once their tracks are held only for orders, and
 * ZugstoerungenBeheben lifts train faults. Both reach stoerungBeenden, which sets the kind to 0,
 * so each later check in the same call fails.
 */
#include "core/game.h"
#include "core/notices.h"
#include "operations/faults.h"

namespace wl {

namespace {

// A line fault lifted by time takes every order with it: the orders were for the fault.
void streckenstoerungAufheben(Game& g) {
    // Orders are cleared before stoerungBeenden runs, so no train keeps an order for a fault that
    // no longer exists.
    for (int z = 1; z <= kMessZug; ++z)
        g.s.ZugBefehl[z] = 0;
    stoerungBeenden(g);
}

// Tracks that only the fault kept closed or order-only are free again.
void freigeben(State& s, int gleis) {
    // A track that holds a train number is left alone; only the fault's own holding is released.
    if (s.GleisZug[gleis] == kNurMitBefehl || s.GleisZug[gleis] == kGesperrt) {
        s.GleisZug[gleis] = 0;
        s.GleisRicht[gleis] = 0;
    }
}

// gleis2 defaults to 0, meaning no second track. Nothing is touched unless gleis carries exactly
// this fault code, so a track that has since taken another fault keeps it.
void spurEntfernen(State& s, int gleis, int code, int gleis2 = 0) {
    if (s.Stoer[gleis] != code)
        return;
    s.Stoer[gleis] = 0;
    freigeben(s, gleis);
    if (gleis2 > 0)
        freigeben(s, gleis2);
}

}  // namespace

void stoerungBeenden(Game& g) {
    State& s = g.s;
    // Only one that struck is worth a line: one merely armed was never seen.
    if (s.Stoer[30] != 0 && stoerungPlatziert(s))
        protokollieren(g, Eintragsart::StoerungEnde, stoerungsName(s.Stoer[30]));
    switch (s.Stoer[30]) {
        case 1:
        case 3: {
            const int c = s.Stoer[30];
            s.BueStoer[c] = 0;
            // Crossing c closes the section c and c+1; for kind 3 that is tracks 3 and 4.
            spurEntfernen(s, c, 11, c + 1);
            (c == 1 ? g.ui.LineBü01 : g.ui.LineBü03).colour = farbe::Rot;
            break;
        }
        case 2:
        case 4:
            // Kind 4 pairs track 4 with track 3; kind 2 pairs track 2 with track 1.
            spurEntfernen(s, s.Stoer[30], 15, s.Stoer[30] - 1);
            break;
        case 5:
            spurEntfernen(s, 5, 15, 6);
            break;
        case 7:
            spurEntfernen(s, 7, 15);
            break;
        case 6:
            // Trains held by a loco failure (remark 8) or a separation (remark 15) return to
            // status 4.
            for (int z = 1; z <= 146; ++z) {
                if (s.ZugStatus[z] == 9 && (s.ZugBem[z] == 8 || s.ZugBem[z] == 15)) {
                    s.ZugStatus[z] = 4;
                    s.ZugBem[z] = 0;
                }
            }
            spurEntfernen(s, 12, 9);
            spurEntfernen(s, 23, 9);
            break;
        case 8: {
            // The damaged station track is stored in its own cell; 0 means the damage was armed
            // but never placed.
            const int t = s.Stoer[kOberleitungsGleis];
            if (t != 0)
                spurEntfernen(s, t, 3);
            break;
        }
        case 9:
            for (int t = 1; t <= 7; ++t)
                spurEntfernen(s, t, 16);
            break;
        case 11:
            // Every failed exit signal, in any station, and the Bieblach crossing's line track.
            for (int t = 11; t <= 32; ++t) {
                if (s.Stoer[t] != 8)
                    continue;
                if (s.SigFahrt[t] == 5)
                    s.SigFahrt[t] = 0;
                if (s.SigFahrt[t + 5] == 5)
                    s.SigFahrt[t + 5] = 0;
                spurEntfernen(s, t, 8);
            }
            if (s.Stoer[6] == 8)
                s.Stoer[6] = 0;
            break;
        default:
            break;
    }
    // These cells hold the kind, start times and flags of the ended disturbance; clearing them
    // lets GrosseStoerungen arm a new one.
    for (int i : {30, kOberleitungsGleis, 37, 38, 39, 40, 44, 45})
        s.Stoer[i] = 0;
    StoerListeAufbauen(s);
}

// Line-track faults end 91..150 minutes after they began, once the closed tracks are only held
// for written orders (148).
void StreckengleiseFreigeben(Game& g, int b) {
    State& s = g.s;
    // The section must have struck (Stoer[40] > 0). With Stoer[40]=600 and b=30, it lifts only
    // once ZeitZeit exceeds 720.
    if (!(s.Stoer[30] > 0 && s.Stoer[40] > 0 && s.ZeitZeit > s.Stoer[40] + 90 + b))
        return;
    for (int a : {2, 4, 5, 7}) {
        int art = s.Stoer[30];
        if ((art == 1 || art == 3) && s.Stoer[a - 1] == 11 && s.GleisZug[a] == kNurMitBefehl &&
            s.GleisZug[a - 1] == kNurMitBefehl) {
            s.BueStoer[a - 1] = 0;
            s.GleisZug[a] = 0;
            s.GleisZug[a - 1] = 0;
            s.Stoer[a - 1] = 0;
            streckenstoerungAufheben(g);
            if (a == 2)
                g.ui.LineBü01.colour = farbe::Rot;
            if (a == 4)
                g.ui.LineBü03.colour = farbe::Rot;
            zeigeHinweis(g, hinweis::Mittel, aufgehobenText("0" + std::to_string(a - 1)));
        }
        // The kind is read again because a block that fired has already set it to 0 through
        // stoerungBeenden.
        art = s.Stoer[30];
        if ((art == 2 || art == 4) && s.Stoer[a] == 15 && s.GleisZug[a] == kNurMitBefehl &&
            s.GleisZug[a - 1] == kNurMitBefehl) {
            s.GleisZug[a] = 0;
            s.GleisZug[a - 1] = 0;
            s.Stoer[a] = 0;
            streckenstoerungAufheben(g);
            zeigeHinweis(g, hinweis::Mittel, aufgehobenText("0" + std::to_string(a)));
        }
        art = s.Stoer[30];
        if (art == 5 && s.Stoer[a] == 15 && s.GleisZug[a] == kNurMitBefehl &&
            s.GleisZug[a + 1] == kNurMitBefehl) {
            s.GleisZug[a] = 0;
            s.GleisZug[a + 1] = 0;
            s.Stoer[a] = 0;
            streckenstoerungAufheben(g);
            zeigeHinweis(g, hinweis::Mittel, aufgehobenText("0" + std::to_string(a)));
        }
        art = s.Stoer[30];
        // For kind 7 only the order-only holding of the track is checked, not its fault code.
        if (art == 7 && s.GleisZug[a] == kNurMitBefehl) {
            s.GleisZug[a] = 0;
            s.Stoer[a] = 0;
            streckenstoerungAufheben(g);
            zeigeHinweis(g, hinweis::Mittel, aufgehobenText("0" + std::to_string(a)));
        }
    }
}

namespace {

// A fault that the train brought in costs the dispatcher nothing: the substitute points make up
// for the delay it caused.
void ersatzpunkteFuerStoerung(Game& g, int z) {
    const State& s = g.s;
    // Train 110 meets neither bound and gets no points.
    if ((z < 110 && s.ZugVersp[z] > 4) || (z > 110 && s.ZugVersp[z] > 5))
        punkteBuchen(g, Konto::ErsStoer, 2, z, "Verspätung durch eine Zugstörung");
}

void zugtrennungBeheben(Game& g, int gleis, int nachbar, int b) {
    State& s = g.s;
    if (s.Stoer[30] != 6)
        return;
    int z = s.GleisZug[gleis];
    if (!istZug(z) || s.ZugBem[z] != 15)
        return;
    // The neighbour track reopens as soon as the outer time gate has passed, before the separation
    // itself is lifted.
    if (s.GleisZug[nachbar] == kGesperrt) {
        s.GleisZug[nachbar] = 0;
        s.Stoer[nachbar] = 0;
        s.Stoer[45] = 0;
        zeigeHinweis(g, hinweis::Mittel,
                     "Der Lokführer des " + std::to_string(s.ZugNr[z]) +
                         " meldet dir soeben, daß nun keine Gefahr mehr für das Nachbargleis "
                         "besteht. Somit wird die Sperrung mit sofortiger Wirkung wieder "
                         "aufgehoben und du kannst dieses Gleis wieder uneingeschränkt nutzen.");
    }
    // The separation lifts after whichever comes first, 45+b or 75 minutes; with b=20 that is 65.
    if (s.ZeitZeit > s.Stoer[39] + 45 + b || s.ZeitZeit > s.Stoer[39] + 75) {
        stoerungBeenden(g);
        zeigeHinweis(g, hinweis::Klein,
                     "Der Lokführer des " + std::to_string(s.ZugNr[z]) +
                         " meldet Dir soeben, daß er die Zugtrennung nun erfolgreich beseitigt "
                         "hat und nach den erforderlichen betrieblichen Handlungen wieder "
                         "fahrbereit ist.");
        ersatzpunkteFuerStoerung(g, z);
    }
}

}  // namespace

// Train faults (kind 6) end 16..45 minutes after they began: a locomotive failure, or a train
// separation in Debschwitz 13 or Zwötzen 24 that closed the neighbouring track.
void ZugstoerungenBeheben(Game& g, int b) {
    State& s = g.s;
    // The gate opens after min(15+b, 45) minutes; with b=40 it is 45.
    if (!(s.Stoer[30] > 0 && s.Stoer[39] > 0 &&
          (s.ZeitZeit > s.Stoer[39] + 15 + b || s.ZeitZeit > s.Stoer[39] + 45))) {
        return;
    }
    // A loco failure ends the kind, so at most one train is released per call.
    for (int z = 21; z <= 146; ++z) {
        if (s.Stoer[30] == 6 && s.ZugStatus[z] == 9 && s.ZugBem[z] == 8) {
            stoerungBeenden(g);
            zeigeHinweis(g, hinweis::Klein,
                         "Der Lokführer des " + std::to_string(s.ZugNr[z]) +
                             " meldet Dir soeben, daß er die Störung an seinem Treibfahrzeug "
                             "behoben hat und nun wieder fahrbereit ist.");
            ersatzpunkteFuerStoerung(g, z);
        }
    }
    // These calls return at once if the loop above already ended the fault.
    zugtrennungBeheben(g, 13, 12, b);
    zugtrennungBeheben(g, 24, 23, b);
}

}  // namespace wl

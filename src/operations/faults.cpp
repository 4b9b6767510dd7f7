/*
 * Keeps the day's track faults in the per-track code table `Stoer` and shows them in the fault
 * window. Before time 250, Baustellen_1 wipes codes, failed points and marks, and Baustellen_2 and
 * Baustellen_3 draw station faults and slow zones with clock-based dice. Station faults 3..7
 * always go through bahnhofsstoerungSetzen, which can close the track with kGesperrt and, for code
 * 5, park one point in a failed position 31 or 32. Cells 9 and 10 of `Stoer` are counters of slow
 * zones and of Baustellen_2 runs, so StoerListeAufbauen skips them.
 */
#include <string>

#include "core/game.h"
#include "operations/faults.h"

namespace wl {

namespace {

// Scales the clock draw by `seiten` and adds 1: for a draw below 1 the result lies in 1..seiten,
// e.g. 19 faces and a draw of 0.5 give 10.
int wuerfel(Game& g, int seiten) {
    return static_cast<int>(seiten * g.rndFromClock()) + 1;
}

const std::string kNachtSatz =
    " Dieser Schaden wurde bei nächtlichen Wartungsarbeiten entdeckt und dessen Beseitigung wird "
    "noch etwa bis gegen 6 Uhr dauern.";
const std::string kMesszugSatz =
    " Dieser Schaden wurde vom Messzuges entdeckt und dessen Beseitigung wird noch etwa bis gegen "
    "19 Uhr dauern.";

// The line of the fault list for track n with code `code`; the damage found by the measuring
// train ends in the evening, the night's in the morning. Codes without a line of their own (the
// disturbances) give an empty line.
std::string listenText(int n, int code, bool messzug) {
    const std::string gleis = std::to_string(n);
    const std::string& satz = messzug ? kMesszugSatz : kNachtSatz;
    // Codes 2, 8, 10, 11, 15 and 16 have no case and fall to the empty default.
    switch (code) {
        // Code 1 is only set on cell 11 (Baustellen_2), so its text names its tracks itself and
        // ignores `n`.
        case 1:
            return "Bei Fahrten in das Gleis 11 ist zu beachten, daß wegen des Überweges für "
                   "Reisende "
                   "nach Gleis 12 enorme Vorsicht geboten ist! Bei Kreuzung von Reisezügen ist "
                   "deswegen immer zuerst nach Gleis 11 einzufahren.";
        case 3:
            return "Das Gleis " + gleis +
                   " wegen eines Oberleitungsschadens vorrübergehend gesperrt." + satz;
        case 4:
            return "Das Gleis " + gleis + " wegen eines Schienenbruches vorrübergehend gesperrt." +
                   satz;
        case 5:
            return "Das Gleis " + gleis + " wegen einer Weichenstörung vorrübergehend gesperrt." +
                   satz;
        case 6:
            return "Das Gleis " + gleis +
                   " wegen eines Schienenbruches vorrübergehend nur mit 10 km/h befahrbar." + satz;
        case 7:
            return "Das Gleis " + gleis +
                   " wegen eines Weichenschadens vorrübergehend nur mit 20 km/h befahrbar." + satz;
        case 9:
            return "Das Gleis " + gleis +
                   " wegen einer Gefahren-Situation im Nachbargleis vorrübergehend gesperrt. "
                   "Sobald "
                   "die Gefahr gebannt ist, wird die Sperrung natürlich wieder aufgehoben.";
        case 12:
            return "Im Gleis " + gleis +
                   " ist wegen eines Oberbaumangels ein Gleisabschnitt nur mit 50 km/h befahrbar. "
                   "Diese Langsamfahrstelle kann kurzfristig nicht ausgebessert werden und wird "
                   "somit "
                   "wohl noch einige Zeit existieren.";
        case 13:
            return "Im Gleis " + gleis +
                   " ist wegen einer Baustelle ein Gleisabschnitt nur mit 70 km/h befahrbar. Die "
                   "Bauarbeiten dauern noch ein paar Tage an, so daß die Langsamfahrstelle wohl "
                   "noch "
                   "einige Zeit vorhanden sein wird.";
        case 14:
            return "Im Gleis " + gleis +
                   " ist wegen eines Brückenmangels ein Gleisabschnitt nur mit 90 km/h befahrbar. "
                   "Diese Langsamfahrstelle kann kurzfristig nicht ausgebessert werden und wird "
                   "somit "
                   "wohl noch einige Zeit existieren.";
        default:
            return {};
    }
}

// The fault list: one label per listed track (at most five, the window has no room for more),
// below the heading when there is one.
void listeZeigen(Game& g, const std::string& ueberschrift, bool messzug) {
    State& s = g.s;
    FrmStoerung& w = g.ui.frmStörung;
    StoerListeAufbauen(s);
    // With a heading, label 0 holds it and track entry k moves from label k-1 to label k.
    const int versatz = ueberschrift.empty() ? 0 : 1;
    // All eight labels are cleared first, so lines of an earlier, longer list do not linger.
    for (int i = 0; i <= 7; ++i) {
        w.lblStör[i].caption.clear();
        w.lblStör[i].visible = false;
    }
    if (versatz == 1) {
        w.lblStör[0].caption = ueberschrift;
        w.lblStör[0].visible = true;
    }
    // StoerListe is filled from index 1 without gaps, so the first 0 ends the list.
    for (int k = 1; k <= 5; ++k) {
        const int n = s.StoerListe[k];
        if (n == 0)
            break;
        Label& l = w.lblStör[k - 1 + versatz];
        l.caption = listenText(n, s.Stoer[n], messzug);
        l.visible = true;
        // Each shown label adds 720 to the window and moves OK down, e.g. a heading plus two
        // tracks: 1575 + 720*3 = 3735, OK at 360 + 2160 = 2520.
        w.height = 1575 + 720 * (k + versatz);
        w.cmdOK.top = 360 + 720 * (k + versatz);
    }
    w.visible = true;
    // The log gets the visible non-empty captions joined by single spaces; empty default lines
    // drop out here.
    std::string alle;
    for (const Label& l : w.lblStör) {
        if (!l.visible || l.caption.empty())
            continue;
        alle += alle.empty() ? "" : " ";
        alle += l.caption;
    }
    protokollieren(g, Eintragsart::Stoerung, std::move(alle));
}

// One line slow zone, only on a track without a train and without the trace of a disturbance.
void langsamfahrstelle(State& s, int gleis, int code) {
    // Track 0 is the dice's "no track" result in Baustellen_3.
    if (gleis == 0 || s.GleisZug[gleis] != 0 || istStoerungsSpur(s, gleis))
        return;
    s.Stoer[gleis] = static_cast<int16_t>(code);
    // Cell 9 counts placed slow zones; MesszugAuswerten runs Baustellen_3 again only while this
    // count is below 3.
    ++s.Stoer[9];
}

}  // namespace

// The fault list of the main window: every track with a fault code, in track order (the numbers
// 8..10, 14..20 and 25..30 name no track).
void StoerListeAufbauen(State& s) {
    // Zeroing first makes the unused tail end the list for listeZeigen.
    s.StoerListe.fill(0);
    int zeile = 0;
    // Pre-increment keeps index 0 at 0, e.g. codes on tracks 3 and 22 give StoerListe[1] = 3 and
    // StoerListe[2] = 22; the loop stops once kStoerListe entries are filled.
    for (int t = 1; t <= kTracks && zeile < kStoerListe; ++t) {
        if ((t >= 8 && t <= 10) || (t >= 14 && t <= 20) || (t >= 25 && t <= 30))
            continue;
        if (s.Stoer[t] > 0)
            s.StoerListe[++zeile] = static_cast<int16_t>(t);
    }
}

// Disturbance codes on a track: the level crossing, catenary and vacancy-detection faults on the
// line, the failed signal and the closure beside a separated train in the stations, and the
// catenary damage that closed a station track while its kind is still current.
bool istStoerungsSpur(const State& s, int gleis) {
    const int code = s.Stoer[gleis];
    if (code == 8 || code == 9 || code == 11 || code == 15 || code == 16)
        return true;
    // Code 3 belongs to the disturbance only while kind 8 is current and cell 33 names this very
    // track; otherwise it is ordinary damage that ends by time.
    return code == 3 && s.Stoer[30] == 8 && s.Stoer[kOberleitungsGleis] == gleis;
}

bool bahnhofsstoerungSetzen(State& s, int gleis, int code, bool ersteWeiche) {
    // Tracks that carry a trace of the major disturbance keep it; no station fault is laid over
    // it.
    if (code < 3 || code > 7 || istStoerungsSpur(s, gleis))
        return false;
    // Codes 3..5 close the track, 6 and 7 only slow it.
    const bool sperrt = code <= 5;
    // A closure on an occupied track would be listed while routes still use it, and failed points
    // under a standing train's exit would trap it: closing damage goes on empty tracks only.
    if (sperrt && s.GleisZug[gleis] != 0)
        return false;
    s.Stoer[gleis] = static_cast<int16_t>(code);
    if (sperrt)
        s.GleisZug[gleis] = kGesperrt;
    // Only tracks 13, 22, 24 and 31 have a point pair here; code 5 on 12, 21, 23 or 32 closes the
    // track without failing a point.
    if (code == 5) {
        int weiche = 0, lage = 0;
        switch (gleis) {
            case 13:
                weiche = ersteWeiche ? 11 : 14, lage = 32;
                break;
            case 22:
                weiche = ersteWeiche ? 22 : 25, lage = 31;
                break;
            case 24:
                weiche = ersteWeiche ? 23 : 24, lage = 31;
                break;
            case 31:
                weiche = ersteWeiche ? 31 : 32, lage = 32;
                break;
            default:
                break;
        }
        // Points that a route holds keep their place; the track is closed all the same.
        if (weiche != 0 && s.WeicheLage[weiche] == 0)
            s.WeicheLage[weiche] = static_cast<int16_t>(lage);
    }
    // True as soon as the code is set, even when the point stayed in its route position.
    return true;
}

void Baustellen_1(Game& g) {
    State& s = g.s;
    // From time 250 on this does nothing, so a later call cannot wipe the day's faults.
    if (s.ZeitZeit >= 250)
        return;
    // Only cells 1..32 of both tables are cleared; the disturbance bookkeeping from cell 33 up is
    // left.
    for (int i = 1; i <= 32; ++i) {
        s.WeicheLage[i] = 0;
        s.Stoer[i] = 0;
    }
    for (int i = 1; i <= 6; ++i)
        s.StoerListe[i] = 0;
    for (int i = 0; i <= 5; ++i)
        g.ui.frmStörung.lblStör[i].caption.clear();
    // Generic lambda, so each mark group, whatever its container type, is hidden line by line.
    auto verbergen = [](auto& marken) {
        for (Line& l : marken)
            l.visible = false;
    };
    FrmGrafik& gr = g.ui.frmGrafik;
    verbergen(gr.Line3);
    verbergen(gr.Line4);
    verbergen(gr.Line5);
    verbergen(gr.Line6);
    verbergen(gr.Line7);
}

void Baustellen_2(Game& g) {
    State& s = g.s;
    s.Stoer[11] = 1;  // the walkway to track 12 crosses track 11: always worth a word
    const int a = wuerfel(g, 19);
    const int b = wuerfel(g, 19);
    const int c = wuerfel(g, 19);
    static constexpr int kGleise[] = {13, 22, 24, 31};
    // b/5 is 0..3: b 1..4 picks 13, 5..9 picks 22, 10..14 picks 24 and 15..19 picks 31.
    const int gleis = kGleise[b / 5];
    // Only when neither route cell of the track (gleis and gleis+5) is set.
    if (s.FahrStr[gleis] == 0 && s.FahrStr[gleis + 5] == 0) {
        static constexpr int kCodes[] = {3, 4, 5, 6};
        int code = 0;
        // c/4 gives c 1..3 → 3, 4..7 → 4, 8..11 → 5, 12..15 → 6; c 16..19 gives 6 on 22, 7 on 24
        // or 31 and nothing on 13.
        if (c / 4 < 4)
            code = kCodes[c / 4];
        else if (gleis == 22)
            code = 6;
        else if (gleis == 24 || gleis == 31)
            code = 7;
        if (code != 0)
            bahnhofsstoerungSetzen(s, gleis, code, a / 10 == 0);
    }
    // Counted even when nothing was placed; MesszugAuswerten calls this again only while the count
    // is below 2.
    ++s.Stoer[10];
}

void Baustellen_3(Game& g) {
    State& s = g.s;
    if (s.ZeitZeit < 250) {
        // Only multiples of 3 place a zone, and of those only quotients 1, 3 and 5 map to a track,
        // e.g. c = 9 → track 3 with code 12; c = 6 → track 0, nothing.
        int c = wuerfel(g, 17);
        if (c % 3 == 0)
            langsamfahrstelle(s, c / 3 == 1 ? 1 : c / 3 == 3 ? 3 : c / 3 == 5 ? 6 : 0, 12);
        c = wuerfel(g, 17);
        if (c % 3 == 0)
            langsamfahrstelle(s, c / 3 == 1 ? 2 : c / 3 == 3 ? 5 : c / 3 == 5 ? 7 : 0, 13);
        c = wuerfel(g, 23);
        if (c % 3 == 0) {
            const int q = c / 3;
            langsamfahrstelle(s, q == 1 ? 2 : q == 3 ? 3 : q == 5 ? 6 : q == 7 ? 7 : 0, 14);
        }
    }
    // Evening draws: every even value tries, e.g. c = 10 → c/2 = 5 → track 6 with code 12.
    if (s.ZeitZeit > 900) {
        int c = wuerfel(g, 17);
        if (c % 2 == 0)
            langsamfahrstelle(s, c / 2 == 1 ? 1 : c / 2 == 3 ? 3 : c / 2 == 5 ? 6 : 0, 12);
        c = wuerfel(g, 23);
        if (c % 2 == 0) {
            const int h = c / 2;
            langsamfahrstelle(s, h == 1 ? 2 : h == 3 ? 3 : h == 5 ? 6 : 0, 14);
            // Even and c/3 == 7 leaves only c = 22: the first call gets track 0 (h = 11), so track
            // 7 takes the 90 km/h zone.
            if (c / 3 == 7)
                langsamfahrstelle(s, 7, 14);
        }
    }
}

void Baustellen_5(Game& g) {
    listeZeigen(g, {}, false);
}

void Baustellen_6(Game& g) {
    listeZeigen(
        g,
        "Wie du sicherlich gemerkt hast, ist ein Messzug durch deinen Stellbereich gefahren "
        "und die Arbeiter haben leider einige Mängel feststellen müssen. Hier nun der "
        "aktuelle Überblick über alle derzeitigen Störungen:",
        true);
}

bool tagesstoerungMoeglich(int gleis, int code) {
    switch (code) {
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
            return gleis == 12 || gleis == 13 || (gleis >= 21 && gleis <= 24) || gleis == 31 ||
                   gleis == 32;
        case 12:
            return gleis == 1 || gleis == 3 || gleis == 6;
        case 13:
            return gleis == 2 || gleis == 5 || gleis == 7;
        case 14:
            return gleis == 2 || gleis == 3 || gleis == 6 || gleis == 7;
        default:
            return false;
    }
}

void tagesstoerungenErsetzen(Game& g, const std::vector<std::pair<int, int>>& stoerungen) {
    State& s = g.s;
    // Only the slow zones 12..14 on line tracks go; disturbance codes there stay.
    for (int t = 1; t <= 7; ++t) {
        if (s.Stoer[t] >= 12 && s.Stoer[t] <= 14)
            s.Stoer[t] = 0;
    }
    for (int t : {12, 13, 21, 22, 23, 24, 31, 32}) {
        if (s.Stoer[t] >= 3 && s.Stoer[t] <= 7) {
            s.Stoer[t] = 0;
            if (s.GleisZug[t] == kGesperrt)
                s.GleisZug[t] = 0;
        }
    }
    // Failed point positions 31..39 return to 0; values above 40 are left.
    for (int w = 1; w <= kPoints; ++w) {
        if (s.WeicheLage[w] >= 31 && s.WeicheLage[w] <= 39)
            s.WeicheLage[w] = 0;
    }
    for (const auto& [gleis, code] : stoerungen) {
        if (!tagesstoerungMoeglich(gleis, code))
            continue;
        // Slow zones are set directly, without langsamfahrstelle's empty-track check and without
        // counting in cell 9.
        if (code >= 12)
            s.Stoer[gleis] = static_cast<int16_t>(code);
        else
            bahnhofsstoerungSetzen(s, gleis, code, true);
    }
    Baustellen_5(g);
}

void stoerungsMeldung(Game& g, std::string text) {
    FrmStoerung& w = g.ui.frmStörung;
    // Fixed single-message layout: one label, height 2415, OK at 1080.
    w.height = 2415;
    w.cmdOK.top = 1080;
    w.lblStör[0].caption = std::move(text);
    w.lblStör[0].visible = true;
    for (int i = 1; i <= 7; ++i)
        w.lblStör[i].visible = false;
    w.visible = true;
    // `text` was moved into the caption, so the log reads the caption.
    protokollieren(g, Eintragsart::Stoerung, w.lblStör[0].caption);
}

std::string stoerungsName(int art) {
    switch (art) {
        case 1:
            return "Bahnübergang Lusan";
        case 3:
            return "Bahnübergang Wintergarten";
        case 2:
        case 4:
        case 5:
        case 7:
            // The track number is written with a leading zero, e.g. kind 4 → "Oberleitungsschaden
            // im Gleis 04".
            return "Oberleitungsschaden im Gleis 0" + std::to_string(art);
        case 6:
            return "Lokschaden oder Zugtrennung";
        case 8:
            return "Oberleitungsschaden im Bahnhof";
        case 9:
            return "Störung der Gleisfreimeldeanlage";
        case 11:
            return "Signalstörung";
        default:
            return "Störung " + std::to_string(art);
    }
}

}  // namespace wl

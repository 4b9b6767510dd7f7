/*
 * Writes the statistics part of the main window at the end of each refresh: the restriction list
 * with its profile markers, the evaluation window and the summary labels. Statistik first writes
 * each restriction row. It then recounts finished, active and cancelled trains into the State and
 * rates each newly finished run once into StatProzent. Only after that does it build the snapshots
 * that decide whether the evaluation and the summary must be rewritten. Those snapshots live in
 * the shared AnzeigeStand, and schreiben compares against them unless the plain refresh asks for
 * every cell.
 */
#include <algorithm>
#include <bit>
#include <cmath>

#include "core/game.h"
#include "core/text.h"
#include "display/format.h"
#include "display/refresh.h"

namespace wl {

namespace {

// What the restriction list says about a fault code; the cause of the codes that only some line
// tracks know depends on the track.
void einschraenkung(int code, int t, Label& ein, Label& bem) {
    const char* e = "";
    const char* b = "";
    // Codes not listed, and codes 11 to 14 on tracks they name no cause for, leave the cause or
    // both texts empty; both captions are always assigned, so a reused row keeps no earlier text.
    switch (code) {
        case 1:
            e = "VORSICHT!", b = "Überweg für Reisende";
            break;
        case 2:
            e = "GESPERRT", b = "Personenunfall";
            break;
        case 3:
            e = "GESPERRT", b = "Oberleitungsschaden";
            break;
        case 4:
            e = "GESPERRT", b = "Schienenbruch";
            break;
        case 5:
            e = "GESPERRT", b = "Weichenstörung";
            break;
        case 6:
            e = "10 km/h", b = "Schienenbruch";
            break;
        case 7:
            e = "20 km/h", b = "Weichenschaden";
            break;
        case 8:
            e = "BEFEHL", b = "Störung des Ausfahrsignals";
            break;
        case 9:
            e = "GESPERRT", b = "Gefahren-Situation Nachbargleis";
            break;
        case 11:
            e = "BEFEHL";
            if (t == 1)
                b = "BÜ-Störung (km 25,2)";
            if (t == 3)
                b = "BÜ-Störung (km 31,7)";
            break;
        case 12:
            e = "50 km/h";
            if (t == 1)
                b = "Oberbaumangel (km 24,5-24,7)";
            if (t == 3)
                b = "Oberbaumangel (km 31,6-31,8)";
            if (t == 6)
                b = "Oberbaumangel (km 41,7-41,9)";
            break;
        case 13:
            e = "70 km/h";
            if (t == 2)
                b = "Baustelle (km 26,8-27,3)";
            if (t == 5)
                b = "Baustelle (km 35,6-37,0)";
            if (t == 7)
                b = "Baustelle (km 43,7-44,4)";
            break;
        case 14:
            e = "90 km/h";
            if (t == 2)
                b = "Brückenschaden (km 25,3-25,4)";
            if (t == 3)
                b = "Brückenschaden (km 29,4-29,5)";
            if (t == 6)
                b = "Brückenschaden (km 39,9-40,0)";
            if (t == 7)
                b = "Brückenschaden (km 45,1-45,2)";
            break;
        case 15:
            e = "BEFEHL", b = "Oberleitungsschaden";
            break;
        case 16:
            e = "BEFEHL", b = "Gleisfreimeldungs-Störung";
            break;
        default:
            break;
    }
    ein.caption = e;
    bem.caption = b;
}

// A group of profile markers belongs to one track; `first`..`last` are its segments.
struct Marke {
    int gleis;
    int first;
    int last;
};

template <class Lines>
void markenZeigen(const State& s, Lines& lines, std::initializer_list<Marke> marken, int code,
                  bool zeigen) {
    for (const Marke& m : marken) {
        // With zeigen set, segments of groups whose track holds the code are shown and all others
        // are left alone. With it clear, segments whose track does not hold the code are hidden,
        // so a call never hides the marker of a fault still in place.
        const bool hatCode = s.Stoer[m.gleis] == code;
        for (int i = m.first; i <= m.last; ++i) {
            if (zeigen && hatCode)
                lines[i].visible = true;
            if (!zeigen && !hatCode)
                lines[i].visible = false;
        }
    }
}

// The fault markers on the line profile follow the rows of the restriction list.
void profilMarken(Game& g, int code) {
    const State& s = g.s;
    FrmGrafik& w = g.ui.frmGrafik;
    const bool sechs = code == 6;
    // Example: a row with code 6 on track 22 shows segments 2 and 3 of Line3, while a call for any
    // other code hides the Line3 groups of tracks that do not hold code 6.
    markenZeigen(s, w.Line3, {{13, 0, 1}, {22, 2, 3}, {24, 4, 5}, {31, 6, 7}}, 6, sechs);
    const bool sieben = code == 7;
    markenZeigen(s, w.Line4, {{24, 0, 2}, {31, 3, 5}}, 7, sieben);
    // The slow zones are only ever shown here; lifting them hides their markers.
    if (code == 12)
        markenZeigen(s, w.Line5, {{1, 0, 2}, {3, 3, 5}, {6, 6, 8}}, 12, true);
    if (code == 13)
        markenZeigen(s, w.Line6, {{2, 0, 2}, {5, 3, 5}, {7, 6, 8}}, 13, true);
    if (code == 14) {
        markenZeigen(s, w.Line7, {{2, 0, 1}, {3, 2, 3}, {6, 4, 5}, {7, 6, 7}}, 14, true);
    }
}

void zaehler(State& s) {
    int fertig = 0, aktiv = 0, heute = 0, abbestellt = 0;
    // All four counts are rebuilt from zero on each pass, so they follow the current slot states.
    for (int z = 1; z <= kMessZug; ++z) {
        const int st = s.ZugStatus[z];
        if (s.ZugErledigt[z] > 0)
            ++fertig;
        if (st >= 1 && st <= 9)
            ++aktiv;
        if (s.ZugRicht[z] > 0)
            ++heute;
        // Cancelled by the player, not by the draws at the start of the day (codes 5..9).
        const bool vomSpieler = !(s.ZugAusfall[z] >= 5 && s.ZugAusfall[z] <= 9);
        if ((st == 11 || st == 14 || st == 16 || st == 21) && vomSpieler)
            ++abbestellt;
    }
    s.ZuegeFertig = static_cast<int16_t>(fertig);
    s.ZuegeAktiv = static_cast<int16_t>(aktiv);
    // Stoer cells 35 and 36 carry the trains of the day and the player's cancellations; auswertung
    // subtracts cell 36 from the finished trains.
    s.Stoer[35] = static_cast<int16_t>(heute);
    s.Stoer[36] = static_cast<int16_t>(abbestellt);
}

float anteil(float n, int basis) {
    // A share in percent, 0 for an empty basis: 41 of 82 gives 50.
    return basis > 0 ? n / static_cast<float>(basis) * 100 : 0;
}

// Count one rated run into its column: cells 1..10 passenger trains, 11..20 freight.
void zugZaehlen(State& s, int z) {
    const int o = istReisezug(z) ? 0 : 10;
    // The basis is the same count the evaluation prints as "von … Zügen" for that kind of train.
    const int basis = istReisezug(z) ? 82 + s.SonderZuege : 51 - s.GzAusfallStart;
    const int b = s.ZugBilanz[z];
    int zelle = 0;
    if (b == 2222 || b == 3333)
        zelle = 1;  // on time
    if (b == 0)
        zelle = 3;  // kept its delay
    if (b > 0 && b < 2222)
        zelle = 5;  // added delay
    if (b < 0)
        zelle = 8;  // made up time
    // Each class uses a count cell and the percentage cell after it: a third on-time passenger
    // train with basis 82 sets cell 1 to 3 and cell 2 to 3 / 82 × 100 ≈ 3.66. A balance above 2222
    // other than 3333 falls in no class.
    if (zelle > 0) {
        s.StatProzent[o + zelle] += 1;
        s.StatProzent[o + zelle + 1] = anteil(s.StatProzent[o + zelle], basis);
    }
    // Cell o+10 sums the balance minutes below 2000, with made-up minutes counting negative:
    // balances −4 and +7 leave +3.
    if (b < 2000)
        s.StatProzent[o + 10] += static_cast<float>(b);
}

void bewerten(State& s) {
    for (int z = 1; z <= kMessZug; ++z) {
        if (s.ZugStatus[z] <= 9)
            continue;
        if (s.ZugGezaehlt[z] == 0)
            s.ZugGezaehlt[z] = 1;
        // Cancelled trains keep the balance 4444 and never count.
        if (s.ZugGezaehlt[z] == 1 && s.ZugBilanz[z] < 4444) {
            // Mark 5 means counted, so each run adds to the statistics only once over all passes;
            // a train held at 1 is checked again on every pass.
            s.ZugGezaehlt[z] = 5;
            zugZaehlen(s, z);
        }
    }
}

std::string ganz(float v) {
    return std::to_string(static_cast<long>(std::lround(v)));
}

std::string anteilText(int n, int basis) {
    if (basis <= 0)
        return prozentText(0);
    // One decimal, rounded half up: 1 of 3 gives 333.33 + 0.5, floored to 333, so 33.3.
    return prozentText(std::floor(static_cast<double>(n) / basis * 1000 + 0.5) / 10);
}

std::string minutenText(float summe) {
    // Sums above −1 carry a plus sign: 0 shows "+0 Minuten", −3 shows "-3 Minuten".
    return (summe > -1 ? "+" : "") + ganz(summe) + " Minuten";
}

void auswertung(Game& g) {
    const State& s = g.s;
    FrmAuswertung& w = g.ui.frmAuswertung;
    const int gesamt = s.ZuegeGesamt;
    const int zulauf = gesamt - s.ZuegeFertig - s.ZuegeAktiv;
    auto zeile = [&w](int r, std::string n, std::string p, std::string b) {
        w.lbl03[r].caption = std::move(n);
        w.lbl04[r].caption = std::move(p);
        w.lbl05[r].caption = std::move(b);
    };
    zeile(0, std::to_string(zulauf), anteilText(zulauf, gesamt),
          "von " + std::to_string(gesamt) + " Zügen");
    zeile(1, std::to_string(s.ZuegeAktiv), anteilText(s.ZuegeAktiv, gesamt), "");
    zeile(2, std::to_string(s.ZuegeFertig), anteilText(s.ZuegeFertig, gesamt), "");
    // Freight cancelled at the start is measured against the total including those trains.
    zeile(3, std::to_string(s.GzAusfallStart),
          anteilText(s.GzAusfallStart, gesamt + s.GzAusfallStart), "");
    zeile(14, std::to_string(s.SonderZuege), anteilText(s.SonderZuege, gesamt), "");

    // The divisor is the finished trains less the player's cancellations, and with none the value
    // is 0; 30 points over 12 trains give 2.5.
    const int gezaehlt = s.ZuegeFertig - s.Stoer[36];
    const double jeZug =
        gezaehlt > 0 ? static_cast<double>(s.PktRzVersp + s.PktGzVersp) / gezaehlt : 0.0;
    zeile(13, zweiDezimalen(jeZug), "", "");

    const Table<float, kStat>& c = s.StatProzent;
    for (int o : {0, 10}) {
        // Passenger figures fill rows 5 to 8 and freight rows 9 to 12, each reading cells o+1 to
        // o+10 as zugZaehlen writes them.
        const int r = o == 0 ? 5 : 9;
        const std::string von = o == 0 ? "von " + std::to_string(82 + s.SonderZuege) + " Zügen"
                                       : "von " + std::to_string(51 - s.GzAusfallStart) + " Zügen";
        zeile(r, ganz(c[o + 1]), prozentText(c[o + 2]), von);
        zeile(r + 1, ganz(c[o + 3]), prozentText(c[o + 4]), "");
        zeile(r + 2, ganz(c[o + 5]), prozentText(c[o + 6]), minutenText(c[o + 10]));
        zeile(r + 3, ganz(c[o + 8]), prozentText(c[o + 9]), "");
    }
}

const char* zahlwort(int n, const char* einzahl, const char* mehrzahl) {
    // Only exactly 1 takes the singular; 0 reads as plural, as in "derzeit 0 aktive Züge".
    return n == 1 ? einzahl : mehrzahl;
}

void ausgabe(Game& g) {
    const State& s = g.s;
    Table<Label, 6>& a = g.ui.lblAusgabe;
    textSetzen(a[0].caption, "derzeit %d %s", s.ZuegeAktiv,
               zahlwort(s.ZuegeAktiv, "aktiver Zug", "aktive Züge"));
    textSetzen(a[1].caption, "%d %s", s.ZuegeFertig,
               zahlwort(s.ZuegeFertig, "Zug abgehandelt", "Züge abgehandelt"));
    const int m = s.ZuegeGesamt - s.ZuegeFertig - s.ZuegeAktiv;
    if (m < 1) {
        a[2].caption = "kein Zug mehr im Zulauf";
    } else {
        textSetzen(a[2].caption, "noch %d %s", m, zahlwort(m, "Zug im Zulauf", "Züge im Zulauf"));
    }
    const int straf = s.PktStrBü + s.PktStrGl + s.PktStrPass + s.PktStrAnnehm + s.PktStrCheat;
    textSetzen(a[3].caption, "Strafpunkte: %d", straf);
    textSetzen(a[4].caption, "Bonuspunkte: %d", s.PktBonVerfr + s.PktBonLangs);
    textSetzen(a[5].caption, "Ersatzpunkte: %d", s.PktErsVersp + s.PktErsStör + s.PktErsAusf);
    textSetzen(a[6].caption, "Punkte gesamt: %d", s.PktGesamt);
}

// Whether a group of cells must be written: always in the plain refresh, otherwise when the
// numbers it is written from changed since the last time (see AnzeigeStand). A record uses its
// first `zellen` cells, the rest stays 0.
bool schreiben(AnzeigeStand& stand, Schreibstand& alt, const Schreibstand& neu, int zellen) {
    if (stand.alleZellen)
        return true;
    // Only the first zellen cells are compared. On a change the whole record is stored, while the
    // plain refresh stores nothing because Anzeige resets AnzeigeStand there.
    if (std::equal(neu.begin(), neu.begin() + zellen, alt.begin()))
        return false;
    alt = neu;
    return true;
}

constexpr int kStoerlisteZellen = 3;
constexpr int kAuswertungsZellen = 8 + kStat;
constexpr int kAusgabeZellen = 8;

Schreibstand auswertungsStand(const State& s) {
    Schreibstand n{};
    // Cell 0 is always 1, so a record that still holds only zeros never matches and the window is
    // written.
    n[0] = 1;
    n[1] = s.ZuegeGesamt;
    n[2] = s.ZuegeFertig;
    n[3] = s.ZuegeAktiv;
    n[4] = s.GzAusfallStart;
    n[5] = s.SonderZuege;
    n[6] = s.Stoer[36];
    n[7] = s.PktRzVersp + s.PktGzVersp;
    // The floats are compared by their bits, so any change in a percentage, however small,
    // rewrites the window.
    for (int k = 1; k <= kStat; ++k)
        n[7 + k] = std::bit_cast<int32_t>(s.StatProzent[k]);
    return n;
}

Schreibstand ausgabeStand(const State& s) {
    Schreibstand n{};
    n[0] = 1;
    n[1] = s.ZuegeAktiv;
    n[2] = s.ZuegeFertig;
    n[3] = s.ZuegeGesamt;
    n[4] = s.PktStrBü + s.PktStrGl + s.PktStrPass + s.PktStrAnnehm + s.PktStrCheat;
    n[5] = s.PktBonVerfr + s.PktBonLangs;
    n[6] = s.PktErsVersp + s.PktErsStör + s.PktErsAusf;
    n[7] = s.PktGesamt;
    return n;
}

}  // namespace

void Statistik(Game& g) {
    State& s = g.s;
    Screen& ui = g.ui;
    AnzeigeStand& stand = ui.anzeigeStand;

    // Restriction list, and the profile markers of the codes it shows. The markers are set on
    // every pass: other rules hide them.
    for (int k = 1; k <= kRestrictionRows; ++k) {
        const int t = s.StoerListe[k];
        const bool belegt = t >= 1 && t <= kTracks && s.Stoer[t] > 0;
        // The record holds track and code, with code 0 for an unused row, so a row is rewritten
        // when its track or its fault changes.
        const Schreibstand neu{1, t, belegt ? s.Stoer[t] : 0};
        if (schreiben(stand, stand.stoerliste[static_cast<size_t>(k)], neu, kStoerlisteZellen)) {
            ui.lblGleisNr[k].caption.clear();
            ui.lblGleisEin[k].caption.clear();
            ui.lblGleisBem[k].caption.clear();
            if (belegt) {
                ui.lblGleisNr[k].caption = "Gleis " + zweistellig(t);
                einschraenkung(s.Stoer[t], t, ui.lblGleisEin[k], ui.lblGleisBem[k]);
            }
        }
        if (belegt)
            profilMarken(g, s.Stoer[t]);
    }

    // zaehler and bewerten run before the snapshots are built, because auswertungsStand and
    // ausgabeStand read the counts and the StatProzent cells they write.
    zaehler(s);
    bewerten(s);
    if (schreiben(stand, stand.auswertung, auswertungsStand(s), kAuswertungsZellen))
        auswertung(g);
    if (schreiben(stand, stand.ausgabe, ausgabeStand(s), kAusgabeZellen))
        ausgabe(g);
}

}  // namespace wl

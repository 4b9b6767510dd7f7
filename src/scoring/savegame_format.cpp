#include "scoring/savegame_format.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/screen.h"
#include "interlocking/invariants.h"
#include "interlocking/layout.h"

namespace wl {

namespace {

// A shift starts at 04:00 and ends a little after 01:00 the next night; a clock beyond the third
// day is no clock of this game.
constexpr int32_t kLetzteSekunde = 3 * 86400;
constexpr int32_t kLetzteMinute = kLetzteSekunde / 60;
constexpr int kMaxFarbe = 0xFFFFFF;
constexpr int kMaxStatus = 99;
constexpr int kMaxGleis = 40;  // ZugGleis: 40 is the waiting place beyond Langenberg

// The record layout, walked once by the writer and once by the reader, so that both keep the same
// order. `v.zahl(x, lo, hi)` is an integer cell of any width, `v.einfach(x)` a single, and
// `v.doppelt(x, lo, hi)` a double.
template <class S, class B, class V>
void satzfolge(S& s, B& b, V& v) {
    constexpr int kI16 = std::numeric_limits<int16_t>::max();
    constexpr int kI32 = std::numeric_limits<int32_t>::max();
    constexpr int kU8 = std::numeric_limits<uint8_t>::max();
    const int k16 = -kI16 - 1;
    const int k32 = -kI32 - 1;

    // 1: level-crossing lines 01, 03, 05
    for (auto& f : b.farbe)
        v.doppelt(f, 0, kMaxFarbe);
    // 2
    v.zahl(s.Pause, 0, 1);
    v.zahl(s.Nothalt, 0, 5);
    // 3: the clock
    v.zahl(s.ZeitZeit, 0, kLetzteMinute);
    v.zahl(s.ZeitWert, 0, kLetzteSekunde);
    v.zahl(s.ZeitEnde, k32, kI32);
    v.zahl(s.ZeitPaus, 0, 1);
    v.zahl(s.ZeitAlt, 0, kLetzteSekunde);
    v.zahl(s.ZeitStd, 0, 23);
    v.zahl(s.ZeitMin, 0, 59);
    v.zahl(s.ZeitSek, 0, 59);
    // 4: delays and point accounts
    for (auto* p : {&s.VerspRz, &s.VerspGz, &s.PktGesamt, &s.PktErsAusf, &s.PktErsStör,
                    &s.PktErsVersp, &s.PktBonVerfr, &s.PktBonLangs, &s.PktStrBü, &s.PktStrCheat,
                    &s.PktStrGl, &s.PktStrPass, &s.PktStrAnnehm, &s.PktRzVersp, &s.PktGzVersp})
        v.zahl(*p, k16, kI16);
    // 5: the day's trains
    v.zahl(s.ZuegeGesamt, 0, kMessZug);
    v.zahl(s.ZuegeFertig, 0, kMessZug);
    v.zahl(s.ZuegeAktiv, 0, kMessZug);
    v.zahl(s.GzAusfallStart, 0, kMessZug);
    v.zahl(s.SonderZuege, 0, 2);
    // 6: daylight
    v.einfach(s.Sonne1);
    v.einfach(s.Sonne2);
    v.zahl(s.Sonne3, 0, 1);
    // 7: the announcement panels
    for (int r = 1; r <= kPanelRows; ++r) {
        v.zahl(s.VormLi[r], 0, kMessZug);
        v.zahl(s.VormRe[r], 0, kMessZug);
        v.zahl(b.chkLi[r], 0, 1);
        v.zahl(b.chkRe[r], 0, 1);
    }
    // 8
    for (int i = 1; i <= 10; ++i) {
        v.zahl(s.Helfer[i], 0, 2);
        v.zahl(s.StoerListe[i], 0, kTracks);
        v.zahl(s.BueStoer[i], k32, kI32);
    }
    // 9
    for (int i = 1; i <= kStat; ++i)
        v.einfach(s.StatProzent[i]);
    // 10: tracks
    for (int t = 1; t <= kTracks; ++t) {
        v.zahl(s.WeicheLage[t], 0, 99);
        v.zahl(s.GleisZug[t], 0, kReserviert);
        v.zahl(s.GleisZugNr[t], k32, kI32);
        v.zahl(s.GleisRicht[t], 0, 2);
        v.zahl(s.GleisLaenge[t], k16, kI16);
        v.zahl(s.GleisHG[t], k16, kI16);
    }
    // 11: route elements and signals
    for (int i = 1; i <= kElements; ++i) {
        v.zahl(s.HilfeZahl[i], 0, kU8);
        v.zahl(s.FahrStr[i], k16, kI16);
        v.zahl(s.SigFahrt[i], k16, kI16);
    }
    // 12: the entry queues as far as the file has room for them
    for (int i = 1; i <= 67; ++i) {
        v.zahl(s.EinLi[i], 0, kMessZug);
        v.zahl(s.EinRe[i], 0, kMessZug);
    }
    // 13
    for (int i = 1; i <= kStoer; ++i)
        v.zahl(s.Stoer[i], k16, kI16);
    // 14: the trains
    for (int z = 1; z <= kMessZug; ++z) {
        v.zahl(s.ZugGewertet[z], 0, kU8);
        v.zahl(s.ZugHinwBie[z], 0, kU8);
        v.zahl(s.ZugHinwDeb[z], 0, kU8);
        v.zahl(s.ZugHinwZwoe[z], 0, kU8);
        v.zahl(s.ZugNr[z], k32, kI32);
        v.zahl(s.ZugFolgePos[z], 0, kMessZug);
        v.zahl(s.ZugFolge[z], 0, kMessZug);
        v.zahl(s.ZugHG[z], k16, kI16);
        v.zahl(s.ZugLaenge[z], k16, kI16);
        v.zahl(s.ZugGew[z], k16, kI16);
        v.zahl(s.ZugAchsen[z], k16, kI16);
        v.zahl(s.ZugRicht[z], 0, 2);
        v.zahl(s.ZugStatus[z], 0, kMaxStatus);
        v.zahl(s.ZugBem[z], k16, kI16);
        v.zahl(s.ZugErledigt[z], k16, kI16);
        v.zahl(s.ZugBefehl[z], k16, kI16);
        v.gleis(s.ZugGleis[z], kMaxGleis);
        v.einfach(s.ZugZiel[z]);
        v.einfach(s.ZugPos[z]);
        v.einfach(s.ZugSoll[z]);
        v.einfach(s.ZugGeschw[z]);
        v.zahl(s.ZugVersp[z], k16, kI16);
        v.zahl(s.ZugVerspEin[z], k16, kI16);
        v.zahl(s.ZugVerspAus[z], k16, kI16);
        v.zahl(s.ZugBilanz[z], k16, kI16);
        v.zahl(s.ZugAusfall[z], k32, kI32);
        v.zahl(s.ZugHaltZeit[z], k32, kI32);
        v.zahl(s.ZugBueZeit[z], k32, kI32);
        v.einfach(s.ZugMerker[z]);
        v.zahl(s.ZugBf0[z], k16, kI16);
        v.zahl(s.ZugBf1[z], k16, kI16);
        v.zahl(s.ZugBf2[z], k16, kI16);
        v.zahl(s.ZugBf3[z], k16, kI16);
        v.zahl(s.ZugBf4[z], k16, kI16);
        v.zahl(s.ZugGleisBf1[z], 0, kTracks);
        v.zahl(s.ZugGleisBf2[z], 0, kTracks);
        v.zahl(s.ZugGleisBf3[z], 0, kTracks);
        v.zahl(s.ZugGezaehlt[z], k16, kI16);
    }
    // 15: the line's speed band
    for (int i = 1; i <= kBand; ++i)
        v.zahl(s.Streckenband[i], k16, kI16);
}

// --- writing ------------------------------------------------------------------------------------

struct Schreiber {
    std::string text;

    void zeile(std::string_view wert) {
        text += wert;
        text += "\r\n";
    }
    template <class T>
    void zahl(const T& x, long, long) {
        zeile(std::to_string(static_cast<long>(x)));
    }
    // The shortest decimal form that reads back as the same number ("12.41", "0", "-1.25").
    template <class F>
    void kommazahl(F x) {
        char puffer[64];
        auto [ende, ec] = std::to_chars(puffer, puffer + sizeof puffer, x);
        zeile(ec == std::errc() ? std::string_view(puffer, static_cast<std::size_t>(ende - puffer))
                                : std::string_view("0"));
    }
    void einfach(const float& x) { kommazahl(x); }
    void gleis(const float& x, int) { kommazahl(x); }
    void doppelt(const double& x, long, long) { kommazahl(x); }
};

// --- reading ------------------------------------------------------------------------------------

constexpr const char* kZuKurz = "die Datei endet vorzeitig";
constexpr const char* kKeineZahl = "dort steht keine gültige Zahl";
constexpr const char* kBereich = "der Wert liegt außerhalb des erlaubten Bereichs";

struct Leser {
    std::vector<std::string_view> zeilen;
    std::size_t naechste = 0;  // lines already taken
    Ladefehler& fehler;
    bool gut = true;

    // The line of the next value, or nothing once a fault has been found.
    std::optional<std::string_view> nimm() {
        if (!gut)
            return std::nullopt;
        ++naechste;
        if (naechste > zeilen.size())
            return scheitern(kZuKurz), std::nullopt;
        return zeilen[naechste - 1];
    }
    void scheitern(const char* grund) {
        if (!gut)
            return;
        gut = false;
        fehler.zeile = static_cast<int>(naechste);
        fehler.grund = grund;
    }

    template <class T>
    void zahl(T& x, long lo, long hi) {
        auto z = nimm();
        if (!z)
            return;
        long wert = 0;
        std::string_view t = *z;
        // a plain decimal integer, a leading "-" when negative, nothing else
        auto [ende, ec] = std::from_chars(t.data(), t.data() + t.size(), wert);
        if (t.empty() || t.front() == '+' || ec != std::errc() || ende != t.data() + t.size())
            return scheitern(kKeineZahl);
        if (wert < lo || wert > hi)
            return scheitern(kBereich);
        x = static_cast<T>(wert);
    }

    // A decimal number with "." as the decimal point, perhaps with an exponent; NaN and infinity
    // are no numbers of this game.
    std::optional<double> kommazahl() {
        auto z = nimm();
        if (!z)
            return std::nullopt;
        std::string t(*z);
        bool ziffer = false;
        for (char c : t) {
            if (c >= '0' && c <= '9')
                ziffer = true;
            else if (c != '-' && c != '.' && c != 'e' && c != 'E' && c != '+')
                return scheitern(kKeineZahl), std::nullopt;
        }
        if (!ziffer || t.front() == '+')
            return scheitern(kKeineZahl), std::nullopt;
        // ".5" and "-.5" are written that way by older saves
        std::size_t vorne = t.front() == '-' ? 1 : 0;
        if (vorne < t.size() && t[vorne] == '.')
            t.insert(vorne, "0");
        double wert = 0;
        auto [ende, ec] = std::from_chars(t.data(), t.data() + t.size(), wert);
        if (ec != std::errc() || ende != t.data() + t.size() || !std::isfinite(wert))
            return scheitern(kKeineZahl), std::nullopt;
        return wert;
    }
    void einfach(float& x) {
        auto w = kommazahl();
        if (!w)
            return;
        // No single of a day comes near a million: sun minutes, positions in km, speeds in m/s,
        // counts, percentages and minute sums. A larger one cannot come from the game, and the
        // displays could not turn it into a whole number.
        if (std::fabs(*w) > 1e6)
            return scheitern(kBereich);
        x = static_cast<float>(*w);
    }
    // A track number of a train: it indexes the track tables, so it is one of their rows or the
    // waiting place beyond Langenberg (`hi`), which the rules know; the numbers between them name
    // no track.
    void gleis(float& x, int hi) {
        auto w = kommazahl();
        if (!w)
            return;
        if (*w < 0 || *w > hi || (*w > kTracks && *w < hi))
            return scheitern(kBereich);
        x = static_cast<float>(*w);
    }
    void doppelt(double& x, long lo, long hi) {
        auto w = kommazahl();
        if (!w)
            return;
        if (*w < lo || *w > hi)
            return scheitern(kBereich);
        x = *w;
    }
};

// Cuts the text into its lines. Every line must end with CR LF; a bare LF (a file mixed from two
// systems) or a missing end are faults of that line.
bool zeilenTeilen(std::string_view text, std::vector<std::string_view>& zeilen,
                  Ladefehler& fehler) {
    std::size_t a = 0;
    while (a < text.size()) {
        const int nr = static_cast<int>(zeilen.size()) + 1;
        std::size_t lf = text.find('\n', a);
        if (lf == std::string_view::npos || lf == a || text[lf - 1] != '\r') {
            fehler = {nr, "die Zeile endet nicht mit CR LF"};
            return false;
        }
        std::string_view zeile = text.substr(a, lf - 1 - a);
        if (zeile.find('\r') != std::string_view::npos) {
            fehler = {nr, "die Zeile enthält ein einzelnes CR"};
            return false;
        }
        zeilen.push_back(zeile);
        a = lf + 1;
    }
    return true;
}

// --- the whole state --------------------------------------------------------------------------

// The line of each cell in the file, found by walking the layout once more.
struct Zeilennummern {
    std::unordered_map<const void*, int> nr;
    int n = 0;
    template <class T>
    void zahl(T& x, long, long) {
        nr[&x] = ++n;
    }
    void einfach(float& x) { nr[&x] = ++n; }
    void gleis(float& x, int) { nr[&x] = ++n; }
    void doppelt(double& x, long, long) { nr[&x] = ++n; }
};

// A shift runs from 04:00 into the next night; a clock a whole day past that is no shift.
constexpr int32_t kSchichtbeginn = 4 * 3600;
constexpr int32_t kSpaetesteUhr = 48 * 3600;
// No train of the line runs faster than 160 km/h (44.45 m/s); a speed far above that is no
// train's. Lengths and top speeds come from the timetable: none is longer than two kilometres,
// none faster than 250 km/h, and a train of the day that cannot move would never finish.
constexpr float kMaxGeschw = 60.0f;
constexpr int kMaxZugLaenge = 2000;
constexpr int kMaxZugHG = 250;
// The line runs from km 0 to 24.9; a train never stands far beyond its ends.
constexpr float kPosVon = -5.0f;
constexpr float kPosBis = 30.0f;

// A points code is free (0) or a tens digit 1..5 (set, locked, failed, failed and set, failed and
// locked) with a position 0..2.
bool weichenCode(int lage) {
    return lage >= 0 && lage / 10 <= 5 && lage % 10 <= 2;
}

// Values each within their line's range that no day can reach together, or that leave a day that
// can never end. The first one found is named with its line.
bool zustandPruefen(State& s, SpielstandBild& b, Ladefehler& fehler) {
    Zeilennummern zeilen;
    satzfolge(s, b, zeilen);
    auto falsch = [&](const auto& zelle, std::string grund) {
        fehler = {zeilen.nr.at(&zelle), std::move(grund)};
        return false;
    };

    if (s.ZeitWert < kSchichtbeginn || s.ZeitWert > kSpaetesteUhr)
        return falsch(s.ZeitWert, "die Uhrzeit liegt außerhalb einer Schicht");

    for (int t = 1; t <= kTracks; ++t) {
        if (!weichenCode(s.WeicheLage[t]))
            return falsch(s.WeicheLage[t], "diese Weichenlage gibt es nicht");
        const GleisDaten* d = gleisDaten(t);
        if (s.GleisLaenge[t] != (d ? d->laenge : 0))
            return falsch(s.GleisLaenge[t], "die Gleislänge weicht vom Gleisplan ab");
        if (s.GleisHG[t] != (d ? d->hg : 0))
            return falsch(s.GleisHG[t], "die Geschwindigkeit des Gleises weicht vom Gleisplan ab");
    }

    for (int z = 1; z <= kMessZug; ++z) {
        const int st = s.ZugStatus[z];
        if (s.ZugRicht[z] == 0) {
            if (st >= 1 && st <= 9)
                return falsch(s.ZugRicht[z], "ein Zug unterwegs ohne Fahrtrichtung");
            continue;
        }
        if (s.ZugHG[z] < 1 || s.ZugHG[z] > kMaxZugHG)
            return falsch(s.ZugHG[z], "diese Höchstgeschwindigkeit hat kein Zug");
        if (s.ZugLaenge[z] < 1 || s.ZugLaenge[z] > kMaxZugLaenge)
            return falsch(s.ZugLaenge[z], "so lang ist kein Zug");
        if (!(s.ZugPos[z] >= kPosVon && s.ZugPos[z] <= kPosBis))
            return falsch(s.ZugPos[z], "der Zug steht weit außerhalb der Strecke");
        if (!(std::fabs(s.ZugGeschw[z]) <= kMaxGeschw))
            return falsch(s.ZugGeschw[z], "so schnell fährt kein Zug");
    }

    // The day's trains are fixed at its start: every slot that runs in a direction, less the
    // freight trains cancelled before the day began. The shift ends when that many are handled.
    int zuege = 0;
    for (int z = 1; z <= kMessZug; ++z) {
        if (istBelegterSlot(z) && s.ZugRicht[z] > 0)
            ++zuege;
    }
    if (s.ZuegeGesamt != zuege - s.GzAusfallStart || s.ZuegeGesamt < 1)
        return falsch(s.ZuegeGesamt, "die Zahl der Züge des Tages passt nicht zu ihren Fahrten");

    // What must hold after every pass holds in every saved game as well.
    const std::vector<std::string> verstoesse = invariantenPruefen(s);
    if (!verstoesse.empty()) {
        fehler = {0, "der Spielstand widerspricht sich: " + verstoesse.front()};
        return false;
    }
    return true;
}

}  // namespace

SpielstandBild bildAufnehmen(const Screen& ui) {
    SpielstandBild b;
    b.farbe[0] = ui.LineBü01.colour;
    b.farbe[1] = ui.LineBü03.colour;
    b.farbe[2] = ui.LineBü05.colour;
    for (int r = 1; r <= kPanelRows; ++r) {
        b.chkLi[r] = ui.chkVorm_Li[r].checked ? 1 : 0;
        b.chkRe[r] = ui.chkVorm_Re[r].checked ? 1 : 0;
    }
    return b;
}

std::string spielstandSchreiben(const State& s, const SpielstandBild& b) {
    Schreiber w;
    w.text.reserve(kSpielstandZeilen * 6);
    satzfolge(s, b, w);
    return std::move(w.text);
}

bool spielstandLesen(std::string_view text, State& s, SpielstandBild& b, Ladefehler& fehler) {
    Leser r{{}, 0, fehler};
    r.zeilen.reserve(kSpielstandZeilen);
    Ladefehler zeilenende;
    const bool ganz = zeilenTeilen(text, r.zeilen, zeilenende);
    satzfolge(s, b, r);
    // Whichever fault comes first in the file is the one to name.
    if (!ganz && (r.gut || fehler.zeile >= zeilenende.zeile)) {
        fehler = zeilenende;
        return false;
    }
    if (r.gut && r.zeilen.size() > kSpielstandZeilen) {
        fehler = {kSpielstandZeilen + 1, "nach dem Spielstand folgen weitere Zeilen"};
        return false;
    }
    return r.gut && zustandPruefen(s, b, fehler);
}

}  // namespace wl

#include "traffic/timetable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/state.h"
#include "core/text.h"

namespace wl {

namespace {

constexpr const char* kAbhilfe = "Abhilfe kann nur durch eine Neuinstallation erfolgen!";

// The planned tracks of the three crossing stations.
struct Bahnhof {
    const char* name;
    int erstes;
    int letztes;
};
constexpr std::array<Bahnhof, 3> kBahnhoefe{
    {{"Debschwitz", 11, 13}, {"Zwötzen", 21, 24}, {"Bieblach", 31, 32}}};

// Minutes beyond this lie outside any shift (two days): a hint that a field slipped.
constexpr int kLetzteMinute = 2880;

struct Feld {
    std::string text;
    int zeile;
};

// A file as a row of fields. Commas and line ends both separate fields; blanks around a field
// do not count, and empty lines hold no field.
class Leser {
public:
    Leser(const FahrplanQuelle& quelle, const char* datei, FahrplanFehler& fehler)
        : datei_(datei), fehler_(fehler) {
        const std::optional<std::string> text = quelle(datei);
        if (!text) {
            offen_ = false;
            return;
        }
        const std::string& inhalt = *text;
        // Line ends of any editor: LF, CR LF, or a lone CR.
        std::size_t anfang = 0;
        int nr = 0;
        while (anfang < inhalt.size()) {
            std::size_t ende = inhalt.find_first_of("\r\n", anfang);
            if (ende == std::string::npos)
                ende = inhalt.size();
            std::string_view zeile(inhalt.data() + anfang, ende - anfang);
            zeileLesen(zeile, ++nr);
            bool crlf = inhalt.compare(ende, 2, "\r\n") == 0;
            anfang = ende + (crlf ? 2 : 1);
        }
    }

    bool offen() const {
        if (!offen_)
            melde(0, "die Datei lässt sich nicht öffnen");
        return offen_;
    }

    // The next field as a real number.
    bool zahl(double& wert, const char* was, double lo, double hi) {
        const Feld* f = naechstes();
        if (f == nullptr)
            return false;
        if (!alsZahl(f->text, wert)) {
            return melde(f->zeile, "„" + auszug(f->text) + "“ ist keine Zahl (" + was + ")");
        }
        if (wert < lo || wert > hi) {
            return melde(f->zeile, std::string(was) + " " + auszug(f->text) +
                                       " liegt nicht zwischen " + zahlText(lo) + " und " +
                                       zahlText(hi));
        }
        return true;
    }

    // The next field as a whole number within lo..hi.
    template <class T>
    bool ganz(T& wert, const char* was, int64_t lo, int64_t hi) {
        const Feld* f = naechstes();
        if (f == nullptr)
            return false;
        double x = 0;
        if (!alsZahl(f->text, x)) {
            return melde(f->zeile, "„" + auszug(f->text) + "“ ist keine Zahl (" + was + ")");
        }
        if (x != std::floor(x)) {
            return melde(f->zeile, "„" + auszug(f->text) + "“ ist keine ganze Zahl (" + was + ")");
        }
        if (x < static_cast<double>(lo) || x > static_cast<double>(hi)) {
            return melde(f->zeile, std::string(was) + " " + auszug(f->text) +
                                       " liegt nicht zwischen " + std::to_string(lo) + " und " +
                                       std::to_string(hi));
        }
        wert = static_cast<T>(x);
        return true;
    }

    // A planned track of station b: 0 (none) or one of the station's tracks.
    bool gleis(int16_t& wert, int b) {
        const Bahnhof& bf = kBahnhoefe[static_cast<std::size_t>(b)];
        std::string was = std::string("das Gleis in ") + bf.name;
        int zeile = naechsteZeile();
        if (!ganz(wert, was.c_str(), 0, 99))
            return false;
        if (wert != 0 && (wert < bf.erstes || wert > bf.letztes)) {
            return melde(zeile, was + " " + std::to_string(wert) + " ist weder 0 noch " +
                                    std::to_string(bf.erstes) + " bis " +
                                    std::to_string(bf.letztes));
        }
        return true;
    }

    // In a file laid out one record per line (its first line holds exactly one record), a record
    // must end where its line ends. One that does not is blamed on its own line: read on, its
    // fields would shift into the next record and the fault would show there. Fields spread
    // evenly over several lines still read.
    bool satzAnfang(std::size_t n) {
        if (pos_ >= felder_.size() || aufZeile(0) != n)
            return true;
        const std::size_t letztes = pos_ + n - 1;
        if (letztes + 1 >= felder_.size() ||
            felder_[letztes + 1].zeile != felder_[std::min(letztes, felder_.size() - 1)].zeile)
            return true;
        const std::size_t hier = aufZeile(pos_);
        const int zeile = felder_[pos_].zeile;
        if (hier > n) {
            return melde(zeile, "die Zeile hat " + std::to_string(hier) +
                                    " Angaben, ein Satz hat " + std::to_string(n));
        }
        return melde(zeile, "die Zeile hat nur " + std::to_string(hier) + " von " +
                                std::to_string(n) + " Angaben eines Satzes");
    }

    // After the last record a train file holds nothing more: a record past it would never run.
    bool ende(int saetze) {
        if (pos_ >= felder_.size())
            return true;
        return melde(felder_[pos_].zeile,
                     "nach dem " + std::to_string(saetze) + ". Satz folgen weitere Angaben");
    }

    int naechsteZeile() const { return pos_ < felder_.size() ? felder_[pos_].zeile : letzteZeile_; }
    bool melde(int zeile, std::string grund) const {
        fehler_ = {datei_, zeile, std::move(grund)};
        return false;
    }
    const std::string& datei() const { return datei_; }

private:
    void zeileLesen(std::string_view zeile, int nr) {
        letzteZeile_ = nr;
        // An editor may put a byte-order mark in front of the first line.
        if (nr == 1 && zeile.substr(0, 3) == "\xEF\xBB\xBF")
            zeile.remove_prefix(3);
        if (ohneRand(zeile).empty())
            return;
        while (true) {
            std::size_t komma = zeile.find(',');
            felder_.push_back({std::string(ohneRand(zeile.substr(0, komma))), nr});
            if (komma == std::string_view::npos)
                break;
            zeile.remove_prefix(komma + 1);
        }
    }

    static std::string_view ohneRand(std::string_view s) {
        std::size_t a = s.find_first_not_of(" \t\r");
        if (a == std::string_view::npos)
            return {};
        std::size_t e = s.find_last_not_of(" \t\r");
        return s.substr(a, e - a + 1);
    }

    static bool alsZahl(const std::string& text, double& wert) {
        const char* anfang = text.data();
        const char* ende = text.data() + text.size();
        if (anfang != ende && *anfang == '+')
            ++anfang;
        auto [p, ec] = std::from_chars(anfang, ende, wert);
        return ec == std::errc() && p == ende && std::isfinite(wert);
    }

    static std::string zahlText(double x) {
        if (x == std::floor(x))
            return std::to_string(static_cast<long long>(x));
        return std::to_string(x);
    }

    // The number of fields on the line of field i, from i on.
    std::size_t aufZeile(std::size_t i) const {
        std::size_t n = 0;
        for (std::size_t k = i; k < felder_.size() && felder_[k].zeile == felder_[i].zeile; ++k)
            ++n;
        return n;
    }

    const Feld* naechstes() {
        if (pos_ >= felder_.size()) {
            melde(letzteZeile_, "die Datei endet hier, es fehlen noch Angaben");
            return nullptr;
        }
        return &felder_[pos_++];
    }

    std::string datei_;
    FahrplanFehler& fehler_;
    std::vector<Feld> felder_;
    std::size_t pos_ = 0;
    int letzteZeile_ = 0;
    bool offen_ = true;
};

bool richtungLesen(Leser& l, int16_t& richt) {
    return l.ganz(richt, "die Fahrtrichtung", 0, 2);
}

bool listenplatzLesen(Leser& l, int16_t& pos) {
    return l.ganz(pos, "der Listenplatz", 1, 147);
}

bool reiseLesen(Leser& l, ReiseSatz& s) {
    return l.ganz(s.wahl, "die Zugnummer", INT32_MIN, 150) && listenplatzLesen(l, s.pos) &&
           richtungLesen(l, s.richt) && l.zahl(s.stunde, "die Stunde", 0, 48);
}

bool taktLesen(Leser& l, TaktSatz& s) {
    for (double& m : s.minuten) {
        if (!l.zahl(m, "der Minutenversatz", 0, 1440))
            return false;
    }
    for (int b = 0; b < 3; ++b) {
        if (!l.gleis(s.gleis[static_cast<std::size_t>(b)], b))
            return false;
    }
    return true;
}

bool gueterLesen(Leser& l, GueterSatz& s) {
    if (!l.ganz(s.wahl, "die Zugnummer", INT32_MIN, INT32_MAX))
        return false;
    if (!listenplatzLesen(l, s.pos) || !richtungLesen(l, s.richt))
        return false;
    for (int16_t& m : s.bf) {
        if (!l.ganz(m, "die Fahrplanminute", 0, kLetzteMinute))
            return false;
    }
    for (int b = 0; b < 3; ++b) {
        if (!l.gleis(s.gleis[static_cast<std::size_t>(b)], b))
            return false;
    }
    return true;
}

// Where a list position was first claimed.
struct Platz {
    const char* datei = nullptr;
    int zeile = 0;
};

// No two records may share a list position: the list would lose one of them, and with it a
// train the shift waits for. Every regular train takes its place in the list even on a day it
// does not run, and the special trains may run on any day, whatever their direction in the file.
bool platzBelegen(std::array<Platz, 148>& plaetze, int pos, const char* datei, int zeile,
                  FahrplanFehler& fehler) {
    Platz& p = plaetze[static_cast<std::size_t>(pos)];
    if (p.datei != nullptr) {
        fehler = {datei, zeile,
                  "der Listenplatz " + std::to_string(pos) + " ist schon vergeben (" + p.datei +
                      ", Zeile " + std::to_string(p.zeile) + ")"};
        return false;
    }
    p = {datei, zeile};
    return true;
}

void reiseWerte(State& s, int z, int hg, int laenge, int gew, int achsen) {
    s.ZugHG[z] = static_cast<int16_t>(hg);
    s.ZugLaenge[z] = static_cast<int16_t>(laenge);
    s.ZugGew[z] = static_cast<int16_t>(gew);
    s.ZugAchsen[z] = static_cast<int16_t>(achsen);
}

void taktZeiten(State& s, int z, double stunde, const TaktSatz& t) {
    s.ZugBf0[z] = taktMinute(stunde, t.minuten[0]);
    s.ZugBf1[z] = taktMinute(stunde, t.minuten[1]);
    s.ZugBf2[z] = taktMinute(stunde, t.minuten[2]);
    s.ZugBf3[z] = taktMinute(stunde, t.minuten[3]);
    s.ZugBf4[z] = taktMinute(stunde, t.minuten[4]);
    s.ZugGleisBf1[z] = t.gleis[0];
    s.ZugGleisBf2[z] = t.gleis[1];
    s.ZugGleisBf3[z] = t.gleis[2];
}

void gueterZeiten(State& s, int z, const GueterSatz& r) {
    s.ZugNr[z] = r.wahl;
    s.ZugFolgePos[z] = r.pos;
    s.ZugRicht[z] = r.richt;
    s.ZugBf0[z] = r.bf[0];
    s.ZugBf1[z] = r.bf[1];
    s.ZugBf2[z] = r.bf[2];
    s.ZugBf3[z] = r.bf[3];
    s.ZugBf4[z] = r.bf[4];
    s.ZugGleisBf1[z] = r.gleis[0];
    s.ZugGleisBf2[z] = r.gleis[1];
    s.ZugGleisBf3[z] = r.gleis[2];
}

// A freight train's length, then its axles (one per 5 m) and its weight per axle.
void gueterZiehen(Game& g, int z, int hg, int spanne, int kuerzeste, double tProAchseMin) {
    State& s = g.s;
    int laenge = static_cast<int>(std::floor(spanne * g.rng.rnd() + kuerzeste));
    int achsen = laenge / 5;
    int gew = static_cast<int>(std::floor(achsen * (2 * g.rng.rnd() + tProAchseMin)));
    reiseWerte(s, z, hg, laenge, gew, achsen);
}

// Each entry queue holds 75 trains. Every regular train of a direction may enter from its side,
// and one special train more.
bool warteschlangeZaehlen(std::array<int, 3>& anzahl, int richt, const char* datei, int zeile,
                          FahrplanFehler& fehler) {
    if (richt == 0)
        return true;
    if (++anzahl[static_cast<std::size_t>(richt)] <= kQueue - 1)
        return true;
    fehler = {
        datei, zeile,
        "mehr als " + std::to_string(kQueue - 1) + " Züge in Richtung " + std::to_string(richt)};
    return false;
}

// The interval file whose times a passenger record ends up with: the last rule of the cascade
// that names one. The first two RBs of the day take none of their own and keep the RE times.
const TaktSatz* reiseTakt(const Fahrplan& plan, const ReiseSatz& r) {
    const TaktSatz* t = nullptr;
    if (r.wahl > 0)
        t = &plan.takt[r.richt == 1 ? TaktIc1 : TaktIc2];
    if (r.wahl > 20)
        t = &plan.takt[r.richt == 1 ? TaktRe1 : TaktRe2];
    if (r.wahl > 42 && r.richt == 1)
        t = &plan.takt[TaktRb1];
    if (r.wahl > 42 && r.richt == 2)
        t = &plan.takt[TaktRb2];
    return t;
}

// The first line of every record, for messages about a whole train.
struct SatzZeilen {
    std::array<int, kReiseSaetze> reise{};
    std::array<int, kGueterSaetze> gueter{};
    std::array<int, kSonderSaetze> sonder{};
};

// The special trains run on days the new game chooses, the first of each pair towards
// Langenberg, whatever the file says.
int sonderRichtung(int z) {
    return z == 19 || z == 85 || z == 87 ? 1 : 2;
}

constexpr std::array<const char*, 5> kOrte{"Röppisch", "Debschwitz", "Zwötzen", "Bieblach",
                                           "Langenberg"};

// The shift runs from 04:00 until the last train is in, which must be well before 04:00 of the
// next morning: a minute outside this span can never come, or comes when nobody waits for it.
constexpr int kSchichtBeginn = 4 * 60;
constexpr int kSchichtEnde = 28 * 60;

// Data that reads well but cannot run: a train of the day must be able to enter, run and be
// handled, or the shift waits for it for ever. Checked on the times as the new game will set
// them, the fixed Zwötzen times included.
bool fahrplanFahrbar(const Fahrplan& plan, const SatzZeilen& zeilen, FahrplanFehler& fehler) {
    auto s = std::make_unique<State>();
    fahrplanZeiten(*s, plan);
    zwoetzenerRandzeiten(*s);

    for (int z = 1; z <= kMessZug; ++z) {
        if (!istBelegterSlot(z))
            continue;
        const char* datei = kZugGuet;
        int zeile = 0;
        int32_t wahl = s->ZugNr[z];
        bool hatGattung = wahl > 90;
        std::string woher;
        int richt = s->ZugRicht[z];
        if (auto it = std::find(kSonderSlots.begin(), kSonderSlots.end(), z);
            it != kSonderSlots.end()) {
            datei = kZugSond;
            zeile = zeilen.sonder[static_cast<std::size_t>(it - kSonderSlots.begin())];
            hatGattung = true;
            richt = sonderRichtung(z);
        } else if (z <= 84) {
            datei = kZugRei;
            int satz = z <= 18 ? z - 1 : z - 3;
            zeile = zeilen.reise[static_cast<std::size_t>(satz)];
            hatGattung = wahl > 0;
            if (const TaktSatz* t = reiseTakt(plan, plan.reise[static_cast<std::size_t>(satz)]))
                woher = std::string(" (Zeiten aus ") +
                        kTaktDateien[static_cast<std::size_t>(t - plan.takt.data())] + ")";
        } else {
            int satz = z <= 104 ? z - 91 : z - 97;
            zeile = zeilen.gueter[static_cast<std::size_t>(satz)];
        }
        if (richt == 0)
            continue;
        const std::string zug = "Zug " + std::to_string(zugNummer(z));
        auto melde = [&](const std::string& grund) {
            fehler = {datei, zeile, zug + woher + ": " + grund};
            return false;
        };
        if (!hatGattung) {
            return melde("die Zugnummer " + std::to_string(wahl) +
                         " wählt keine Zuggattung, aber der Zug fährt in Richtung " +
                         std::to_string(richt));
        }
        const std::array<int, 5> bf{s->ZugBf0[z], s->ZugBf1[z], s->ZugBf2[z], s->ZugBf3[z],
                                    s->ZugBf4[z]};
        // The first two RBs stand in Zwötzen overnight; every other train enters at its border.
        const int einfahrt = richt == 1 ? 0 : 4;
        if (z != 41 && z != 42 && bf[einfahrt] == 0) {
            return melde(std::string("er fährt in Richtung ") + std::to_string(richt) +
                         ", hat aber keine Zeit in " + kOrte[einfahrt]);
        }
        int vorige = 0;
        int vorigerOrt = 0;
        for (int n = 0; n < 5; ++n) {
            const int k = richt == 1 ? n : 4 - n;
            const int m = bf[static_cast<std::size_t>(k)];
            if (m == 0)
                continue;
            if (m < kSchichtBeginn || m > kSchichtEnde) {
                return melde(schichtZeit(m) + " in " + kOrte[static_cast<std::size_t>(k)] +
                             " liegt außerhalb der Schicht (04:00 bis 28:00)");
            }
            if (vorige != 0 && m <= vorige) {
                return melde(schichtZeit(m) + " in " + kOrte[static_cast<std::size_t>(k)] +
                             " liegt nicht nach " + schichtZeit(vorige) + " in " +
                             kOrte[static_cast<std::size_t>(vorigerOrt)]);
            }
            vorige = m;
            vorigerOrt = k;
        }
    }
    return true;
}

}  // namespace

std::string FahrplanFehler::meldung() const {
    std::string ort = zeile > 0 ? "Zeile " + std::to_string(zeile) + ": " : "";
    return "Die Fahrplan-Datei " + datei + " ist beschädigt (" + ort + grund + "). " + kAbhilfe;
}

int reiseSlot(int satz) {
    return satz < 18 ? satz + 1 : satz + 3;
}
int gueterSlot(int satz) {
    return satz < 14 ? satz + 91 : satz + 97;
}

std::optional<std::filesystem::path> fehlendeFahrplanDatei(const std::filesystem::path& ordner) {
    std::error_code ec;
    for (const char* d : kZugDateien) {
        if (!std::filesystem::is_regular_file(ordner / d, ec))
            return ordner / d;
    }
    for (const char* d : kTaktDateien) {
        if (!std::filesystem::is_regular_file(ordner / d, ec))
            return ordner / d;
    }
    return std::nullopt;
}

bool fahrplanDateienVorhanden(const std::filesystem::path& ordner) {
    return !fehlendeFahrplanDatei(ordner);
}

bool fahrplanDateienPruefen(Game& g) {
    const auto fehlt = fehlendeFahrplanDatei(g.platform.programFolder());
    if (!fehlt)
        return true;
    // The file is named, so that the player (or whoever installed the game) knows what to put back.
    g.platform.messageBox(
        "Auf Deinem Computer fehlt eine der Fahrplan-Dateien! Abhilfe kann nur durch eine "
        "Neuinstallation erfolgen!\n\nEs fehlt: " +
        fehlt->string());
    g.platform.quit();
    return false;
}

bool fahrplanLesen(const std::filesystem::path& ordner, Fahrplan& plan, FahrplanFehler& fehler) {
    auto ausDatei = [&ordner](const char* datei) -> std::optional<std::string> {
        std::ifstream in(ordner / datei, std::ios::binary);
        if (!in)
            return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    return fahrplanLesen(ausDatei, plan, fehler);
}

bool fahrplanLesen(const FahrplanQuelle& quelle, Fahrplan& plan, FahrplanFehler& fehler) {
    Fahrplan neu;
    std::array<Platz, 148> plaetze{};
    std::array<int, 3> anzahl{};

    // Only the first record of an interval file counts; whatever follows it is never read.
    for (std::size_t t = 0; t < kTaktDateien.size(); ++t) {
        Leser l(quelle, kTaktDateien[t], fehler);
        if (!l.offen() || !taktLesen(l, neu.takt[t]))
            return false;
    }

    SatzZeilen zeilen;
    Leser rei(quelle, kZugRei, fehler);
    if (!rei.offen())
        return false;
    for (ReiseSatz& r : neu.reise) {
        int zeile = rei.naechsteZeile();
        zeilen.reise[static_cast<std::size_t>(&r - neu.reise.data())] = zeile;
        if (!rei.satzAnfang(4) || !reiseLesen(rei, r))
            return false;
        if (!platzBelegen(plaetze, r.pos, kZugRei, zeile, fehler))
            return false;
        if (!warteschlangeZaehlen(anzahl, r.richt, kZugRei, zeile, fehler))
            return false;
    }

    if (!rei.ende(kReiseSaetze))
        return false;

    Leser guet(quelle, kZugGuet, fehler);
    if (!guet.offen())
        return false;
    for (GueterSatz& r : neu.gueter) {
        int zeile = guet.naechsteZeile();
        zeilen.gueter[static_cast<std::size_t>(&r - neu.gueter.data())] = zeile;
        if (!guet.satzAnfang(11) || !gueterLesen(guet, r))
            return false;
        if (!platzBelegen(plaetze, r.pos, kZugGuet, zeile, fehler))
            return false;
        if (!warteschlangeZaehlen(anzahl, r.richt, kZugGuet, zeile, fehler))
            return false;
    }

    if (!guet.ende(kGueterSaetze))
        return false;

    Leser sond(quelle, kZugSond, fehler);
    if (!sond.offen())
        return false;
    for (GueterSatz& r : neu.sonder) {
        int zeile = sond.naechsteZeile();
        zeilen.sonder[static_cast<std::size_t>(&r - neu.sonder.data())] = zeile;
        if (!sond.satzAnfang(11) || !gueterLesen(sond, r))
            return false;
        // The number is only stored, but a special train without one, or with another's, is a
        // file that was not written for this game.
        if (r.wahl < 1)
            return sond.melde(zeile, "die Zugnummer " + std::to_string(r.wahl) + " ist keine");
        for (const GueterSatz* v = neu.sonder.data(); v != &r; ++v) {
            if (v->wahl == r.wahl) {
                return sond.melde(
                    zeile, "die Zugnummer " + std::to_string(r.wahl) + " hat schon Zeile " +
                               std::to_string(
                                   zeilen.sonder[static_cast<std::size_t>(v - neu.sonder.data())]));
            }
        }
        if (!platzBelegen(plaetze, r.pos, kZugSond, zeile, fehler))
            return false;
    }

    if (!sond.ende(kSonderSaetze))
        return false;

    if (!fahrplanFahrbar(neu, zeilen, fehler))
        return false;
    plan = neu;
    return true;
}

void fahrplanZeiten(State& s, const Fahrplan& plan) {
    for (int i = 0; i < kReiseSaetze; ++i) {
        const ReiseSatz& r = plan.reise[static_cast<std::size_t>(i)];
        int z = reiseSlot(i);
        s.ZugNr[z] = r.wahl;
        s.ZugFolgePos[z] = r.pos;
        s.ZugRicht[z] = r.richt;
        // A record that chooses no category leaves its slot without times (and without those of
        // an earlier game).
        taktZeiten(s, z, 0, TaktSatz{});
        if (const TaktSatz* t = reiseTakt(plan, r))
            taktZeiten(s, z, r.stunde, *t);
    }
    for (int i = 0; i < kGueterSaetze; ++i)
        gueterZeiten(s, gueterSlot(i), plan.gueter[static_cast<std::size_t>(i)]);
    for (int i = 0; i < kSonderSaetze; ++i) {
        gueterZeiten(s, kSonderSlots[static_cast<std::size_t>(i)],
                     plan.sonder[static_cast<std::size_t>(i)]);
    }
}

void fahrplanUebernehmen(Game& g, const Fahrplan& plan) {
    State& s = g.s;
    fahrplanZeiten(s, plan);

    // Passenger trains: the first field chooses the category rules as a cascade, each rule
    // overwriting the values of the one before it.
    for (int i = 0; i < kReiseSaetze; ++i) {
        const int32_t v = plan.reise[static_cast<std::size_t>(i)].wahl;
        int z = reiseSlot(i);
        reiseWerte(s, z, 0, 0, 0, 0);
        if (v > 0)
            reiseWerte(s, z, 160, 288, 520, 44);
        if (v > 20)
            reiseWerte(s, z, 140, 151, 235, 24);
        if (v > 40)
            reiseWerte(s, z, 120, 124, 164, 20);
    }

    // Freight and service trains: every rule whose threshold the first field exceeds draws the
    // train anew; only the last draw counts.
    for (int i = 0; i < kGueterSaetze; ++i) {
        int32_t v = plan.gueter[static_cast<std::size_t>(i)].wahl;
        int z = gueterSlot(i);
        reiseWerte(s, z, 0, 0, 0, 0);
        if (v > 90)
            gueterZiehen(g, z, 100, 200, 400, 9.44);  // TEC
        if (v > 100)
            gueterZiehen(g, z, 100, 200, 400, 9.44);  // ICG
        if (v > 110)
            gueterZiehen(g, z, 90, 200, 500, 9.44);  // DG
        if (v > 120)
            gueterZiehen(g, z, 90, 200, 500, 9.44);  // DG
        if (v > 130)
            gueterZiehen(g, z, 90, 200, 300, 9.44);  // NG
        if (v > 140)
            gueterZiehen(g, z, 100, 201, 300, 14);  // GAG: heavy ore cars
        if (v > 146)
            reiseWerte(s, z, 80, 14, 23, 2);  // the measuring railcar
    }

    // Special trains: fixed categories, and each is announced to the player before it runs.
    for (int z : kSonderSlots) {
        if (z < 85) {
            reiseWerte(s, z, 160, 288, 520, 44);
        } else {
            reiseWerte(s, z, 80, 164, 270, 38);
        }
        s.ZugMerker[z] = 8;
    }
}

void zwoetzenerRandzeiten(State& s) {
    s.ZugBf0[41] = 270;
    s.ZugBf1[41] = 264;
    s.ZugBf2[41] = 258;
    s.ZugBf3[41] = 0;
    s.ZugBf4[41] = 0;
    s.ZugBf0[42] = 0;
    s.ZugBf1[42] = 0;
    s.ZugBf2[42] = 257;
    s.ZugBf3[42] = 266;
    s.ZugBf4[42] = 269;
    s.ZugBf0[83] = 0;
    s.ZugBf1[83] = 0;
    s.ZugBf2[83] = 1517;
    s.ZugBf2[84] = 1516;
    s.ZugBf3[84] = 0;
    s.ZugBf4[84] = 0;
}

std::string schichtZeit(int minute) {
    return zweistellig(minute / 60) + ":" + zweistellig(minute % 60);
}

int16_t taktMinute(double stunde, double offset) {
    return static_cast<int16_t>(std::nearbyint(stunde * 60 + offset));
}

int16_t laengeGefaltet(int laenge) {
    return static_cast<int16_t>(laenge > 690 ? 1380 - laenge : laenge);
}

int32_t zugNummer(int slot) {
    if (slot >= 1 && slot <= 18)
        return slot + 760;
    if (slot >= 19 && slot <= 20)
        return slot + 206;
    if (slot >= 21 && slot <= 40)
        return slot + 3030;
    if (slot >= 41 && slot <= 84)
        return slot + 6360;
    if (slot >= 85 && slot <= 90)
        return slot + 80817;
    if (slot >= 91 && slot <= 100)
        return slot + 44980;
    if (slot >= 101 && slot <= 110)
        return slot + 50610;
    if (slot >= 111 && slot <= 120)
        return slot + 51560;
    if (slot >= 121 && slot <= 130)
        return slot + 52220;
    if (slot >= 131 && slot <= 140)
        return slot + 60750;
    if (slot >= 141 && slot <= 146)
        return slot + 47040;
    if (slot == 147)
        return 88996;
    return 0;
}

const char* gattung(int slot) {
    if (slot >= 1 && slot <= 18)
        return "IC";
    if (slot >= 19 && slot <= 20)
        return "EC";
    if (slot >= 21 && slot <= 40)
        return "RE";
    if (slot >= 41 && slot <= 84)
        return "RB";
    if (slot >= 85 && slot <= 88)
        return "SDZ";
    if (slot >= 91 && slot <= 100)
        return "TEC";
    if (slot >= 101 && slot <= 104)
        return "ICG";
    if (slot >= 111 && slot <= 130)
        return "DG";
    if (slot >= 131 && slot <= 140)
        return "NG";
    if (slot >= 141 && slot <= 146)
        return "GAG";
    if (slot == 147)
        return "DST";
    return "";
}

}  // namespace wl

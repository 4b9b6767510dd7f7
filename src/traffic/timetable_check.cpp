#include "traffic/timetable_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <tuple>

#include "core/game.h"
#include "interlocking/layout.h"

namespace wl {

namespace {

constexpr double kNie = std::numeric_limits<double>::infinity();

// --- the model --------------------------------------------------------------------------------

// What a category can do: top speed (km/h), acceleration and braking (m/s²), the longest train
// it may bring, where it stops (timetable points 1..3) and whether it calls at the halts.
struct Kategorie {
    double vmax;
    double anfahren;
    double bremsen;
    int laenge;
    std::array<bool, 5> haelt;
    bool haltepunkte;
};

Kategorie kategorie(int slot) {
    constexpr std::array<bool, 5> keine{};
    constexpr std::array<bool, 5> zwoetzen{false, false, true, false, false};
    constexpr std::array<bool, 5> bahnhoefe{false, true, true, true, false};
    if (slot <= 18)
        return {160, 0.5, 0.6, 288, zwoetzen, false};  // IC
    if (slot <= 20)
        return {160, 0.5, 0.6, 288, keine, false};  // diverted EC
    if (slot <= 40)
        return {140, 0.6, 0.7, 151, bahnhoefe, false};  // RE
    if (slot <= 84)
        return {120, 0.7, 0.8, 124, bahnhoefe, true};  // RB
    if (slot <= 90)
        return {80, 0.3, 0.5, 164, bahnhoefe, false};  // steam special
    if (slot <= 104)
        return {100, 0.2, 0.35, 599, keine, false};  // TEC, ICG
    if (slot <= 130)
        return {90, 0.18, 0.35, 690, keine, false};  // DG (folded at 690 m)
    if (slot <= 140)
        return {90, 0.2, 0.35, 499, keine, false};  // NG
    if (slot <= 146)
        return {100, 0.12, 0.3, 500, keine, false};  // GAG, heavy ore
    return {80, 0.6, 0.8, 14, bahnhoefe, false};     // measuring railcar
}

// The rows of the table above: trains of one row run alike.
int kategorieNr(int slot) {
    static constexpr int kGrenzen[] = {18, 20, 40, 84, 90, 104, 130, 140, 146};
    int i = 0;
    for (int g : kGrenzen) {
        if (slot <= g)
            return i;
        ++i;
    }
    return i;
}

constexpr std::array<const char*, 5> kOrte{"Röppisch", "Debschwitz", "Zwötzen", "Bieblach",
                                           "Langenberg"};

// Every place of the layout lies on a 100-m mark; taken to the mark, a single-precision
// position does not shift a step of the model.
double aufMarke(float pos) {
    return std::round(static_cast<double>(pos) * 10) / 10;
}

// Timetable points: the two outer stations and the centres of the three crossing stations.
double ortPos(int k) {
    if (k == 0)
        return aufMarke(kPosRoeppisch);
    if (k == 4)
        return aufMarke(kPosLangenberg);
    return aufMarke(kBahnhoefe[static_cast<std::size_t>(k - 1)].mitte);
}

// Speed of the line band at a position; beyond the band's ends its end values hold.
int band(double pos) {
    int i = static_cast<int>(std::floor(pos * 10 + 216 + 1e-6)) - kBandStartKmZehntel;
    return streckenbandVorgabe(std::clamp(i, 0, kBand));
}

using Gleise = std::array<int, 5>;  // planned track per timetable point (1..3)

double grenze(double pos, const Kategorie& c, const Gleise& gleise) {
    double v = std::min(c.vmax, static_cast<double>(band(pos)));
    for (int b = 1; b <= 3; ++b) {
        const BahnhofDaten& bf = kBahnhoefe[static_cast<std::size_t>(b - 1)];
        const GleisDaten* g = gleisDaten(gleise[static_cast<std::size_t>(b)]);
        if (aufMarke(bf.einfahrWest) < pos && pos < aufMarke(bf.einfahrOst) && g != nullptr) {
            v = std::min(v, static_cast<double>(g->hg));
        }
    }
    return v;
}

constexpr double kSchritt = 0.01;  // km

// One run from standstill at p0 to p1 (either direction) in 10-m steps: the highest speed the
// limits allow, the limit of a stretch holding until the tail has left it, accelerating and
// braking at the category's rates; stopping at p1 if asked and at the halts if the category
// calls there (half a minute each). Minutes from the start at every step.
class Lauf {
public:
    Lauf(double p0, double p1, const Kategorie& c, const Gleise& gleise, bool haltAmEnde)
        : p0_(p0) {
        int d = p1 > p0 ? 1 : -1;
        int n = static_cast<int>(std::nearbyint(std::abs(p1 - p0) / kSchritt));
        std::vector<double> xs(static_cast<std::size_t>(n) + 1);
        std::vector<double> basis(xs.size());
        for (int i = 0; i <= n; ++i) {
            xs[static_cast<std::size_t>(i)] = p0 + d * i * kSchritt;
            basis[static_cast<std::size_t>(i)] =
                grenze(xs[static_cast<std::size_t>(i)], c, gleise) / 3.6;
        }
        int m = static_cast<int>(std::nearbyint(c.laenge / 1000.0 / kSchritt));
        // The lowest limit over the train's length behind each step (a sliding minimum).
        std::vector<double> v(xs.size());
        std::deque<int> fenster;
        for (int i = 0; i <= n; ++i) {
            while (!fenster.empty() && basis[static_cast<std::size_t>(fenster.back())] >=
                                           basis[static_cast<std::size_t>(i)]) {
                fenster.pop_back();
            }
            fenster.push_back(i);
            if (fenster.front() < i - m)
                fenster.pop_front();
            v[static_cast<std::size_t>(i)] = basis[static_cast<std::size_t>(fenster.front())];
        }
        std::vector<bool> halt(xs.size(), false);
        halt[0] = true;
        if (haltAmEnde)
            halt[static_cast<std::size_t>(n)] = true;
        if (c.haltepunkte) {
            for (const GleisDaten& g : kGleise) {
                double h = aufMarke(g.halt);
                if (h > 0 && std::min(p0, p1) < h && h < std::max(p0, p1)) {
                    halt[static_cast<std::size_t>(std::nearbyint(std::abs(h - p0) / kSchritt))] =
                        true;
                }
            }
        }
        for (int i = 0; i <= n; ++i) {
            if (halt[static_cast<std::size_t>(i)])
                v[static_cast<std::size_t>(i)] = 0;
        }
        for (int i = 1; i <= n; ++i) {
            auto k = static_cast<std::size_t>(i);
            v[k] =
                std::min(v[k], std::sqrt(v[k - 1] * v[k - 1] + 2 * c.anfahren * kSchritt * 1000));
            if (halt[k])
                v[k] = 0;
        }
        for (int i = n - 1; i >= 0; --i) {
            auto k = static_cast<std::size_t>(i);
            v[k] = std::min(v[k], std::sqrt(v[k + 1] * v[k + 1] + 2 * c.bremsen * kSchritt * 1000));
            if (halt[k])
                v[k] = 0;
        }
        t_.assign(xs.size(), 0.0);
        for (int i = 1; i <= n; ++i) {
            auto k = static_cast<std::size_t>(i);
            double mittel = std::max((v[k - 1] + v[k]) / 2, 0.05);
            double dt = kSchritt * 1000 / mittel / 60;
            if (halt[k - 1] && i - 1 != 0)
                dt += 0.5;
            t_[k] = t_[k - 1] + dt;
        }
    }

    double zeitBei(double pos) const {
        auto i = static_cast<std::ptrdiff_t>(std::nearbyint(std::abs(pos - p0_) / kSchritt));
        i = std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(t_.size()) - 1);
        return t_[static_cast<std::size_t>(i)];
    }

private:
    double p0_;
    std::vector<double> t_;
};

// --- one train's way through the plan ---------------------------------------------------------

struct Fahrt {
    int slot = 0;
    int richt = 0;
    std::array<int, 5> bf{};
    Gleise gleise{};
};

struct Abschnitt {
    int block;  // 0 Röppisch–Debschwitz (tracks 1+2), 1 (3+4), 2 (5+6), 3 Bieblach–Langenberg (7)
    double von, bis;
};

struct Gleisbelegung {
    int ort;
    int gleis;
    double von, bis;
};

struct Weg {
    std::vector<Abschnitt> abschnitte;
    std::vector<Gleisbelegung> gleise;
};

std::string zugText(int slot) {
    return "Zug " + std::to_string(zugNummer(slot)) + " (" + gattung(slot) + ")";
}

std::string sekundenText(double minute) {
    int s = static_cast<int>(std::ceil(minute * 60 - 1e-6));
    int sek = s % 60;
    return minutenText(s / 60) + ":" + (sek < 10 ? "0" : "") + std::to_string(sek);
}

class Pruefer {
public:
    explicit Pruefer(std::vector<Planungskonflikt>& k) : konflikte_(k) {}

    Weg pruefen(const Fahrt& f) {
        Weg weg;
        const Kategorie c = kategorie(f.slot);
        const auto& T = f.bf;
        std::vector<int> reihe =
            f.richt == 1 ? std::vector<int>{0, 1, 2, 3, 4} : std::vector<int>{4, 3, 2, 1, 0};
        std::vector<int> pts;
        for (int k : reihe) {
            if (T[static_cast<std::size_t>(k)] > 0 || !pts.empty())
                pts.push_back(k);
        }
        while (!pts.empty() && T[static_cast<std::size_t>(pts.back())] == 0)
            pts.pop_back();
        if (pts.size() < 2) {
            melde(0, f.slot, zugText(f.slot) + " hat weniger als zwei Fahrplanzeiten");
            return weg;
        }
        auto t = [&](int k) { return T[static_cast<std::size_t>(k)]; };
        if ((pts.front() == 0 || pts.front() == 4) && t(pts.front()) < 241) {
            melde(t(pts.front()), f.slot,
                  zugText(f.slot) + " ist schon um " + minutenText(t(pts.front())) + " in " +
                      kOrte[static_cast<std::size_t>(pts.front())] + ", vor 04:01");
        }
        for (int k : pts) {
            if (t(k) == 0) {
                melde(0, f.slot,
                      zugText(f.slot) + " hat in " + kOrte[static_cast<std::size_t>(k)] +
                          " keine Zeit, obwohl er dort durchkommt");
                return weg;
            }
            if (k < 1 || k > 3)
                continue;
            int gl = f.gleise[static_cast<std::size_t>(k)];
            const GleisDaten* g = gleisDaten(gl);
            std::string wo = zugText(f.slot) + " in " + kOrte[static_cast<std::size_t>(k)];
            if (gl == 0) {
                melde(t(k), f.slot, wo + ": kein Gleis geplant");
            } else if (g == nullptr || gl / 10 != k) {
                melde(t(k), f.slot,
                      wo + ": Gleis " + std::to_string(gl) + " gehört nicht zu diesem Bahnhof");
            } else if (c.laenge > g->laenge) {
                melde(t(k), f.slot,
                      wo + ": bis zu " + std::to_string(c.laenge) + " m lang, Gleis " +
                          std::to_string(gl) + " hat nur " + std::to_string(g->laenge) + " m");
            }
        }

        std::array<double, 5> an{};
        std::array<double, 5> ab{};
        std::array<bool, 5> haelt{};
        std::size_t cur = 0;
        double dep = t(pts[0]);
        an[static_cast<std::size_t>(pts[0])] = dep;
        ab[static_cast<std::size_t>(pts[0])] = dep;
        const std::size_t letzter = pts.size() - 1;
        auto rand = [](int k) { return k == 0 || k == 4; };
        while (cur < letzter) {
            // To the next stop of the category, or to the end of the run.
            std::size_t nxt = letzter;
            for (std::size_t j = cur + 1; j <= letzter; ++j) {
                if (c.haelt[static_cast<std::size_t>(pts[j])]) {
                    nxt = j;
                    break;
                }
            }
            double p0 = ortPos(pts[cur]);
            const Lauf* lauf = &laeufe(f.slot, p0, ortPos(pts[nxt]), c, f.gleise, !rand(pts[nxt]));
            // A minute or more to spare at a station on the way: the train waits there.
            for (std::size_t j = cur + 1; j < nxt; ++j) {
                if (t(pts[j]) - (dep + lauf->zeitBei(ortPos(pts[j]))) >= 1.0) {
                    nxt = j;
                    lauf = &laeufe(f.slot, p0, ortPos(pts[nxt]), c, f.gleise, true);
                    break;
                }
            }
            for (std::size_t j = cur + 1; j <= nxt; ++j) {
                int k = pts[j];
                double tp = dep + lauf->zeitBei(ortPos(k));
                an[static_cast<std::size_t>(k)] = tp;
                if (j < nxt) {
                    ab[static_cast<std::size_t>(k)] = tp;
                    if (t(k) < tp - 0.001)
                        zuSchnell(f.slot, k, t(k), tp);
                }
            }
            int k = pts[nxt];
            auto kk = static_cast<std::size_t>(k);
            bool ende = nxt == letzter;
            haelt[kk] = !(rand(k) && ende);
            double noetig = an[kk] + (ende ? 0.0 : 1.0);  // a minute to stop and board
            if (t(k) < noetig - 0.001)
                zuSchnell(f.slot, k, t(k), noetig);
            ab[kk] = ende ? (rand(k) ? an[kk] : kNie) : t(k);  // ending in a station: it stays
            int gl = f.gleise[kk];
            const GleisDaten* g = gleisDaten(gl);
            if (!rand(k) && haelt[kk] && istReisezug(f.slot) && g != nullptr && !g->bahnsteig) {
                melde(t(k), f.slot,
                      zugText(f.slot) + " hält in " + kOrte[kk] + " in Gleis " +
                          std::to_string(gl) + " ohne Bahnsteig");
            }
            dep = t(k);
            cur = nxt;
        }

        // The block behind a train is taken half a minute before it leaves (the signal clears)
        // until it has arrived; a station track from shortly before its arrival until its tail
        // has left. A train that starts in a station stood there overnight.
        for (std::size_t j = 0; j < letzter; ++j) {
            int a = pts[j];
            int b = pts[j + 1];
            weg.abschnitte.push_back({std::min(a, b), ab[static_cast<std::size_t>(a)] - 0.5,
                                      an[static_cast<std::size_t>(b)]});
        }
        for (std::size_t j = 0; j <= letzter; ++j) {
            int k = pts[j];
            if (rand(k) || f.gleise[static_cast<std::size_t>(k)] == 0)
                continue;
            double von = j == 0 ? 0.0 : an[static_cast<std::size_t>(k)] - 0.75;
            double bis = ab[static_cast<std::size_t>(k)] + 0.75 + c.laenge / 1000.0 / 0.6;
            weg.gleise.push_back({k, f.gleise[static_cast<std::size_t>(k)], von, bis});
        }
        return weg;
    }

    void melde(double minute, int slot, std::string text) {
        konflikte_.push_back({minute, slot, std::move(text)});
    }

private:
    // Runs repeat from train to train of a category: each is computed once.
    const Lauf& laeufe(int slot, double p0, double p1, const Kategorie& c, const Gleise& gleise,
                       bool haltAmEnde) {
        // Only the tracks of the stations on the way make a difference.
        Gleise aufDemWeg{};
        for (int b = 1; b <= 3; ++b) {
            const BahnhofDaten& bf = kBahnhoefe[static_cast<std::size_t>(b - 1)];
            if (aufMarke(bf.einfahrWest) < std::max(p0, p1) &&
                std::min(p0, p1) < aufMarke(bf.einfahrOst)) {
                aufDemWeg[static_cast<std::size_t>(b)] = gleise[static_cast<std::size_t>(b)];
            }
        }
        auto key = std::make_tuple(kategorieNr(slot), p0, p1, aufDemWeg, haltAmEnde);
        auto it = cache_.find(key);
        if (it == cache_.end())
            it = cache_.emplace(key, Lauf(p0, p1, c, gleise, haltAmEnde)).first;
        return it->second;
    }

    void zuSchnell(int slot, int k, int plan, double frueh) {
        melde(plan, slot,
              zugText(slot) + " kann " + kOrte[static_cast<std::size_t>(k)] + " frühestens um " +
                  sekundenText(frueh) + " verlassen, geplant ist " + minutenText(plan));
    }

    std::vector<Planungskonflikt>& konflikte_;
    std::map<std::tuple<int, double, double, Gleise, bool>, Lauf> cache_;
};

bool ueberlappt(double a0, double a1, double b0, double b1) {
    return a0 < b1 && b0 < a1;
}

int sonderPaar(int slot) {
    if (slot == 19 || slot == 20)
        return 1;
    if (slot == 85 || slot == 86)
        return 2;
    if (slot == 87 || slot == 88)
        return 3;
    return 0;
}

// A platform that answers nothing: the check only reads files through the game's reader.
class OhnePlattform : public Platform {
public:
    double clockSeconds() override { return 0; }
    Date today() override { return {}; }
    void beep() override {}
    void messageBox(std::string_view) override {}
    std::optional<std::string> inputBox(std::string_view, std::string_view,
                                        std::string_view) override {
        return std::nullopt;
    }
    void openWebPage(std::string_view) override {}
    void quit() override {}
    std::filesystem::path programFolder() override { return {}; }
};

}  // namespace

std::string minutenText(double minute) {
    return schichtZeit(static_cast<int>(std::floor(minute)));
}

std::vector<Planungskonflikt> fahrplanPruefen(const Fahrplan& plan) {
    OhnePlattform plattform;
    Game g(plattform);
    fahrplanUebernehmen(g, plan);
    zwoetzenerRandzeiten(g.s);
    const State& s = g.s;

    std::vector<Fahrt> fahrten;
    for (int z = 1; z <= kMessZug; ++z) {
        if (!istBelegterSlot(z))
            continue;
        int richt = s.ZugRicht[z];
        // The new game gives each special pair its directions, whatever the file says.
        if (sonderPaar(z) != 0)
            richt = (z == 19 || z == 85 || z == 87) ? 1 : 2;
        if (richt == 0)
            continue;
        fahrten.push_back({z,
                           richt,
                           {s.ZugBf0[z], s.ZugBf1[z], s.ZugBf2[z], s.ZugBf3[z], s.ZugBf4[z]},
                           {0, s.ZugGleisBf1[z], s.ZugGleisBf2[z], s.ZugGleisBf3[z], 0}});
    }

    std::vector<Planungskonflikt> konflikte;
    Pruefer pruefer(konflikte);
    std::vector<Weg> wege;
    for (const Fahrt& f : fahrten)
        wege.push_back(pruefer.pruefen(f));

    static constexpr const char* kAbschnitte[] = {"Röppisch–Debschwitz", "Debschwitz–Zwötzen",
                                                  "Zwötzen–Bieblach", "Bieblach–Langenberg"};
    for (std::size_t i = 0; i < fahrten.size(); ++i) {
        for (std::size_t j = i + 1; j < fahrten.size(); ++j) {
            const Fahrt& a = fahrten[i];
            const Fahrt& b = fahrten[j];
            int pa = sonderPaar(a.slot);
            int pb = sonderPaar(b.slot);
            if (pa != 0 && pb != 0 && pa != pb)
                continue;  // never on the same day
            std::string paar = zugText(a.slot) + " und " + zugText(b.slot);
            std::array<bool, 4> gemeldet{};
            for (const Abschnitt& x : wege[i].abschnitte) {
                for (const Abschnitt& y : wege[j].abschnitte) {
                    auto blk = static_cast<std::size_t>(x.block);
                    if (x.block != y.block || gemeldet[blk] ||
                        !ueberlappt(x.von, x.bis, y.von, y.bis)) {
                        continue;
                    }
                    gemeldet[blk] = true;
                    pruefer.melde(std::max(x.von, y.von), a.slot,
                                  paar +
                                      (a.richt != b.richt ? " begegnen sich auf der Strecke "
                                                          : " folgen einander im Abschnitt ") +
                                      kAbschnitte[blk]);
                }
            }
            for (const Gleisbelegung& x : wege[i].gleise) {
                for (const Gleisbelegung& y : wege[j].gleise) {
                    if (x.gleis != y.gleis || !ueberlappt(x.von, x.bis, y.von, y.bis))
                        continue;
                    pruefer.melde(std::max(x.von, y.von), a.slot,
                                  paar + " stehen zugleich in Gleis " + std::to_string(x.gleis) +
                                      " (" + kOrte[static_cast<std::size_t>(x.ort)] + ")");
                }
            }
        }
    }
    std::stable_sort(
        konflikte.begin(), konflikte.end(),
        [](const Planungskonflikt& a, const Planungskonflikt& b) { return a.minute < b.minute; });
    return konflikte;
}

}  // namespace wl

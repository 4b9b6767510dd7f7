#include "scoring/best_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/files.h"
#include "core/text.h"

namespace wl {

namespace {

// The fields of one line: a quoted text up to its closing quote, else everything up to the next
// comma, blanks around it dropped.
std::vector<std::string> felder(std::string_view zeile) {
    std::vector<std::string> f;
    std::size_t a = 0;
    while (true) {
        while (a < zeile.size() && zeile[a] == ' ')
            ++a;
        std::string wert;
        if (a < zeile.size() && zeile[a] == '"') {
            std::size_t e = zeile.find('"', a + 1);
            if (e == std::string_view::npos)
                e = zeile.size();
            wert = std::string(zeile.substr(a + 1, e - a - 1));
            a = e + 1;
            while (a < zeile.size() && zeile[a] == ' ')
                ++a;
        } else {
            std::size_t e = zeile.find(',', a);
            if (e == std::string_view::npos)
                e = zeile.size();
            wert = std::string(zeile.substr(a, e - a));
            while (!wert.empty() && wert.back() == ' ')
                wert.pop_back();
            a = e;
        }
        f.push_back(std::move(wert));
        if (a >= zeile.size() || zeile[a] != ',')
            break;
        ++a;
    }
    return f;
}

std::optional<double> zahl(const std::string& t) {
    if (t.empty())
        return std::nullopt;
    double w = 0;
    auto [ende, ec] = std::from_chars(t.data(), t.data() + t.size(), w);
    if (ec != std::errc() || ende != t.data() + t.size() || !std::isfinite(w))
        return std::nullopt;
    return w;
}

std::string kurz(double x) {
    char puffer[64];
    auto [ende, ec] = std::to_chars(puffer, puffer + sizeof puffer, x);
    return ec == std::errc() ? std::string(puffer, ende) : "0";
}

}  // namespace

bool besser(const BestenEintrag& a, const BestenEintrag& b) {
    return a.pkt > b.pkt || (a.pkt == b.pkt && a.schnitt > b.schnitt);
}

void bestenOrdnen(std::array<BestenEintrag, 5>& e) {
    std::stable_sort(e.begin(), e.end(), besser);
}

// Three sums over the point totals of places 1..5, each weighted differently: hand-editing one
// total, or swapping two, changes at least one of them.
std::array<double, 3> pruefZahlen(const std::array<BestenEintrag, 5>& e) {
    static constexpr double kGewicht1[] = {7, 11, 13, 17, 19};
    static constexpr double kGewicht2[] = {0.5, 1.25, 2.75, 4.5, 6.25};
    std::array<double, 3> c = {0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        const double p = e[static_cast<std::size_t>(i)].pkt;
        c[0] += p * kGewicht1[i];
        c[1] += p * p * kGewicht2[i];
        c[2] += (p + 3) * (i + 1) * (i + 2) - 3 * (i + 1) * (i + 2);
    }
    return c;
}

bool pruefungStimmt(const BestenDatei& d) {
    const auto soll = pruefZahlen(d.eintraege);
    for (int i = 0; i < 3; ++i) {
        const double a = soll[static_cast<std::size_t>(i)];
        const double b = d.pruef[static_cast<std::size_t>(i)];
        if (std::fabs(a - b) > 1e-6 * std::max(1.0, std::fabs(a)))
            return false;
    }
    return true;
}

std::string bestenText(const std::array<BestenEintrag, 5>& e) {
    std::string t;
    for (const BestenEintrag& b : e) {
        t += std::to_string(b.pkt) + "," + kurz(b.schnitt) + ",\"" + bestenName(b.name) + "\"\r\n";
    }
    const auto c = pruefZahlen(e);
    t += kurz(c[0]) + "," + kurz(c[1]) + "," + kurz(c[2]) + "\r\n";
    return t;
}

std::string neueBestenliste() {
    std::string t;
    for (int i = 0; i < 6; ++i)
        t += "\"0\",\"0\",\"0\"\r\n";
    return t;
}

std::optional<BestenDatei> bestenLesen(const std::filesystem::path& datei, bool mitPruefzeile) {
    std::optional<std::string> text = dateiLesen(datei);
    if (!text)
        return std::nullopt;
    return bestenAusText(*text, mitPruefzeile);
}

std::optional<BestenDatei> bestenAusText(std::string_view text, bool mitPruefzeile) {
    // A list saved by an editor may begin with a byte-order mark.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom)
        text.remove_prefix(kBom.size());
    std::vector<std::string> zeilen;
    for (std::size_t a = 0; a < text.size();) {
        std::size_t e = text.find('\n', a);
        if (e == std::string_view::npos)
            e = text.size();
        std::string z(text.substr(a, e - a));
        if (!z.empty() && z.back() == '\r')
            z.pop_back();
        zeilen.push_back(std::move(z));
        a = e + 1;
    }
    if (zeilen.size() < (mitPruefzeile ? 6u : 5u))
        return std::nullopt;

    BestenDatei d;
    for (std::size_t i = 0; i < 5; ++i) {
        const auto f = felder(zeilen[i]);
        if (f.size() != 3)
            return std::nullopt;
        const auto pkt = zahl(f[0]);
        const auto schnitt = zahl(f[1]);
        if (!pkt || !schnitt || *pkt != std::floor(*pkt) || *pkt < -32768 || *pkt > 32767)
            return std::nullopt;
        // Points per train never come near a million; a larger value would not even fit the
        // list's single-precision field.
        if (std::fabs(*schnitt) > 1e6)
            return std::nullopt;
        // Names of lists written by older copies are in Latin-1; the game keeps UTF-8.
        d.eintraege[i] = {static_cast<int16_t>(*pkt), static_cast<float>(*schnitt),
                          nameAlsUtf8(f[2])};
    }
    if (mitPruefzeile) {
        const auto f = felder(zeilen[5]);
        if (f.size() != 3)
            return std::nullopt;
        for (std::size_t i = 0; i < 3; ++i) {
            const auto w = zahl(f[i]);
            if (!w)
                return std::nullopt;
            d.pruef[i] = *w;
        }
    }
    return d;
}

std::string bestenName(std::string name) {
    for (char& c : name) {
        if (c == '"')
            c = '\'';
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return name;
}

std::string schnittText(float schnitt) {
    // The value carries two decimals; print it that way and drop what is not needed.
    const double w = std::floor(static_cast<double>(schnitt) * 100 + 0.5) / 100;
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.2f", w);
    std::string t = puffer;
    while (t.back() == '0')
        t.pop_back();
    if (t.back() == '.') {
        t.pop_back();
        t += ".0";  // a whole number gets a point, not a comma
    } else {
        t[t.find('.')] = ',';
    }
    const std::size_t komma = t.find_first_of(".,");
    if (t.size() - komma - 1 <= 1)
        t += "0";
    return t;
}

}  // namespace wl

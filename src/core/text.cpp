#include "core/text.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>

#include <cmath>

namespace wl {

void textSetzen(std::string& ziel, const char* format, ...) {
    char buf[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    ziel.assign(buf);
}

namespace {

// A small text built digit by digit: the refresh writes hundreds of these every pass, and
// printf-style formatting would cost more than the whole simulation.
class Kurztext {
public:
    Kurztext& zeichen(char c) {
        if (n_ < sizeof buf_)
            buf_[n_++] = c;
        return *this;
    }
    Kurztext& text(const char* t) {
        while (*t != 0)
            zeichen(*t++);
        return *this;
    }
    // The number with at least `stellen` digits, zeros in front.
    Kurztext& zahl(long v, int stellen = 1) {
        if (v < 0) {
            zeichen('-');
            v = -v;
        }
        char ziffern[24];
        auto [ende, ec] = std::to_chars(ziffern, ziffern + sizeof ziffern, v);
        (void)ec;
        for (long k = ende - ziffern; k < stellen; ++k)
            zeichen('0');
        for (char* c = ziffern; c != ende; ++c)
            zeichen(*c);
        return *this;
    }
    operator std::string() const { return std::string(buf_, n_); }

private:
    char buf_[40];
    size_t n_ = 0;
};

// Sign, at least two digits, and the cap beyond which only the cap is shown.
std::string versp(int v, int kappe) {
    if (v > kappe)
        return Kurztext().zeichen('+').zahl(kappe);
    if (v < -kappe)
        return Kurztext().zeichen('-').zahl(kappe);
    return Kurztext().zeichen(v < 0 ? '-' : '+').zahl(v < 0 ? -v : v, 2);
}

// A number of tenths written with a decimal comma, the ",0" kept for whole values.
std::string zehntelText(long zehntel) {
    long a = zehntel < 0 ? -zehntel : zehntel;
    return Kurztext().text(zehntel < 0 ? "-" : "").zahl(a / 10).zeichen(',').zahl(a % 10);
}

}  // namespace

std::string zweistellig(int n) {
    return Kurztext().zahl(n, 2);
}

std::string verspKurz(int minuten) {
    return versp(minuten, 99);
}

std::string verspLang(int minuten) {
    return versp(minuten, 999);
}

std::string uhrText(int stunden, int minuten, int sekunden) {
    return Kurztext().zahl(stunden, 2).zeichen(':').zahl(minuten, 2).zeichen(':').zahl(sekunden, 2);
}

std::string fahrplanZeit(int m) {
    if (m < 1)
        return {};
    const int stunde = m / 60;
    // After midnight the hour starts again at 0, written without a leading zero.
    if (m > 1439)
        return Kurztext().zahl(stunde - 24).zeichen(':').zahl(m % 60, 2);
    return Kurztext().zahl(stunde, 2).zeichen(':').zahl(m % 60, 2);
}

namespace {

// Rounded to a whole number that a long can hold. Nothing the game counts comes near the bounds;
// only a damaged save can bring such a value, and it is written at the bound instead of being
// converted into a number that cannot hold it.
long gerundet(double x) {
    if (std::isnan(x))
        return 0;
    return static_cast<long>(std::clamp(std::floor(x + 0.5), -1e15, 1e15));
}

}  // namespace

std::string prozentText(double prozent) {
    return zehntelText(gerundet(prozent * 10.0)) + " %";
}

std::string zweiDezimalen(double wert) {
    const long h = gerundet(wert * 100.0);
    const long a = h < 0 ? -h : h;
    return Kurztext().text(h < 0 ? "-" : "").zahl(a / 100).zeichen(',').zahl(a % 100, 2);
}

namespace {

// Length of the UTF-8 sequence that starts with `c`; 0 for a byte that cannot start one.
std::size_t folgeLaenge(unsigned char c) {
    if (c < 0x80)
        return 1;
    if ((c & 0xE0) == 0xC0)
        return 2;
    if ((c & 0xF0) == 0xE0)
        return 3;
    if ((c & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// The character of a well-formed, shortest-form sequence; -1 for anything else.
long zeichenWert(std::string_view t, std::size_t i, std::size_t n) {
    static constexpr long kKleinster[] = {0, 0, 0x80, 0x800, 0x10000};
    static constexpr unsigned char kMaske[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    if (n == 0 || i + n > t.size())
        return -1;
    long cp = static_cast<unsigned char>(t[i]) & kMaske[n];
    for (std::size_t k = 1; k < n; ++k) {
        auto c = static_cast<unsigned char>(t[i + k]);
        if ((c & 0xC0) != 0x80)
            return -1;
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < kKleinster[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return -1;
    return cp;
}

}  // namespace

std::string auszug(std::string_view text, std::size_t zeichen) {
    std::string out;
    std::size_t i = 0;
    for (std::size_t n = 0; i < text.size(); ++n) {
        if (n == zeichen) {
            out += "…";
            break;
        }
        const std::size_t laenge = folgeLaenge(static_cast<unsigned char>(text[i]));
        const long cp = zeichenWert(text, i, laenge);
        // A control character is one "?", a broken sequence (-1) one "?" per byte.
        const bool zeigbar = cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0);
        if (zeigbar)
            out.append(text.substr(i, laenge));
        else
            out += '?';
        i += cp < 0 ? 1 : laenge;
    }
    return out;
}

bool istUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t laenge = folgeLaenge(static_cast<unsigned char>(text[i]));
        if (zeichenWert(text, i, laenge) < 0)
            return false;
        i += laenge;
    }
    return true;
}

std::string nameAlsUtf8(std::string_view roh) {
    // Every byte-order mark goes, not only a leading one: it is invisible, and one left behind
    // (two at the start, or one that taking another out joins together) would be taken off at the
    // next reading, so the name read back from a file the game wrote would not be the name written.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    std::string ohne(roh);
    for (std::size_t i = ohne.find(kBom); i != std::string::npos; i = ohne.find(kBom))
        ohne.erase(i, kBom.size());
    const std::string_view text = ohne;
    if (istUtf8(text))
        return ohne;
    std::string out;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

std::string gueltigesUtf8(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t laenge = folgeLaenge(static_cast<unsigned char>(text[i]));
        if (zeichenWert(text, i, laenge) < 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD
            ++i;
        } else {
            out.append(text.substr(i, laenge));
            i += laenge;
        }
    }
    return out;
}

std::string dateiUrl(const std::filesystem::path& datei) {
    std::error_code fehler;
    std::filesystem::path absolut = std::filesystem::absolute(datei, fehler);
    if (fehler)
        absolut = datei;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : absolut.generic_string()) {
        const bool frei = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
                          c == '/';
        if (frei) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

}  // namespace wl

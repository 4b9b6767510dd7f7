#include "display/format.h"

#include <cmath>

#include "core/text.h"

namespace wl {

namespace {

// Both delay forms share their shape and differ only in the cap: a sign always, a leading zero
// for one digit, so that the labels never jump in width.
std::string verspText(int v, int cap) {
    if (v > cap - 1)
        return "+" + std::to_string(cap);
    if (v < -(cap - 1))
        return "-" + std::to_string(cap);
    if (v >= 10)
        return "+" + std::to_string(v);
    if (v >= 0)
        return "+0" + std::to_string(v);
    if (v >= -9)
        return "-0" + std::to_string(-v);
    return std::to_string(v);
}

// A number of tenths written with a decimal comma, the ",0" kept for whole values.
std::string zehntelText(long zehntel) {
    std::string t = zehntel < 0 ? "-" : "";
    long a = zehntel < 0 ? -zehntel : zehntel;
    return t + std::to_string(a / 10) + "," + std::to_string(a % 10);
}

}  // namespace

std::string verspKurz(int minuten) {
    return verspText(minuten, 99);
}

std::string verspLang(int minuten) {
    return verspText(minuten, 999);
}

std::string fahrplanZeit(int m) {
    if (m < 1)
        return {};
    int stunde = m / 60;
    std::string t;
    if (m > 1439) {
        t = std::to_string(stunde - 24);
    } else {
        t = zweistellig(stunde);
    }
    return t + ":" + zweistellig(m % 60);
}

std::string streckenKmText(float position) {
    float km = position + 21.6f;
    return zehntelText(static_cast<long>(std::floor(km * 10.0f + 0.5f)));
}

std::string prozentText(double prozent) {
    return zehntelText(static_cast<long>(std::floor(prozent * 10.0 + 0.5))) + " %";
}

std::string zweiDezimalen(double wert) {
    long h = static_cast<long>(std::floor(wert * 100.0 + 0.5));
    std::string t = h < 0 ? "-" : "";
    long a = h < 0 ? -h : h;
    return t + std::to_string(a / 100) + "," + zweistellig(static_cast<int>(a % 100));
}

const char* gattungNachNummer(int32_t nr) {
    // The last threshold that the number exceeds names the category.
    struct Schwelle {
        int32_t ab;
        const char* text;
    };
    static constexpr Schwelle schwellen[] = {
        {220, "EC"},    {760, "IC"},   {3050, "RE"},  {6400, "RB"},  {45070, "TEC"}, {47180, "GAG"},
        {50710, "ICG"}, {51670, "DG"}, {52340, "DG"}, {60880, "NG"}, {80900, "SDZ"}, {88990, "DST"},
    };
    const char* text = nullptr;
    for (const Schwelle& s : schwellen) {
        if (nr > s.ab)
            text = s.text;
    }
    return text;
}

}  // namespace wl

#include "core/text.h"

#include <cmath>

namespace wl {

std::string zweistellig(int n) {
    std::string t = std::to_string(n < 0 ? -n : n);
    if (t.size() < 2)
        t.insert(0, "0");
    return n < 0 ? "-" + t : t;
}

namespace {

// Sign, at least two digits, and the cap beyond which only the cap is shown.
std::string versp(int v, int kappe) {
    if (v > kappe)
        return "+" + std::to_string(kappe);
    if (v < -kappe)
        return "-" + std::to_string(kappe);
    return (v < 0 ? "-" : "+") + zweistellig(v < 0 ? -v : v);
}

// A number of tenths written with a decimal comma, the ",0" kept for whole values.
std::string zehntelText(long zehntel) {
    std::string t = zehntel < 0 ? "-" : "";
    long a = zehntel < 0 ? -zehntel : zehntel;
    return t + std::to_string(a / 10) + "," + std::to_string(a % 10);
}

}  // namespace

std::string verspKurz(int minuten) {
    return versp(minuten, 99);
}

std::string verspLang(int minuten) {
    return versp(minuten, 999);
}

std::string uhrText(int stunden, int minuten, int sekunden) {
    return zweistellig(stunden) + ":" + zweistellig(minuten) + ":" + zweistellig(sekunden);
}

std::string fahrplanZeit(int m) {
    if (m < 1)
        return {};
    const int stunde = m / 60;
    // After midnight the hour starts again at 0, written without a leading zero.
    std::string t = m > 1439 ? std::to_string(stunde - 24) : zweistellig(stunde);
    return t + ":" + zweistellig(m % 60);
}

std::string prozentText(double prozent) {
    return zehntelText(static_cast<long>(std::floor(prozent * 10.0 + 0.5))) + " %";
}

std::string zweiDezimalen(double wert) {
    const long h = static_cast<long>(std::floor(wert * 100.0 + 0.5));
    const long a = h < 0 ? -h : h;
    return (h < 0 ? "-" : "") + std::to_string(a / 100) + "," +
           zweistellig(static_cast<int>(a % 100));
}

}  // namespace wl

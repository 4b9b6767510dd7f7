#include "core/text.h"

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

template <class... Args>
std::string formatiert(const char* format, Args... args) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, args...);
    return buf;
}

// Sign, at least two digits, and the cap beyond which only the cap is shown.
std::string versp(int v, int kappe) {
    if (v > kappe)
        return formatiert("+%d", kappe);
    if (v < -kappe)
        return formatiert("-%d", kappe);
    return formatiert("%c%02d", v < 0 ? '-' : '+', v < 0 ? -v : v);
}

// A number of tenths written with a decimal comma, the ",0" kept for whole values.
std::string zehntelText(long zehntel) {
    long a = zehntel < 0 ? -zehntel : zehntel;
    return formatiert("%s%ld,%ld", zehntel < 0 ? "-" : "", a / 10, a % 10);
}

}  // namespace

std::string zweistellig(int n) {
    return formatiert("%s%02d", n < 0 ? "-" : "", n < 0 ? -n : n);
}

std::string verspKurz(int minuten) {
    return versp(minuten, 99);
}

std::string verspLang(int minuten) {
    return versp(minuten, 999);
}

std::string uhrText(int stunden, int minuten, int sekunden) {
    return formatiert("%02d:%02d:%02d", stunden, minuten, sekunden);
}

std::string fahrplanZeit(int m) {
    if (m < 1)
        return {};
    const int stunde = m / 60;
    // After midnight the hour starts again at 0, written without a leading zero.
    if (m > 1439)
        return formatiert("%d:%02d", stunde - 24, m % 60);
    return formatiert("%02d:%02d", stunde, m % 60);
}

std::string prozentText(double prozent) {
    return zehntelText(static_cast<long>(std::floor(prozent * 10.0 + 0.5))) + " %";
}

std::string zweiDezimalen(double wert) {
    const long h = static_cast<long>(std::floor(wert * 100.0 + 0.5));
    const long a = h < 0 ? -h : h;
    return formatiert("%s%ld,%02ld", h < 0 ? "-" : "", a / 100, a % 100);
}

}  // namespace wl

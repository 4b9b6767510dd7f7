#include "core/text.h"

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

}  // namespace wl

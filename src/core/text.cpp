#include "core/text.h"

namespace wl {

std::string zweistellig(int n) {
    std::string t = std::to_string(n < 0 ? -n : n);
    if (t.size() < 2)
        t.insert(0, "0");
    return n < 0 ? "-" + t : t;
}

std::string uhrText(int stunden, int minuten, int sekunden) {
    return zweistellig(stunden) + ":" + zweistellig(minuten) + ":" + zweistellig(sekunden);
}

}  // namespace wl

#include "core/spieler_datei.h"

#include <fstream>

#include "core/text.h"

namespace wl {

namespace {

// The first text field of a line: a quoted text up to its closing quote, otherwise everything up
// to the first comma.
std::string ersterTextwert(const std::string& zeile) {
    std::size_t a = zeile.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    if (zeile[a] == '"') {
        std::size_t e = zeile.find('"', a + 1);
        return zeile.substr(a + 1, e == std::string::npos ? std::string::npos : e - a - 1);
    }
    std::string feld = zeile.substr(a, zeile.find(',', a) - a);
    std::size_t e = feld.find_last_not_of(" \t");
    return e == std::string::npos ? std::string() : feld.substr(0, e + 1);
}

}  // namespace

std::string spielerAusText(std::string_view inhalt) {
    std::string zeile = nameAlsUtf8(inhalt.substr(0, inhalt.find('\n')));
    if (!zeile.empty() && zeile.back() == '\r')
        zeile.pop_back();
    return ersterTextwert(zeile);
}

std::string spielerDateiText(const std::string& name) {
    return '"' + name + "\"\r\n";
}

std::string spielerLesen(const std::filesystem::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    std::string zeile;
    std::getline(in, zeile);
    return spielerAusText(zeile);
}

}  // namespace wl

#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wl {

// The best list ergebnis.dat and its backup spieler.old: five entries, best first, each with
// points, points per train and the dispatcher's name, followed by a check line of three numbers
// computed from the five point totals.
struct BestenEintrag {
    int16_t pkt = 0;
    float schnitt = 0;
    std::string name = "0";
};

struct BestenDatei {
    std::array<BestenEintrag, 5> eintraege;
    std::array<double, 3> pruef = {0, 0, 0};
};

inline constexpr const char* kErgebnisDatei = "ergebnis.dat";
inline constexpr const char* kErgebnisSicherung = "spieler.old";

// An entry ranks above another with more points, or with as many points and more per train.
bool besser(const BestenEintrag& a, const BestenEintrag& b);

// Puts the entries best first; entries that rank alike keep their order.
void bestenOrdnen(std::array<BestenEintrag, 5>& e);

// The check line of five point totals; all zero for five zero totals.
std::array<double, 3> pruefZahlen(const std::array<BestenEintrag, 5>& e);

// Whether the check line fits the entries. The numbers went through text and back, so they are
// compared with a tolerance far below one point.
bool pruefungStimmt(const BestenDatei& d);

// The file's text: five entries and their check line.
std::string bestenText(const std::array<BestenEintrag, 5>& e);

// The list written when none exists: five entries "0" and a zero check line, every value quoted.
std::string neueBestenliste();

// Reads the file; nothing when it is missing or malformed (fewer than six lines, a field that is
// not a number). Without `mitPruefzeile` the check line may be missing or damaged.
std::optional<BestenDatei> bestenLesen(const std::filesystem::path& datei, bool mitPruefzeile);

// The same over the file's text.
std::optional<BestenDatei> bestenAusText(std::string_view text, bool mitPruefzeile);

// A name as it can be stored: no double quote (it would end the quoted field) and no line break.
std::string bestenName(std::string name);

// Points per train as the list shows them: decimal comma, ".0" appended to a whole number and a
// "0" to one decimal, so 3 reads "3.00", 3.5 "3,50" and 3.57 "3,57".
std::string schnittText(float schnitt);

}  // namespace wl

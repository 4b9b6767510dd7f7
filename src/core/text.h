#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace wl {

// Small text helpers shared by every window: the game writes numbers as plain integers and
// decimals with a comma.

// "04:00:00": the clock label.
std::string uhrText(int stunden, int minuten, int sekunden);

// Writes a printf-style text into `ziel` in place. The display refresh rewrites the same captions
// every pass; formatting into the string's own room spares an allocation each time.
void textSetzen(std::string& ziel, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Two digits with a leading zero, "07".
std::string zweistellig(int n);

// A delay in minutes as the track labels and the announcement panels show it, always three
// characters: "+05", "+12", "-03", "-15", capped at "+99" and "-99".
std::string verspKurz(int minuten);

// The same for the train list, where there is room for three digits: capped at "+999" and "-999".
std::string verspLang(int minuten);

// A timetable minute as the details window shows it: "05:02", "23:58", after midnight "1:17";
// empty when the train does not serve the place (0).
std::string fahrplanZeit(int minute);

// A per-cent value rounded to one decimal: "12,5 %", "100,0 %".
std::string prozentText(double prozent);

// Two decimals with a comma, "-1,25", "0,00".
std::string zweiDezimalen(double wert);

// Outside text (a field of a damaged file, a typed answer) as a message may quote it: at most
// `zeichen` characters followed by "…", every control character, NUL or byte that is not valid
// UTF-8 shown as "?". A damaged file can hold anything, and the message box must stay readable.
std::string auszug(std::string_view text, std::size_t zeichen = 24);

// Whether `text` is well-formed UTF-8 throughout.
bool istUtf8(std::string_view text);

// A name from a player's file as the game keeps it, in UTF-8: byte-order marks dropped,
// and a text that is not UTF-8 read as Latin-1, as older copies of the game wrote the files
// ("J\xfcrgen" becomes "Jürgen").
std::string nameAlsUtf8(std::string_view text);

// The same for any text that must be UTF-8 (a JSON report): every byte of a broken sequence
// becomes U+FFFD.
std::string gueltigesUtf8(std::string_view text);

// A file of the program as a URL for the desktop's handler: "file:///opt/wendlinie/hilfe.html".
// Every byte but letters, digits, "-._~" and "/" is written as %XX, so a space, "#" or "?" in
// a folder name stays part of the path.
std::string dateiUrl(const std::filesystem::path& datei);

}  // namespace wl

#pragma once

#include <cstdint>
#include <string>

namespace wl {

// The small texts of the train list, the track labels and the statistics, in one place so that
// every window writes a delay or a kilometre the same way.

// Delay on track labels and in the announcement panels: always three characters, "+05", "-12",
// capped at "+99" / "-99".
std::string verspKurz(int minuten);

// Delay in the train list: "+05", "+120", capped at "+999" / "-999".
std::string verspLang(int minuten);

// A timetable minute as the details window shows it: "05:02", "23:58", after midnight "1:17";
// empty when the train does not serve the place (0).
std::string fahrplanZeit(int minute);

// Line km of a position, one decimal with a comma: 7.3 gives "28,9", 7.4 gives "29,0".
std::string streckenKmText(float position);

// A per-cent value rounded to one decimal: "12,5 %", "100,0 %".
std::string prozentText(double prozent);

// Two decimals with a comma, "-1,25", "0,00".
std::string zweiDezimalen(double wert);

// Category shown in the details window, found from the train number; nullptr for numbers up to
// 220, which no category claims.
const char* gattungNachNummer(int32_t zugNr);

}  // namespace wl

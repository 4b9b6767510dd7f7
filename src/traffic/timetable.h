#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace wl {

struct Game;
struct State;

// The day's traffic comes from nine text files in the program's folder: three train files and
// six interval ("Takt") files, one per passenger category and direction.
inline constexpr const char* kZugRei = "zug_rei.dat";
inline constexpr const char* kZugGuet = "zug_guet.dat";
inline constexpr const char* kZugSond = "zug_sond.dat";
inline constexpr std::array<const char*, 3> kZugDateien{kZugRei, kZugGuet, kZugSond};

enum Takt { TaktIc1, TaktIc2, TaktRe1, TaktRe2, TaktRb1, TaktRb2 };
inline constexpr std::array<const char*, 6> kTaktDateien{
    "takt_ic1.dat", "takt_ic2.dat", "takt_re1.dat", "takt_re2.dat", "takt_rb1.dat", "takt_rb2.dat"};

// The slots each train file fills, record by record.
inline constexpr int kReiseSaetze = 82;
inline constexpr int kGueterSaetze = 51;
inline constexpr int kSonderSaetze = 6;
inline constexpr std::array<int, kSonderSaetze> kSonderSlots{19, 20, 85, 86, 87, 88};
int reiseSlot(int satz);   // record 0..81 of zug_rei.dat: slots 1..18, 21..84
int gueterSlot(int satz);  // record 0..50 of zug_guet.dat: slots 91..104, 111..147

// One record of zug_rei.dat. `wahl` is the first field: it chooses the category rules.
struct ReiseSatz {
    int32_t wahl = 0;
    int16_t pos = 0;
    int16_t richt = 0;
    double stunde = 0;
};

// The first record of an interval file: minute offsets at the five timetable points and the
// planned tracks at Debschwitz, Zwötzen and Bieblach.
struct TaktSatz {
    std::array<double, 5> minuten{};
    std::array<int16_t, 3> gleis{};
};

// One record of zug_guet.dat or zug_sond.dat.
struct GueterSatz {
    int32_t wahl = 0;
    int16_t pos = 0;
    int16_t richt = 0;
    std::array<int16_t, 5> bf{};
    std::array<int16_t, 3> gleis{};
};

// The nine files as read, checked and not yet applied to a game.
struct Fahrplan {
    std::array<ReiseSatz, kReiseSaetze> reise{};
    std::array<GueterSatz, kGueterSaetze> gueter{};
    std::array<GueterSatz, kSonderSaetze> sonder{};
    std::array<TaktSatz, 6> takt{};
};

// Why a file was refused: the file, its line and what is wrong there.
struct FahrplanFehler {
    std::string datei;
    int zeile = 0;
    std::string grund;
    std::string meldung() const;  // the text of the message box
};

// The two groups of the existence check: first the train files, then the interval files.
// Returns false when a file of either group is missing.
bool fahrplanDateienVorhanden(const std::filesystem::path& ordner);
// The first missing file in the same order; nothing when all are there.
std::optional<std::filesystem::path> fehlendeFahrplanDatei(const std::filesystem::path& ordner);

// The existence check of a new game: a missing file ends the program after the game's message.
bool fahrplanDateienPruefen(Game& g);

// Reads and checks all nine files. On success fills `plan`; on failure leaves it as it was and
// describes the first fault. Nothing of a game is touched either way.
bool fahrplanLesen(const std::filesystem::path& ordner, Fahrplan& plan, FahrplanFehler& fehler);

// The same over texts from elsewhere: `quelle` gives a file's whole text by its name, or nothing
// when it cannot be opened.
using FahrplanQuelle = std::function<std::optional<std::string>(const char* datei)>;
bool fahrplanLesen(const FahrplanQuelle& quelle, Fahrplan& plan, FahrplanFehler& fehler);

// The timetable's part of a new game without the draws: list positions, directions, minutes
// and planned tracks of every slot as the files give them.
void fahrplanZeiten(State& s, const Fahrplan& plan);

// Writes a checked timetable into the game in reading order: the passenger trains with their
// interval times, the freight trains with their random properties (drawn without reseeding),
// the special trains with their notice mark.
void fahrplanUebernehmen(Game& g, const Fahrplan& plan);

// The first two RBs of the day start in Zwötzen, where they stood overnight (6401 to Röppisch at
// 04:18, 6402 to Langenberg at 04:17), and the last two end there at 01:16 and 01:17: their times
// are fixed here, not taken from the interval files.
void zwoetzenerRandzeiten(State& s);

// A minute of the shift as "05:07"; past midnight the hours run on, "25:17", so that a time of
// the next day can never pass for one of this day.
std::string schichtZeit(int minute);

// The scheduled minute of an interval train: hour × 60 + offset, rounded halves to even.
int16_t taktMinute(double stunde, double offset);

// No train is longer than the longest Zwötzen track: 691..699 m come back as 689..681 m.
int16_t laengeGefaltet(int laenge);

// Train number of a slot: slot + the category's offset (147 is the measuring train 88996).
int32_t zugNummer(int slot);

// Category text of a slot ("IC", "RE", ... "DST"); empty for slots that carry no train.
const char* gattung(int slot);

}  // namespace wl
